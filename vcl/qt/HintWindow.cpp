#include "vcl/qt/HintWindow.h"

#include "vcl/Application.h"
#include "vcl/Canvas.h"
#include "vcl/WidgetSet.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace vcl::qt {
namespace {

constexpr int kTextMargin = 2;
// The hint shows this far below the pointer, clear of the cursor's picture.
constexpr int kBelowPointer = 20;

} // namespace

HintWindow::HintWindow()
    : QWidget(nullptr,
              Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(QApplication::font("QTipLabel"));
}

void HintWindow::ActivateHint(const QString& text, QPoint pointer)
{
    // A screen reader learns of a new hint from the window's showing, or, in
    // a window already shown, from its name.
    const bool renamed = text != text_ && isVisible();
    text_ = text;
    if (renamed) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    const QScreen* screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const int margins = 2 * (kTextMargin + 1);
    QRect textRect
        = fontMetrics().boundingRect(QRect(0, 0, desktop.width() - margins, desktop.height()), Qt::TextWordWrap, text_);
    QRect hint(pointer + QPoint(0, kBelowPointer), textRect.size() + QSize(margins, margins));
    if (hint.right() > desktop.right())
        hint.moveRight(desktop.right());
    if (hint.bottom() > desktop.bottom())
        hint.moveBottom(pointer.y() - 1);
    hint.moveLeft(std::max(hint.left(), desktop.left()));
    hint.moveTop(std::max(hint.top(), desktop.top()));
    setGeometry(hint);
    show();
    update();
}

// Qt tells a screen reader of a tool tip's hiding but not of its showing
// (nor, for either, of the visible state); both are told here.
void HintWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    TellShownOrHidden();
}

void HintWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    TellShownOrHidden();
}

void HintWindow::TellShownOrHidden()
{
    QAccessible::State changed;
    changed.invisible = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void HintWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    TCanvas canvas(painter, palette(), event->rect());
    const TColor background = Application ? Application->HintColor : clInfoBk;
    canvas.FillRect(rect(), background);
    canvas.FrameRect(rect().adjusted(0, 0, -1, -1), clInfoText);
    const int inset = kTextMargin + 1;
    canvas.WrappedText(rect().adjusted(inset, inset, -inset, -inset), text_, clInfoText);
}

} // namespace vcl::qt

namespace vcl::widgetset {

WidgetHandle CreateHintWindow() { return WidgetHandle(new qt::HintWindow); }

void ActivateHint(QWidget& hintWindow, const QString& text, QPoint pointer)
{
    static_cast<qt::HintWindow&>(hintWindow).ActivateHint(text, pointer);
}

} // namespace vcl::widgetset
