#include "vcl/Panel.h"

#include "vcl/Canvas.h"

namespace vcl {

TPanel::TPanel(TComponent* owner) : TWinControl(owner) { SetHandle(qt::CreateControlSurface(*this)); }

void TPanel::PaintWindow(TCanvas& canvas)
{
    const QRect outer(0, 0, Width(), Height());
    // Light top row and left column; the shadow takes the right column and
    // the bottom row, corners included.
    canvas.Line(outer.topLeft(), outer.topRight(), clBtnHighlight);
    canvas.Line(outer.topLeft(), outer.bottomLeft(), clBtnHighlight);
    canvas.Line(outer.topRight(), outer.bottomRight(), clBtnShadow);
    canvas.Line(outer.bottomLeft(), outer.bottomRight(), clBtnShadow);
    canvas.FillRect(outer.adjusted(1, 1, -1, -1), Color());
    PaintControls(canvas);
}

} // namespace vcl
