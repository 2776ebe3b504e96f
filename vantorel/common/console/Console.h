#pragma once

#include "vantorel/common/console/ILogger.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Vantorel::Common {

/// A category of diagnostic output with its own switch. All consoles share one logger, and nothing is
/// written until `Init` has installed it. Call sites log through `VANTOREL_CONSOLE_LOG`, which
/// compiles to nothing unless the build defines VANTOREL_ENABLE_LOG. Main thread only.
class Console {
public:
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;
    virtual ~Console() = default;

    /// Installs the logger of all consoles, replacing any installed before.
    static void Init(std::unique_ptr<ILogger> newLogger);
    [[nodiscard]] static bool IsInitialized();

    /// The category's switch; off at start. Set by the console switch components.
    [[nodiscard]] bool IsEnabled() const { return isEnabled_; }
    void SetEnabled(bool enabled) { isEnabled_ = enabled; }

    /// The console's class name, unless a console chose another.
    [[nodiscard]] const std::string& GetTag() const { return tag_; }

    /// What `Log` does, present in every build: with a logger installed and the console enabled,
    /// hands the message on, tagged unless the tag is empty; otherwise nothing.
    void Write(std::string_view message) const;

#ifdef VANTOREL_ENABLE_LOG
    void Log(std::string_view message) const {
        Write(message);
    }
#endif

protected:
    explicit Console(std::string tag)
        : tag_(std::move(tag)) {
    }

private:
    std::string tag_;
    bool isEnabled_ = false;
};

/// The console of category `T`, which derives from `ConsoleOf<T>` and names itself in
/// `static constexpr std::string_view className`.
template <class T>
class ConsoleOf : public Console {
public:
    /// Created on first use and kept for the life of the program.
    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    ConsoleOf()
        : Console(std::string(T::className)) {}
};

} // namespace Vantorel::Common

/// Logs `message` on the console `ConsoleType` in builds that define VANTOREL_ENABLE_LOG. In other
/// builds the message is still compiled, so it cannot rot, but never evaluated.
#ifdef VANTOREL_ENABLE_LOG
#define VANTOREL_CONSOLE_LOG(ConsoleType, message) (ConsoleType::Instance().Log(message))
#else
#define VANTOREL_CONSOLE_LOG(ConsoleType, message)                                                           \
    do {                                                                                                     \
        if constexpr (false) {                                                                               \
            static_cast<void>(ConsoleType::Instance());                                                      \
            static_cast<void>(message);                                                                      \
        }                                                                                                    \
    } while (false)
#endif
