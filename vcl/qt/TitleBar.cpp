#include "vcl/qt/TitleBar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <utility>

namespace vcl::qt {
namespace {

// Qt's own title bar's measures, so that the window keeps its look and size.
constexpr int kHeight = 30;
constexpr int kEdge = 3;
constexpr int kBoxSize = 18;
constexpr int kBoxSpacing = 5;
constexpr int kBoxesRightMargin = 8;
constexpr int kIconSize = 22;
constexpr int kCaptionPixelSize = 14;

} // namespace

TitleBar::TitleBar(QWidget* window) : QWidget(window) {}

QMargins TitleBar::Frame() { return QMargins(kEdge, kHeight, kEdge, kEdge); }

QRect TitleBar::BoxRect(Box box) const
{
    // The boxes stand from the right edge: close, then minimise.
    const int fromRight = box == Box::Close ? 1 : box == Box::Minimise ? 2 : 0;
    if (fromRight == 0)
        return {};
    const int left = width() - kBoxesRightMargin - fromRight * kBoxSize - (fromRight - 1) * kBoxSpacing;
    return QRect(left, (kHeight - kBoxSize) / 2, kBoxSize, kBoxSize);
}

TitleBar::Box TitleBar::BoxAt(QPointF point) const
{
    for (const Box box : {Box::Minimise, Box::Close})
        if (QRectF(BoxRect(box)).contains(point))
            return box;
    return Box::None;
}

void TitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor ink = palette().color(isActiveWindow() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);

    const QIcon icon = window()->windowIcon();
    const int iconRight = icon.isNull() ? kEdge : kEdge + kBoxSpacing + kIconSize;
    if (!icon.isNull())
        icon.paint(&painter, QRect(kEdge + kBoxSpacing, (kHeight - kIconSize) / 2, kIconSize, kIconSize));

    // The caption is centred on the whole bar, and cut where it would reach
    // the icon or the boxes.
    QFont captionFont = QGuiApplication::font();
    captionFont.setPixelSize(kCaptionPixelSize);
    painter.setFont(captionFont);
    painter.setPen(ink);
    painter.setClipRect(QRect(QPoint(iconRight + kBoxSpacing, 0),
                              QPoint(BoxRect(Box::Minimise).left() - kBoxSpacing - 1, kHeight - 1)));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, window()->windowTitle());
    painter.setClipping(false);

    QPen pen(ink, 2);
    painter.setPen(pen);
    const QRectF minimise = QRectF(BoxRect(Box::Minimise)).adjusted(5, 5, -5, -5);
    painter.drawLine(minimise.bottomLeft(), minimise.bottomRight());

    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF close = BoxRect(Box::Close);
    const qreal crossSize = close.height() / 2.3;
    QRectF cross(QPointF(), QSizeF(crossSize, crossSize));
    cross.moveCenter(close.center());
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.bottomLeft(), cross.topRight());
}

void TitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = BoxAt(event->position());
    if (pressed_ == Box::None && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
}

void TitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A box acts when the button is let go over the box it went down on.
    const Box released = BoxAt(event->position());
    const Box pressed = std::exchange(pressed_, Box::None);
    if (released != pressed)
        return;
    if (released == Box::Close)
        window()->close();
    else if (released == Box::Minimise)
        window()->showMinimized();
}

bool TitleBar::event(QEvent* event)
{
    // Its window's activation reaches the bar as the window's children hear of
    // it: Qt repaints them only where the palette's active and inactive colours
    // differ, and the bar's dimmed ink is the palette's disabled one.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        update();
    return QWidget::event(event);
}

} // namespace vcl::qt
