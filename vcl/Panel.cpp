/*
 * Paints a bevel along the panel's edge, then the face one pixel inside it, and the child controls
 * last so that they cover both; the accessible name is looked up afresh at each call.
 */
#include "vcl/Panel.h"

#include "vcl/Canvas.h"

namespace vcl {

TPanel::TPanel(TComponent* owner) : TWinControl(owner) { SetHandle(widgetset::CreateControlSurface(*this)); }

void TPanel::PaintWindow(TCanvas& canvas)
{
    const QRect outer(0, 0, Width(), Height());
    canvas.Frame3D(outer, clBtnHighlight, clBtnShadow);
    canvas.FillRect(outer.adjusted(1, 1, -1, -1), Color());
    PaintControls(canvas);
}

std::string TPanel::AccessibleName() const
{
    // From the highest index down, the first match wins; without one the name is empty.
    for (int i = ControlCount() - 1; i >= 0; --i) {
        auto* graphic = dynamic_cast<const TGraphicControl*>(Controls(i));
        if (graphic && graphic->Visible() && graphic->AccessibleRole() == TAccessibleRole::Graphic)
            return graphic->AccessibleText();
    }
    return {};
}

} // namespace vcl
