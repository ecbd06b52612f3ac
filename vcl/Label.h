#pragma once

#include "vcl/Control.h"
#include "vcl/TextLayout.h"

namespace vcl {

// A text control. It fills its rectangle with its colour, then draws its
// caption as lines of text; with AutoSize it takes the size of its text,
// keeping its left and top.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* owner);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool showAccelChar);

    void Paint(TCanvas& canvas) override;

    // Read out as the text shown: accelerator marks taken out, lines broken by LF.
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::StaticText; }
    std::string AccessibleText() const override;

protected:
    void Loaded() override { AdjustBounds(); }
    void CaptionChanged() override;
    void FontChanged() override { Relayout(); }

private:
    // The caption as measured: an empty one, or a lone "&", counts as a space.
    QString MeasuredText() const;
    TTextLayout LayoutOf(const QString& text) const;
    void AdjustBounds();
    // The text or how it is drawn changed: measure again and repaint.
    void Relayout();

    bool autoSize_ = true;
    bool showAccelChar_ = true;
};

} // namespace vcl
