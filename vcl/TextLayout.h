#pragma once

#include "vcl/CellFit.h"

#include <QFont>
#include <QSize>
#include <QString>

#include <vector>

class QColor;
class QPainter;
class QPoint;

namespace vcl {

// Multi-line text laid out the way the system's text drawing does it: left
// aligned, never wrapped, a new line at every LF, CR or CRLF, tabs expanded
// to every eighth average character width, and, with accelerators shown,
// "&&" as "&" and "&x" as an underlined "x". Each line is as high as the
// font's character cell; a face that stands in for the one named is fitted
// into that cell (see FitToCell).
class TTextLayout {
public:
    TTextLayout(const QString& text, const QFont& font, int cellHeight, bool showAccelChar);

    QSize Size() const;
    // The text as it reads: the lines joined by LF, accelerator marks taken out.
    QString Text() const;
    void Draw(QPainter& painter, QPoint topLeft, const QColor& color) const;

private:
    TTextLayout(const QString& text, const TCellFit& fit, int cellHeight, bool showAccelChar);

    struct Line {
        QString text;
        std::vector<int> underlined; // indices into text
    };
    int LineWidth(const Line& line) const;
    int AdvanceTo(const Line& line, int index) const;

    std::vector<Line> lines_;
    QFont font_;
    int cellHeight_;
    int baseline_;
    int tabWidth_;
};

} // namespace vcl
