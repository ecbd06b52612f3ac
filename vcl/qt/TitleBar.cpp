#include "vcl/qt/TitleBar.h"

#include <QColor>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <utility>

namespace vcl::qt {
namespace {

// Bradient's measures.
constexpr int kHeight = 30;
constexpr int kEdge = 3;
constexpr int kBoxSize = 18;
constexpr int kBoxSpacing = 5;
constexpr int kBoxesRightMargin = 8;
constexpr int kIconSize = 22;
constexpr int kCaptionPixelSize = 14;

// Adwaita's: a bar of 38 pixels over a separating line, a border of one
// round the window, round boxes from the right edge, each with its gap to
// the right. Qt's frame adds a shadow of 10 pixels on every side, which the
// compositor would count as part of the window were this one to have it.
constexpr int kAdwaitaBarHeight = 38;
constexpr int kAdwaitaBorder = 1;
constexpr int kAdwaitaShadow = 10;
constexpr int kAdwaitaBoxSize = 24;
constexpr int kAdwaitaBoxSpacing = 12;
constexpr int kAdwaitaBoxTop = 8;
constexpr int kAdwaitaGlyphInset = 4;
constexpr int kAdwaitaCaptionGap = 8;

// Adwaita's light colours, of the active window and of another.
struct AdwaitaColors {
    QColor background, foreground, border, box, pressedBox;
};
const AdwaitaColors kAdwaitaActive{
    QColor(0xffffff), QColor(0x2e2e2e), QColor(0xdbdbdb), QColor(0xebebeb), QColor(0xc2c2c2)};
const AdwaitaColors kAdwaitaInactive{
    QColor(0xfafafa), QColor(0x949494), QColor(0xdbdbdb), QColor(0xf0f0f0), QColor(0xc2c2c2)};

QMargins AdwaitaFrame()
{
    return QMargins(kAdwaitaBorder, kAdwaitaBarHeight + kAdwaitaBorder, kAdwaitaBorder, kAdwaitaBorder);
}

} // namespace

TitleBar::TitleBar(QWidget* window, Look look) : QWidget(window), look_(look) {}

TitleBar::Look TitleBar::LookOfQtFrame(const QMargins& qtFrame)
{
    const QMargins shadow(kAdwaitaShadow, kAdwaitaShadow, kAdwaitaShadow, kAdwaitaShadow);
    return qtFrame == AdwaitaFrame() + shadow ? Look::Adwaita : Look::Bradient;
}

QMargins TitleBar::Frame(Look look)
{
    return look == Look::Adwaita ? AdwaitaFrame() : QMargins(kEdge, kHeight, kEdge, kEdge);
}

QRect TitleBar::BoxRect(Box box) const
{
    // The boxes stand from the right edge: close, then minimise.
    const int fromRight = box == Box::Close ? 1 : box == Box::Minimise ? 2 : 0;
    if (fromRight == 0)
        return {};
    if (look_ == Look::Adwaita)
        return QRect(width() - fromRight * (kAdwaitaBoxSize + kAdwaitaBoxSpacing),
                     kAdwaitaBoxTop,
                     kAdwaitaBoxSize,
                     kAdwaitaBoxSize);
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
    if (look_ == Look::Adwaita)
        PaintAdwaita(painter);
    else
        PaintBradient(painter);
}

void TitleBar::PaintBradient(QPainter& painter) const
{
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

void TitleBar::PaintAdwaita(QPainter& painter) const
{
    const AdwaitaColors& colors = isActiveWindow() ? kAdwaitaActive : kAdwaitaInactive;
    const QRect bar(0, 0, width(), kAdwaitaBarHeight);
    painter.fillRect(rect(), colors.background);
    painter.setPen(colors.border);
    painter.drawLine(0, kAdwaitaBarHeight, width() - 1, kAdwaitaBarHeight);
    painter.drawLine(0, 0, width() - 1, 0);
    painter.drawLine(0, 0, 0, height() - 1);
    painter.drawLine(width() - 1, 0, width() - 1, height() - 1);

    // No icon: the caption centred on the bar, cut where it would reach the boxes.
    painter.setFont(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    painter.setPen(colors.foreground);
    painter.setClipRect(
        bar.adjusted(kAdwaitaBorder, 0, 0, 0)
            .intersected(
                QRect(QPoint(0, 0), QPoint(BoxRect(Box::Minimise).left() - kAdwaitaCaptionGap - 1, bar.bottom()))));
    painter.drawText(bar, Qt::AlignCenter | Qt::TextSingleLine, window()->windowTitle());
    painter.setClipping(false);

    painter.setRenderHint(QPainter::Antialiasing);
    for (const Box box : {Box::Minimise, Box::Close}) {
        const QRect boxRect = BoxRect(box);
        painter.setPen(Qt::NoPen);
        painter.setBrush(box == pressed_ ? colors.pressedBox : colors.box);
        painter.drawEllipse(boxRect);
        // The glyphs of Adwaita's symbolic icons, 16 pixels square inside the box.
        const QRectF glyph = QRectF(boxRect).adjusted(
            kAdwaitaGlyphInset, kAdwaitaGlyphInset, -kAdwaitaGlyphInset, -kAdwaitaGlyphInset);
        painter.setPen(QPen(colors.foreground, 1.5, Qt::SolidLine, Qt::RoundCap));
        if (box == Box::Minimise) {
            painter.drawLine(QPointF(glyph.left() + 4, glyph.bottom() - 4),
                             QPointF(glyph.right() - 4, glyph.bottom() - 4));
        } else {
            const QRectF cross = glyph.adjusted(4, 4, -4, -4);
            painter.drawLine(cross.topLeft(), cross.bottomRight());
            painter.drawLine(cross.bottomLeft(), cross.topRight());
        }
    }
}

void TitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = BoxAt(event->position());
    update();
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
    update();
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
