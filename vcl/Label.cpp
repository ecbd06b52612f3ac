#include "vcl/Label.h"

#include "vcl/Canvas.h"
#include "vcl/Properties.h"
#include "vcl/TextLayout.h"

#include <QPainter>

namespace vcl {

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner)
{
    RegisterCaptionProperty();
    RegisterProperty("AutoSize", [this](const TFormValue& v) {
        autoSize_ = BooleanValue(v);
        AdjustBounds();
    });
    RegisterProperty("ShowAccelChar", [this](const TFormValue& v) {
        showAccelChar_ = BooleanValue(v);
        AdjustBounds();
        Invalidate();
    });
}

QString TLabel::MeasuredText() const
{
    const QString text = QString::fromStdString(Caption());
    if (text.isEmpty() || (showAccelChar_ && text == u"&"))
        return QStringLiteral(" ");
    return text;
}

void TLabel::AdjustBounds()
{
    if (!autoSize_)
        return;
    const TTextLayout layout(MeasuredText(), Font().ToQFont(), Font().CellHeight(), showAccelChar_);
    const QSize size = layout.Size();
    SetBounds(Left(), Top(), size.width(), size.height());
}

void TLabel::CaptionChanged()
{
    AdjustBounds();
    Invalidate();
}

void TLabel::FontChanged()
{
    AdjustBounds();
    Invalidate();
}

void TLabel::Paint(TCanvas& canvas)
{
    canvas.FillRect(QRect(0, 0, Width(), Height()), Color());
    const TTextLayout layout(QString::fromStdString(Caption()), Font().ToQFont(), Font().CellHeight(),
                             showAccelChar_);
    layout.Draw(canvas.Painter(), QPoint(0, 0), canvas.Resolve(Font().Color()));
}

} // namespace vcl
