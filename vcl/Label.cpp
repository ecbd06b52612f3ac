/*
 * Draws a caption and, with AutoSize, fits the label to it. Measuring and painting both get their
 * layout from LayoutOf, with the same font and accelerator setting, so the measured size matches
 * what is drawn. Changes to text, font or settings go through Relayout, which does nothing while
 * the form loads.
 */
#include "vcl/Label.h"

#include "vcl/Canvas.h"
#include "vcl/Properties.h"

namespace vcl {

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner)
{
    RegisterCaptionProperty();
    RegisterProperty("AutoSize", &TLabel::SetAutoSize);
    RegisterProperty("ShowAccelChar", &TLabel::SetShowAccelChar);
}

void TLabel::SetAutoSize(bool autoSize)
{
    if (autoSize_ == autoSize)
        return;
    autoSize_ = autoSize;
    // Turning AutoSize on fits the label at once; turning it off keeps the last size and only
    // repaints.
    Relayout();
}

void TLabel::SetShowAccelChar(bool showAccelChar)
{
    if (showAccelChar_ == showAccelChar)
        return;
    showAccelChar_ = showAccelChar;
    Relayout();
}

QString TLabel::MeasuredText() const
{
    const QString text = QString::fromStdString(Caption());
    // Keeps the label from shrinking to nothing, since a lone "&" is only a mark. Painting uses
    // the real caption.
    if (text.isEmpty() || (showAccelChar_ && text == u"&"))
        return QStringLiteral(" ");
    return text;
}

TTextLayout TLabel::LayoutOf(const QString& text) const
{
    return TTextLayout(text, Font().ToQFont(), Font().CellHeight(), showAccelChar_);
}

void TLabel::AdjustBounds()
{
    if (!autoSize_)
        return;
    const QSize size = LayoutOf(MeasuredText()).Size();
    SetBounds(Left(), Top(), size.width(), size.height());
}

void TLabel::Relayout()
{
    // While its definition is read, each font property would measure the
    // text in a font it never shows; Loaded measures it once, in the last.
    if (Loading())
        return;
    AdjustBounds();
    Invalidate();
}

void TLabel::CaptionChanged()
{
    Relayout();
    Accessible().NameChanged();
}

std::string TLabel::AccessibleText() const { return LayoutOf(QString::fromStdString(Caption())).Text().toStdString(); }

void TLabel::Paint(TCanvas& canvas)
{
    // The background goes first, or it would cover the text.
    canvas.FillRect(QRect(0, 0, Width(), Height()), Color());
    canvas.TextLayout(QPoint(0, 0), LayoutOf(QString::fromStdString(Caption())), Font().Color());
}

} // namespace vcl
