#include "vcl/Notice.h"

#include <cstdio>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace vcl {

void PrintNotice(const char* programPath, const std::string& text) { PrintNotice(programPath, text.c_str()); }

void PrintNotice(const char* programPath, const char* text) noexcept
{
    const char* slash = std::strrchr(programPath, '/');
    // Made without allocating, for the line that says memory ran out; one
    // too long for the buffer is cut, and still ends its line.
    char line[1024];
    const int length = std::snprintf(line, sizeof line, "%s: %s\n", slash ? slash + 1 : programPath, text);
    if (length <= 0)
        return;
    const std::size_t size = std::min(std::size_t(length), sizeof line - 1);
    line[size - 1] = '\n';
    // Written at once or not at all: a stderr that nobody reads, closed or
    // full, neither ends the program nor holds it up.
    pollfd target{STDERR_FILENO, POLLOUT, 0};
    if (::poll(&target, 1, 0) == 1 && (target.revents & POLLOUT) != 0) [[maybe_unused]]
        const ssize_t written = ::write(STDERR_FILENO, line, size);
}

} // namespace vcl
