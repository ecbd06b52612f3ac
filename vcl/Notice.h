#pragma once

#include <string>

namespace vcl {

// One line on stderr, after the program's name as a terminal shows it. The
// second form allocates nothing.
void PrintNotice(const char* programPath, const std::string& text);
void PrintNotice(const char* programPath, const char* text) noexcept;

} // namespace vcl
