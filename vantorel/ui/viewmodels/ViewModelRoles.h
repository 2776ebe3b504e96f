#pragma once

#include "vantorel/common/ui/ViewModelRoles.h"
#include "vantorel/platform/reflection/Value.h"

#include <string>

namespace Vantorel::Common::UI {

/// A view model whose item has a name that cells show and rename.
class INameViewModel : public virtual IViewModel {
public:
    [[nodiscard]] virtual const std::string& GetName() const = 0;
    virtual void SetName(const std::string& name) = 0;
};

/// A view model that shows the name of its item's type.
class ITypeNameViewModel {
public:
    virtual ~ITypeNameViewModel() = default;
    [[nodiscard]] virtual std::string GetTypeName() const = 0;
};

/// A view model of a value whose type is known only at run time (a blackboard variable's value).
class IValueViewModel : public virtual IViewModel {
public:
    [[nodiscard]] virtual Platform::Value GetValueObject() const = 0;
    virtual void SetValueObject(const Platform::Value& value) = 0;
    /// Null when there is no value to show.
    [[nodiscard]] virtual const Platform::Type* GetValueType() const = 0;
};

} // namespace Vantorel::Common::UI
