#pragma once

#include "vcl/Control.h"

namespace vcl {

enum class TBevelShape { bsFrame };
enum class TBevelStyle { bsLowered, bsRaised };

// An etched frame: two one-pixel outlines, light and dark, offset by one
// pixel. Only its lines are painted; its inside shows what lies beneath.
class TBevel : public TGraphicControl {
public:
    explicit TBevel(TComponent* owner);

    TBevelShape Shape() const { return shape_; }
    TBevelStyle Style() const { return style_; }
    void Paint(TCanvas& canvas) override;

private:
    TBevelShape shape_ = TBevelShape::bsFrame;
    TBevelStyle style_ = TBevelStyle::bsLowered;
};

} // namespace vcl
