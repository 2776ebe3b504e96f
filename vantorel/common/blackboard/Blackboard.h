#pragma once

#include "vantorel/common/containers/ItemContainer.h"
#include "vantorel/common/models/ModelRoles.h"

#include <memory>
#include <string_view>

namespace Vantorel::Common {

class Variable;

/// The named, typed memory of one intelligence: its variables in the order of adding, found by exact
/// name. Its authoring side is `BlackboardModel`, which shares the variable objects with it.
class Blackboard : public ItemValueContainer<Variable>, public IRuntimeObject {
public:
    Blackboard() = default;
    ~Blackboard() override;

    /// The variable of that name when it is a `T` (a `Variable` class), else null.
    template <class T>
    [[nodiscard]] T* GetVariable(std::string_view name) const {
        return GetItem<T>(name);
    }
    /// The same lookup; true exactly when it found a `T`.
    template <class T>
    bool TryGetVariable(std::string_view name, std::shared_ptr<T>& variable) const {
        return TryGetItem<T>(name, variable);
    }
};

} // namespace Vantorel::Common
