#pragma once

#include <stdexcept>
#include <string>

namespace vcl {

// The platform's exception family. Message is UTF-8 text shown as it stands.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// Ends an operation quietly: the message loop drops it without a word.
class EAbort : public Exception {
public:
    explicit EAbort(const std::string& message = "Operation aborted") : Exception(message) {}
};

// Damaged picture or icon data.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

// A JPEG picture the decoder could not read.
class EJPEG : public Exception {
public:
    using Exception::Exception;
};

// A missing embedded resource, such as a form definition.
class EResNotFound : public Exception {
public:
    using Exception::Exception;
};

// A malformed form definition.
class EReadError : public Exception {
public:
    using Exception::Exception;
};

} // namespace vcl
