#pragma once

#include <functional>

namespace vcl {

// Runs one of our event handlers from a Qt event. Whatever it throws goes to
// the application's error report here, never on through Qt's dispatch.
void RunEvent(const std::function<void()>& handler);

// The same for painting; the report waits until the paint is over.
void RunPaint(const std::function<void()>& paint);

} // namespace vcl
