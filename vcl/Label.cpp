#include "vcl/Label.h"

#include "vcl/Canvas.h"
#include "vcl/Properties.h"

namespace vcl {

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner)
{
    RegisterCaptionProperty();
    RegisterProperty("AutoSize", [this](const TFormValue& v) {
        autoSize_ = BooleanValue(v);
        Relayout();
    });
    RegisterProperty("ShowAccelChar", [this](const TFormValue& v) {
        showAccelChar_ = BooleanValue(v);
        Relayout();
    });
}

QString TLabel::MeasuredText() const
{
    const QString text = QString::fromStdString(Caption());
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
    canvas.FillRect(QRect(0, 0, Width(), Height()), Color());
    canvas.TextLayout(QPoint(0, 0), LayoutOf(QString::fromStdString(Caption())), Font().Color());
}

} // namespace vcl
