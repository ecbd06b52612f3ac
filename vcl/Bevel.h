#pragma once

#include "vcl/Control.h"

namespace vcl {

enum class TBevelShape { bsFrame };
enum class TBevelStyle { bsLowered, bsRaised };

// An etched frame (the one shape, bsFrame): two one-pixel outlines, light and
// dark, offset by one pixel. Only its lines are painted; its inside shows what
// lies beneath.
class TBevel : public TGraphicControl {
public:
    explicit TBevel(TComponent* owner);

    TBevelStyle Style() const { return style_; }
    void SetStyle(TBevelStyle style);

    void Paint(TCanvas& canvas) override;

private:
    TBevelStyle style_ = TBevelStyle::bsLowered;
};

} // namespace vcl
