#include "vcl/Bevel.h"

#include "vcl/Canvas.h"
#include "vcl/Properties.h"

namespace vcl {

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner)
{
    // The one shape there is: the value is checked, and there is nothing to keep.
    RegisterProperty("Shape", [](TBevelShape) {});
    RegisterProperty("Style", &TBevel::SetStyle);
}

void TBevel::SetStyle(TBevelStyle style)
{
    if (style_ == style)
        return;
    style_ = style;
    Invalidate();
}

void TBevel::Paint(TCanvas& canvas)
{
    const bool lowered = style_ == TBevelStyle::bsLowered;
    const TColor outer = lowered ? clBtnShadow : clBtnHighlight;
    const TColor inner = lowered ? clBtnHighlight : clBtnShadow;
    // The inner outline first; the outer one is drawn over it where they cross.
    canvas.FrameRect(QRect(QPoint(1, 1), QPoint(Width() - 1, Height() - 1)), inner);
    canvas.FrameRect(QRect(QPoint(0, 0), QPoint(Width() - 2, Height() - 2)), outer);
}

} // namespace vcl
