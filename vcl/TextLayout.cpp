#include "vcl/TextLayout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <algorithm>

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
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            line += c;
        }
    }
    lines.push_back(line);
    return lines;
}

} // namespace

TTextLayout::TTextLayout(const QString& text, const QFont& font, int cellHeight, bool showAccelChar)
    : font_(font), cellHeight_(cellHeight), tabWidth_(kTabStopChars * QFontMetrics(font).averageCharWidth())
{
    for (const QString& raw : SplitLines(text)) {
        Line line;
        for (qsizetype i = 0; i < raw.size(); ++i) {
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

int TTextLayout::AdvanceTo(const Line& line, int index) const
{
    const QFontMetrics metrics(font_);
    int x = 0;
    int runStart = 0;
    for (int i = 0; i <= index; ++i) {
        if (i == index || line.text[i] == u'\t') {
            x += metrics.horizontalAdvance(line.text.mid(runStart, i - runStart));
            if (i == index)
                break;
            x = (x / tabWidth_ + 1) * tabWidth_;
            runStart = i + 1;
        }
    }
    return x;
}

int TTextLayout::LineWidth(const Line& line) const { return AdvanceTo(line, int(line.text.size())); }

QSize TTextLayout::Size() const
{
    int width = 0;
    for (const Line& line : lines_)
        width = std::max(width, LineWidth(line));
    return {width, int(lines_.size()) * cellHeight_};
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
    int top = topLeft.y();
    for (const Line& line : lines_) {
        const int baseline = top + metrics.ascent();
        int runStart = 0;
        for (int i = 0; i <= int(line.text.size()); ++i) {
            if (i == int(line.text.size()) || line.text[i] == u'\t') {
                const QString run = line.text.mid(runStart, i - runStart);
                painter.drawText(QPoint(topLeft.x() + AdvanceTo(line, runStart), baseline), run);
                runStart = i + 1;
            }
        }
        for (const int index : line.underlined) {
            const int left = topLeft.x() + AdvanceTo(line, index);
            const int right = topLeft.x() + AdvanceTo(line, index + 1) - 1;
            // Inside the line's cell, where the face puts it below the cell.
            const int y = std::min(baseline + metrics.underlinePos(), top + cellHeight_ - 1);
            painter.fillRect(QRect(QPoint(left, y), QPoint(right, y)), color);
        }
        top += cellHeight_;
    }
    painter.restore();
}

} // namespace vcl
