#pragma once

#include "vantorel/common/blackboard/Blackboard.h"
#include "vantorel/common/models/GenericModel.h"
#include "vantorel/common/models/Model.h"
#include "vantorel/common/models/ModelRoles.h"
#include "vantorel/decision/models/GenericModel.h"
#include "vantorel/platform/reflection/Type.h"

#include <concepts>
#include <memory>

namespace Vantorel::Cognara::UI {

/// Makes the generic models that the editor's lists add: bound to their runtime class, and with
/// their variable references bound to the intelligence's blackboard.
class GenericModelFactory {
public:
    GenericModelFactory() = delete;

    /// A new model bound to `runtimeType` (left unbound when the type does not fit the model), its
    /// variable references bound to `blackboard` when one is given.
    template <class TModel>
    [[nodiscard]] static std::shared_ptr<TModel> Create(const Platform::Type* runtimeType,
                                                        Common::Blackboard* blackboard) {
        static_assert(std::derived_from<TModel, Common::GenericModel> &&
                          std::derived_from<TModel, IGenericModel>,
                      "the factory makes the decision engine's generic models");
        auto model = std::make_shared<TModel>();
        model->Init(runtimeType);
        if (blackboard != nullptr) {
            model->SetVariableReference(blackboard);
        }
        return model;
    }

    /// As Create, with a new identifier: 32 lowercase hexadecimal digits grouped 8-4-4-4-12.
    template <class TModel>
    [[nodiscard]] static std::shared_ptr<TModel> CreateWithId(const Platform::Type* runtimeType,
                                                              Common::Blackboard* blackboard) {
        static_assert(std::derived_from<TModel, Common::IModelWithId>, "the model has an identifier");
        auto model = Create<TModel>(runtimeType, blackboard);
        model->SetId(Common::NewGuid());
        return model;
    }
};

} // namespace Vantorel::Cognara::UI
