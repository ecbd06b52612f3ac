#pragma once

#include "vcl/Form.h"
#include "vcl/qt/Widget.h"

#include <QRect>
#include <QSize>

#include <optional>

class QIcon;
class QString;

// What a form does to its top-level window.
namespace vcl::qt {

struct FormWidgets {
    WidgetHandle window;
    // The form's client surface, inside a scroll area that fills the window.
    QWidget* client;
};
FormWidgets CreateFormWindow(TForm& form);

// Whether Qt has made the window's QWindow, and whether the platform's window
// behind it exists.
bool HasWindowHandle(const QWidget& window);
bool HasNativeWindow(const QWidget& window);
void CreateNativeWindow(QWidget& window);

enum class WindowingSystem { X11, Wayland, Other };
WindowingSystem CurrentWindowingSystem();

// The client area's size, the window's without the frame the program draws
// itself, if any; the two others set it.
QSize ClientSize(const QWidget& window);
void Resize(QWidget& window, QSize size);
void SetFixedSize(QWidget& window, QSize size);
// The native window's base size and size increment; empty sizes for none.
void SetSizeSteps(QWidget& window, QSize base, QSize increment);
// Sends the native window's size hints without base size and increment, so
// that the next ones go out in the device pixels of the ratio of now.
void ForgetSizeSteps(QWidget& window);
// Gives the native window, if there is one, the place the window has now.
void SyncNativeGeometry(QWidget& window);
// The place and size of the screen the window is on, if there is one. Qt
// gives a screen's top-left corner in the windowing system's device pixels
// and its size in the screen's own logical ones.
std::optional<QRect> ScreenGeometry(const QWidget& window);

// Shows the window in the state; a normal window comes up on top and active.
void ShowWindow(QWidget& window, TWindowState state);
void SetWindowTitle(QWidget& window, const QString& title);
void SetWindowIcon(QWidget& window, const QIcon& icon);

} // namespace vcl::qt
