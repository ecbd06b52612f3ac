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

    // A picture is described to a screen reader by its hint.
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Graphic; }

private:
    TPicture picture_;
};

} // namespace vcl
