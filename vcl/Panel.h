#pragma once

#include "vcl/Control.h"

namespace vcl {

// A panel with a one-pixel raised bevel round a face in its colour; the
// graphic controls on it are painted over the face.
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* owner);
    void PaintWindow(TCanvas& canvas) override;
    // A panel is named by the picture it shows: the topmost shown one.
    std::string AccessibleName() const override;
};

} // namespace vcl
