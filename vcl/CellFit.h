#pragma once

#include <QFont>

namespace vcl {

// How text sits in the character cell that each of its lines is given: the
// font it is drawn in and where its baseline lies below the cell's top.
struct TCellFit {
    QFont font;
    int baseline;
};

// The face the program names fills a cell of its pixel size, ink and all,
// from its ascent down. A face that stands in for it where it is missing may
// reach further above and below (Noto Sans CJK JP puts its baseline 15 pixels
// down a 13-pixel cell, and its strokes run into the next line): such a face
// is drawn at the largest size whose Japanese ink spans the cell less one
// row, that row left empty below it, so that lines keep the cell's step and
// never touch.
TCellFit FitToCell(const QFont& font, int cellHeight);

} // namespace vcl
