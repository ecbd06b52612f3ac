#pragma once

// What the controls, forms, hints and the application ask of a toolkit, so
// that they see a widget only by name. The toolkit's backend (vcl/qt)
// implements every call; nothing here includes it.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <memory>
#include <optional>
#include <string>

class QAccessibleInterface;
class QApplication;
class QFont;
class QIcon;
class QObject;
class QString;
class QWidget;

namespace vcl {

class TButton;
class TForm;
class TGraphicControl;
class THintManager;
class TWinControl;

enum class TBorderStyle;
enum class TWindowState;

} // namespace vcl

namespace vcl::widgetset {

// The toolkit's application object, made before any widget. It keeps argc
// and argv. Where no display opens, the program ends here, with one line on
// stderr naming the display, and exit code 1.
struct ApplicationDeleter {
    void operator()(QApplication* application) const;
};
using ApplicationHandle = std::unique_ptr<QApplication, ApplicationDeleter>;
ApplicationHandle CreateApplication(int& argc, char** argv);
// Handles events until the loop is told to exit.
void RunEventLoop();
void SetApplicationIcon(const QIcon& icon);
// Lets go of the mouse a widget holds, so that a box can take the clicks.
void ReleaseMouseGrab();
// Hides the pop-ups and tooltips still open.
void HidePopups();
// A modal box with the error icon and one OK button, showing the text as it
// stands (never as markup). The error box belongs to the active window, which
// is active again once the box has gone; the fault box belongs to none.
void ShowErrorBox(const QString& caption, const QString& text);
void ShowFaultBox(const QString& caption, const QString& text);

// A control's own widget.
struct WidgetDeleter {
    void operator()(QWidget* widget) const;
};
using WidgetHandle = std::unique_ptr<QWidget, WidgetDeleter>;

// The windowed control a widget belongs to: the nearest host among the widget
// and its parents, or null.
TWinControl* HostedControlOf(QWidget* widget);

// A surface on which the control paints its background and its graphic
// children.
WidgetHandle CreateControlSurface(TWinControl& control);
// A push button that presses the control: a click, Space, or Enter without
// Shift, Ctrl or Alt.
WidgetHandle CreateButtonWidget(TButton& button);
void SetButtonText(QWidget& button, const QString& text);

void SetGeometry(QWidget& widget, const QRect& rect);
void SetVisible(QWidget& widget, bool visible);
void SetParent(QWidget& widget, QWidget* parent);
QSize Size(const QWidget& widget);
void SetMinimumSize(QWidget& widget, QSize size);
void SetFont(QWidget& widget, const QFont& font);
void Update(QWidget& widget);
void Update(QWidget& widget, const QRect& rect);

// Whether the widget takes the focus by click and Tab.
void SetFocusable(QWidget& widget, bool focusable);
bool HasFocus(const QWidget& widget);
void SetFocus(QWidget& widget);
// Tab moves the focus from first to second.
void SetTabOrder(QWidget& first, QWidget& second);

// The point of the widget in the ancestor's coordinates; none unless the
// ancestor is the widget or holds it.
std::optional<QPoint> MapToAncestor(const QWidget& widget, const QWidget& ancestor, QPoint point);
QPoint MapFromGlobal(const QWidget& widget, QPoint globalPoint);
// The widget under a point of the screen, or null.
QWidget* WidgetAt(QPoint globalPoint);
// Where the pointer is, while it is over one of the program's windows. A Wayland
// program hears of the pointer only over its own surfaces, and the toolkit may
// keep the last place it heard of after the pointer has left them.
std::optional<QPoint> PointerPosition();

// A screen reader hears of the widget's new description, or that its name
// may have changed.
void SetAccessibleDescription(QWidget& widget, const std::string& description);
void AccessibleNameChanged(QWidget& widget);
// The accessible object of a graphic control, which has no widget of its own.
QAccessibleInterface* CreateGraphicControlAccessible(TGraphicControl& control);

// The top-level window of a form, and the form's client surface inside it,
// which scrolls when the controls reach past it.
struct FormWidgets {
    WidgetHandle window;
    QWidget* client;
};
FormWidgets CreateFormWindow(TForm& form);
// Whether the platform's window behind the form's exists; makes it, still
// hidden, with the frame of the border style.
bool HasNativeWindow(const QWidget& window);
void CreateNativeWindow(QWidget& window, TBorderStyle borderStyle);
// The client area's size, the window's without the frame the program draws
// itself, if any. The form's client size is the one the window keeps in the
// normal state: set, it resizes a window in that state.
QSize ClientSize(const QWidget& window);
void SetClientSize(QWidget& window, QSize size);
// Before the window shows in the state: its frame set for that state, and,
// when asked, the window centred on the desktop by its frame.
void PlaceBeforeShowing(QWidget& window, TWindowState state, bool centreOnDesktop);
// Shows the window in the state; a normal window comes up on top and active.
void ShowWindow(QWidget& window, TWindowState state);
void SetWindowTitle(QWidget& window, const QString& title);
void SetWindowIcon(QWidget& window, const QIcon& icon);

// The hint window, which shows a text just below the pointer, kept on the
// pointer's screen.
WidgetHandle CreateHintWindow();
void ActivateHint(QWidget& hintWindow, const QString& text, QPoint pointer);
// Tells the manager of pointer moves, key and button presses, the pointer
// leaving a form and (de)activation, as the application gets them, while the
// returned object lives.
std::unique_ptr<QObject> WatchHintEvents(THintManager& hints);

} // namespace vcl::widgetset
