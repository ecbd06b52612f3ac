#include "vcl/Panel.h"

#include "vcl/Canvas.h"
#include "vcl/Widgets.h"

namespace vcl {

TPanel::TPanel(TComponent* owner) : TWinControl(owner)
{
    auto surface = std::make_unique<ControlSurface>(*this);
    surface->setMouseTracking(true);
    SetHandle(std::move(surface));
}

void TPanel::PaintWindow(TCanvas& canvas)
{
    const QRect outer(0, 0, Width(), Height());
    canvas.Frame3D(outer, clBtnHighlight, clBtnShadow);
    canvas.FillRect(outer.adjusted(1, 1, -1, -1), Color());
    PaintControls(canvas);
}

} // namespace vcl
