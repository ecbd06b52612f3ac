#pragma once

#include "vcl/qt/Widget.h"

#include <memory>

class QObject;
class QString;

namespace vcl {
class THintManager;
}

// The hint manager's side of the hint window and of the application's events.
namespace vcl::qt {

WidgetHandle CreateHintWindow();
// Shows the text just below the pointer, kept on the pointer's screen.
void ActivateHint(QWidget& hintWindow, const QString& text, QPoint pointer);

// Tells the manager of pointer moves, key and button presses, the pointer
// leaving a form and (de)activation, as the application gets them, while the
// returned object lives.
std::unique_ptr<QObject> WatchHintEvents(THintManager& hints);

} // namespace vcl::qt
