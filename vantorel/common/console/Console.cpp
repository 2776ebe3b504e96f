#include "vantorel/common/console/Console.h"

namespace Vantorel::Common {
namespace {

// One logger for the whole program; owned here from `Init` to the end.
struct SharedLogger {
    std::unique_ptr<ILogger> logger;
    bool isInitialized = false;
};

SharedLogger& Shared() {
    static SharedLogger shared;
    return shared;
}

} // namespace

void Console::Init(std::unique_ptr<ILogger> newLogger) {
    Shared().logger = std::move(newLogger);
    Shared().isInitialized = true;
}

bool Console::IsInitialized() {
    return Shared().isInitialized;
}

void Console::Write(std::string_view message) const {
    const SharedLogger& shared = Shared();
    if (!shared.isInitialized || !shared.logger || !isEnabled_) {
        return;
    }
    if (tag_.empty()) {
        shared.logger->Log(message);
    } else {
        shared.logger->Log(tag_, message);
    }
}

} // namespace Vantorel::Common
