#pragma once
// The user interface's failures: thrown by the buffers, the argument pack and the tool windows, caught as
// std::exception by the application object or shown by a handler with Helper::ShowCriticalError.
#include <exception>

namespace Helper {

class CExceptionIOFailure : public std::exception {
public:
    const char* what() const noexcept override { return "Failure during IO process detected"; }
};

class CExceptionInvalidParameter : public std::exception {
public:
    const char* what() const noexcept override { return "Invalid parameter detected"; }
};

// An image size that does not fit the buffers (non-matching sizes in the tool windows, or an element or
// byte count beyond what a buffer can address).
class CExceptionInvalidImageMetric : public std::exception {
public:
    const char* what() const noexcept override { return "Invalid image metric detected"; }
};

}  // namespace Helper
