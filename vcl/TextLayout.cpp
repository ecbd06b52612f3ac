/*
 * Breaks a text into lines once, at construction, and then measures or draws those lines as often
 * as asked. The constructor fits the font to the cell, splits the text and takes out the
 * accelerator marks, noting which characters to underline. Size and Draw both get their horizontal
 * positions from AdvanceTo, so tabs fall in the same place when measured and when painted. Sums
 * are made in 64 bits and saturated to int at the end.
 */
#include "vcl/TextLayout.h"

#include "vcl/CellFit.h"
#include "vcl/Screen.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cstdint>

namespace vcl {
namespace {

constexpr int kTabStopChars = 8;

std::vector<QString> SplitLines(const QString& text)
{
    std::vector<QString> lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.push_back(line);
            line.clear();
            // A CRLF is one break, so its LF is skipped here.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            line += c;
        }
    }
    // Added even when empty: "a" with a final LF gives two lines, and an empty text gives one,
    // which still has a cell's height.
    lines.push_back(line);
    return lines;
}

// How far down the painter shows anything, in its own coordinates.
qreal VisibleBottom(const QPainter& painter)
{
    if (painter.hasClipping())
        return painter.clipBoundingRect().bottom();
    const QRectF device(0, 0, painter.device()->width(), painter.device()->height());
    // With no clip the whole device is the limit, taken back through the inverse transform into
    // the coordinates Draw works in.
    return painter.combinedTransform().inverted().mapRect(device).bottom();
}

} // namespace

TTextLayout::TTextLayout(const QString& text, const QFont& font, int cellHeight, bool showAccelChar)
    : TTextLayout(text, FitToCell(font, cellHeight), cellHeight, showAccelChar)
{
}

// tabWidth_ is measured with font_, so font_ has to stay declared before it. The minimum of 1
// keeps AdvanceTo from dividing by zero.
TTextLayout::TTextLayout(const QString& text, const TCellFit& fit, int cellHeight, bool showAccelChar)
    : font_(fit.font),
      cellHeight_(cellHeight),
      baseline_(fit.baseline),
      tabWidth_(std::max(1, Saturated(std::int64_t{kTabStopChars} * QFontMetrics(font_).averageCharWidth())))
{
    for (const QString& raw : SplitLines(text)) {
        Line line;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            // The index is noted before the character is appended, so it counts in the stripped
            // text: "&File" becomes "File" with 0 underlined, "a&&b" becomes "a&b" with none, and
            // a lone "&" at the end is dropped.
            if (showAccelChar && raw[i] == u'&') {
                if (i + 1 >= raw.size())
                    break;
                ++i;
                if (raw[i] != u'&')
                    line.underlined.push_back(int(line.text.size()));
            }
            line.text += raw[i];
        }
        lines_.push_back(std::move(line));
    }
}

// The x offset of the left edge of the character at index, or the line's full width when index is
// its length. Text between tabs is measured as a whole run.
int TTextLayout::AdvanceTo(const Line& line, int index) const
{
    const QFontMetrics metrics(font_);
    std::int64_t x = 0;
    int runStart = 0;
    for (int i = 0; i <= index; ++i) {
        if (i == index || line.text[i] == u'\t') {
            x += metrics.horizontalAdvance(line.text.mid(runStart, i - runStart));
            if (i == index)
                break;
            // Moves to the next stop strictly beyond x: with stops every 56 pixels, 60 goes to
            // 112, and so does 56.
            x = (x / tabWidth_ + 1) * tabWidth_;
            runStart = i + 1;
        }
    }
    return Saturated(x);
}

int TTextLayout::LineWidth(const Line& line) const { return AdvanceTo(line, int(line.text.size())); }

QSize TTextLayout::Size() const
{
    int width = 0;
    for (const Line& line : lines_)
        width = std::max(width, LineWidth(line));
    return {width, Saturated(std::int64_t{cellHeight_} * std::int64_t(lines_.size()))};
}

QString TTextLayout::Text() const
{
    QStringList lines;
    for (const Line& line : lines_)
        lines.append(line.text);
    return lines.join(u'\n');
}

void TTextLayout::Draw(QPainter& painter, QPoint topLeft, const QColor& color) const
{
    const QFontMetrics metrics(font_);
    painter.save();
    painter.setFont(font_);
    painter.setPen(color);
    const auto column = [&](const Line& line, int index) { return std::int64_t{topLeft.x()} + AdvanceTo(line, index); };
    // Lines out of sight below are not drawn: far enough down, their places would not
    // even fit the painter's coordinates.
    const qreal bottom = VisibleBottom(painter);
    std::int64_t top = topLeft.y();
    for (const Line& line : lines_) {
        if (top >= bottom)
            break;
        const int baseline = Saturated(top + baseline_);
        int runStart = 0;
        // Runs one step past the last character so that the final run is drawn too; tabs only move
        // the next run and are never drawn themselves.
        for (int i = 0; i <= int(line.text.size()); ++i) {
            if (i == int(line.text.size()) || line.text[i] == u'\t') {
                const QString run = line.text.mid(runStart, i - runStart);
                painter.drawText(QPoint(Saturated(column(line, runStart)), baseline), run);
                runStart = i + 1;
            }
        }
        for (const int index : line.underlined) {
            // Inside the line's cell, where the face puts it below the cell.
            const int y = Saturated(std::min(std::int64_t{baseline} + metrics.underlinePos(), top + cellHeight_ - 1));
            const int left = Saturated(column(line, index));
            // A QRect made from two points includes both, hence the -1: a character from 10 to 18
            // is underlined over pixels 10 to 17.
            const int right = Saturated(column(line, index + 1) - 1);
            painter.fillRect(QRect(QPoint(left, y), QPoint(right, y)), color);
        }
        top += cellHeight_;
    }
    painter.restore();
}

} // namespace vcl
