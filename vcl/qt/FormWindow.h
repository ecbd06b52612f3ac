#pragma once

#include "vcl/Form.h"
#include "vcl/qt/Widget.h"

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
// Gives the native window, if there is one, the place the window has now.
void SyncNativeGeometry(QWidget& window);
// The size of the virtual desktop of the primary screen, if there is one.
std::optional<QSize> DesktopSize();

// Shows the window in the state; a normal window comes up on top and active.
void ShowWindow(QWidget& window, TWindowState state);
void SetWindowTitle(QWidget& window, const QString& title);
void SetWindowIcon(QWidget& window, const QIcon& icon);

} // namespace vcl::qt
