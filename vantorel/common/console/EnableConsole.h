#pragma once

#include "vantorel/common/console/CommonConsole.h"
#include "vantorel/common/console/EntityConsole.h"
#include "vantorel/common/console/WorldConsole.h"
#include "vantorel/platform/reflection/TypeRegistry.h"
#include "vantorel/platform/scene/Component.h"

namespace Vantorel::Common {

/// A scene component with which a designer switches one console category on or off while editing a
/// scene; the wanted state is the component's stored setting `isEnabled`.
class EnableConsole : public Platform::Component {
public:
    /// Installs the engine logger for all consoles unless a logger is installed already.
    static void Init();
};

template <class TConsole>
class EnableConsoleOf : public EnableConsole {
public:
    [[nodiscard]] bool GetIsEnabled() const { return isEnabled; }

    bool isEnabled = false; // stored setting

protected:
    /// The host's editor validated the settings: the category follows the switch.
    void OnValidate() override {
        if (instance_ == nullptr) {
            instance_ = &TConsole::Instance();
        }
        instance_->SetEnabled(isEnabled);
    }

private:
    TConsole* instance_ = nullptr;
};

class EnableCommonConsole final : public EnableConsoleOf<CommonConsole> {};
class EnableEntityConsole final : public EnableConsoleOf<EntityConsole> {};
class EnableWorldConsole final : public EnableConsoleOf<WorldConsole> {};

/// Registers a switch component of one console with its stored setting.
template <class TSwitch>
void RegisterConsoleSwitch(const char* name) {
    Platform::TypeRegistry::Instance().Class<TSwitch, EnableConsole>(name).Setting("isEnabled",
                                                                                   &TSwitch::isEnabled);
}

} // namespace Vantorel::Common
