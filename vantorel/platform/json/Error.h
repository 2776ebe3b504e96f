#pragma once

#include <stdexcept>
#include <string>

namespace Vantorel::Platform::Json {

/// A document that cannot be read or written as the rules ask. The message says why and where.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Vantorel::Platform::Json
