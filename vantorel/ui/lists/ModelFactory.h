#pragma once

#include "vantorel/platform/core/Object.h"
#include "vantorel/platform/reflection/Type.h"
#include "vantorel/platform/reflection/TypeOf.h"

#include <memory>

namespace Vantorel::Common::UI {

/// Makes models of a type chosen at run time.
template <class TModel>
class ModelFactory {
public:
    ModelFactory() = delete;

    /// A new instance of `type` (null: `TModel` itself) made by its registered parameterless
    /// constructor; null when the type cannot be made or is not a `TModel`.
    [[nodiscard]] static std::shared_ptr<TModel> Create(const Platform::Type* type = nullptr) {
        const Platform::Type& made = type != nullptr ? *type : Platform::TypeOf<TModel>();
        return std::dynamic_pointer_cast<TModel>(made.CreateObject());
    }
};

} // namespace Vantorel::Common::UI
