#include "vcl/Image.h"

#include "vcl/Canvas.h"
#include "vcl/Properties.h"

namespace vcl {

TImage::TImage(TComponent* owner) : TGraphicControl(owner)
{
    RegisterProperty("AccessibleName", &TImage::SetAccessibleName);
    RegisterProperty("Picture.Data", [this](const TFormValue::Binary& data) {
        picture_.LoadData(data);
        Invalidate();
    });
}

void TImage::Paint(TCanvas& canvas)
{
    if (TGraphic* graphic = picture_.Graphic())
        canvas.Draw(QPoint(0, 0), *graphic);
}

void TImage::VisibleChanged()
{
    TGraphicControl::VisibleChanged();
    // Each fortune shows another picture: hidden ones keep only what they were read from.
    if (!Visible())
        picture_.ReleaseDrawingCopy();
}

} // namespace vcl
