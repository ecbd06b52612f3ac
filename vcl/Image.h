#pragma once

#include "vcl/Control.h"
#include "vcl/graphics/Picture.h"

namespace vcl {

// A picture control: paints its picture at the picture's own size at its
// top-left corner, neither stretched nor centred.
class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* owner);

    TPicture& Picture() { return picture_; }
    void Paint(TCanvas& canvas) override;

    // A screen reader names a picture by what it shows, a text that is never
    // drawn, and describes it by its hint.
    void SetAccessibleName(const std::string& name) { accessibleName_ = name; }
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Graphic; }
    std::string AccessibleText() const override { return accessibleName_; }
    // The picture's own size, at which it is drawn.
    QSize PictureSize() const { return {picture_.Width(), picture_.Height()}; }

protected:
    void VisibleChanged() override;

private:
    TPicture picture_;
    std::string accessibleName_;
};

} // namespace vcl
