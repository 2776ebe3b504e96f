#pragma once

#include <string_view>

namespace Vantorel::Platform {
class Object;
}

namespace Vantorel::Common {

/// The engine editor's undo hook. A game build has no undo history, so recording does nothing.
class UndoUtils {
public:
    UndoUtils() = delete;

    static void RecordObject(const Platform::Object* /*target*/, std::string_view /*name*/) noexcept {}
};

} // namespace Vantorel::Common
