#include "vcl/CellFit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace vcl {
namespace {

// Characters that reach furthest up and down in Japanese text: kanji, kana
// with marks, full-width brackets and punctuation.
QString InkSample() { return QStringLiteral(u"国猫ぁぴ（）「」？～"); }

struct TInkRows {
    int top;    // first row with ink, from the baseline (negative above it)
    int bottom; // last row with ink
};

// The rows in which the sample leaves ink a reader sees: pixels at least
// half covered.
std::optional<TInkRows> InkRowsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    const QString sample = InkSample();
    const int baseline = metrics.ascent() + 1;
    QImage image(metrics.horizontalAdvance(sample) + 2, baseline + metrics.descent() + 2, QImage::Format_Grayscale8);
    if (image.isNull())
        return std::nullopt;
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(1, baseline), sample);
    }
    std::optional<TInkRows> rows;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        bool inked = false;
        for (int x = 0; x < image.width() && !inked; ++x)
            inked = row[x] < 128;
        if (!inked)
            continue;
        if (!rows)
            rows = TInkRows{y - baseline, y - baseline};
        rows->bottom = y - baseline;
    }
    return rows;
}

bool IsStandIn(const QFont& font) { return QFontInfo(font).family().compare(font.family(), Qt::CaseInsensitive) != 0; }

} // namespace

TCellFit FitToCell(const QFont& font, int cellHeight)
{
    // The fit renders the sample size by size, from no larger than the cell
    // down: a line taller than any label's on a screen is left as Qt lays
    // it out.
    constexpr int kTallestFittedCell = 256;
    if (!IsStandIn(font) || font.pixelSize() <= 0 || cellHeight < 2 || cellHeight > kTallestFittedCell)
        return {font, QFontMetrics(font).ascent()};
    QFont fitted = font;
    for (int size = std::min(font.pixelSize(), cellHeight); size > 0; --size) {
        fitted.setPixelSize(size);
        const std::optional<TInkRows> ink = InkRowsOf(fitted);
        if (!ink)
            break;
        if (ink->bottom - ink->top + 1 <= cellHeight - 1 || size == 1)
            return {fitted, cellHeight - 2 - ink->bottom};
    }
    return {font, QFontMetrics(font).ascent()};
}

} // namespace vcl
