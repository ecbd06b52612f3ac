#include "vcl/Hints.h"

#include "vcl/Application.h"
#include "vcl/Canvas.h"
#include "vcl/Control.h"
#include "vcl/Widgets.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace vcl {
namespace {

constexpr int kTextMargin = 2;
// The hint shows this far below the pointer, clear of the cursor's picture.
constexpr int kBelowPointer = 20;

} // namespace

// ---- THintWindow ----------------------------------------------------------

THintWindow::THintWindow()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
                           | Qt::WindowTransparentForInput)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(QApplication::font("QTipLabel"));
}

void THintWindow::ActivateHint(const QString& text, QPoint pointer)
{
    text_ = text;
    const QScreen* screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const int margins = 2 * (kTextMargin + 1);
    QRect textRect = fontMetrics().boundingRect(QRect(0, 0, desktop.width() - margins, desktop.height()),
                                                Qt::TextWordWrap, text_);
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

void THintWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    TCanvas canvas(painter, palette(), event->rect());
    const TColor background = Application ? Application->HintColor : clInfoBk;
    canvas.FillRect(rect(), background);
    canvas.FrameRect(rect().adjusted(0, 0, -1, -1), clInfoText);
    const int inset = kTextMargin + 1;
    canvas.WrappedText(rect().adjusted(inset, inset, -inset, -inset), text_, clInfoText);
}

// ---- THintManager ---------------------------------------------------------

THintManager::THintManager(TApplication& application)
    : application_(application), window_(std::make_unique<THintWindow>())
{
    showTimer_.setSingleShot(true);
    hideTimer_.setSingleShot(true);
    // The pauses are the least time a hint waits and stays; Qt's default
    // coarse timers may fire up to 5% early.
    showTimer_.setTimerType(Qt::PreciseTimer);
    hideTimer_.setTimerType(Qt::PreciseTimer);
    recheckTimer_.setSingleShot(true);
    recheckTimer_.setInterval(0);
    connect(&showTimer_, &QTimer::timeout, this, [this] { ShowTimerExpired(); });
    connect(&hideTimer_, &QTimer::timeout, this, [this] { HideHint(); });
    connect(&recheckTimer_, &QTimer::timeout, this, [this] { PointerAt(QCursor::pos()); });
    qApp->installEventFilter(this);
}

THintManager::~THintManager() { qApp->removeEventFilter(this); }

void THintManager::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    if (!enabled_)
        ForgetHint();
}

TControl* THintManager::HintControlAt(QWidget* widget, QPoint localPoint)
{
    TWinControl* windowed = HostedControlOf(widget);
    if (!windowed)
        return nullptr;
    TControl* control = windowed;
    QWidget* client = windowed->ClientWidget();
    if (client && (client == widget || client->isAncestorOf(widget)))
        if (TControl* graphic = windowed->GraphicControlAt(widget->mapTo(client, localPoint)))
            control = graphic;
    while (control && !control->ShowHint())
        control = control->Parent();
    return control;
}

std::string THintManager::HintTextOf(const TControl& control)
{
    for (const TControl* holder = &control; holder; holder = holder->Parent()) {
        if (holder->Hint().empty())
            continue;
        const std::string& hint = holder->Hint();
        return hint.substr(0, hint.find('|'));
    }
    return {};
}

void THintManager::PointerAt(QPoint globalPoint)
{
    if (!enabled_)
        return;
    QWidget* widget = QApplication::widgetAt(globalPoint);
    TControl* control = widget && widget != window_.get()
                            ? HintControlAt(widget, widget->mapFromGlobal(globalPoint))
                            : nullptr;
    if (!control) {
        ForgetHint();
        return;
    }
    // The hint comes up below where the pointer is when it shows, not where it came in.
    pointer_ = globalPoint;
    if (control == hintControl_)
        return;
    hintControl_ = control;
    window_->hide();
    hideTimer_.stop();
    showTimer_.start(hintActive_ ? application_.HintShortPause : application_.HintPause);
}

void THintManager::ShowTimerExpired()
{
    if (!hintControl_)
        return;
    const std::string text = HintTextOf(*hintControl_);
    if (text.empty())
        return;
    window_->ActivateHint(QString::fromStdString(text), pointer_);
    hintActive_ = true;
    hideTimer_.start(application_.HintHidePause);
}

void THintManager::HideHint() { window_->hide(); }

void THintManager::CancelHint()
{
    showTimer_.stop();
    hideTimer_.stop();
    window_->hide();
    hintActive_ = false;
}

void THintManager::ForgetHint()
{
    CancelHint();
    hintControl_ = nullptr;
}

void THintManager::ControlDestroyed(const TControl* control)
{
    if (hintControl_ == control)
        ForgetHint();
}

void THintManager::RecheckSoon()
{
    if (enabled_)
        recheckTimer_.start();
}

bool THintManager::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        // Looked at once, as the window gets it: a widget that ignores a move
        // passes it on to its parent, which lies under the pointer as well but
        // is not what the pointer rests on.
        if (watched->isWindowType()) {
            PointerAt(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        }
        break;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        CancelHint();
        RecheckSoon();
        break;
    case QEvent::Leave:
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow() && HostedControlOf(widget))
            ForgetHint();
        break;
    case QEvent::ApplicationStateChange:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        // Forgotten as well, so that a window opening under a resting
        // pointer still shows the hint once the pointer moves.
        ForgetHint();
        break;
    default:
        break;
    }
    return false;
}

} // namespace vcl
