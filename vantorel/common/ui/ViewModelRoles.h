#pragma once

#include "vantorel/common/models/ModelRoles.h"
#include "vantorel/platform/core/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Vantorel::Common {

/// A view model wraps one authoring model and exposes it to views. Declared here, beside the models,
/// so that models and assets may refer to it; the view framework implements it.
class IViewModel {
public:
    virtual ~IViewModel() = default;
    /// A random identifier made at construction, in the 36-character hyphenated form; never changes.
    [[nodiscard]] virtual const std::string& GetId() const = 0;
    /// The wrapped model, or null.
    [[nodiscard]] virtual IModel* GetModelObject() const = 0;
    /// Sets the model to none, with the hooks and ModelChanged.
    virtual void ClearModel() = 0;
    /// Raised after the model was replaced, with the new model or null.
    [[nodiscard]] virtual Platform::Event<IModel*>& ModelChanged() = 0;
};

template <class TModel>
class IViewModelOf : public virtual IViewModel {
public:
    [[nodiscard]] virtual const std::shared_ptr<TModel>& GetModel() const = 0;
    virtual void SetModel(std::shared_ptr<TModel> model) = 0;
    /// Once: stores the model, then runs the view model's set-up. Nothing for null or a second call.
    virtual void Init(std::shared_ptr<TModel> model) = 0;
    virtual void Deinit() = 0;
};

/// The services a view-model tree reaches through its root: the asset's flags and its undo record.
class IRootViewModelComponent : public virtual IViewModel {
public:
    [[nodiscard]] virtual std::int32_t GetDataVersion() const = 0;
    [[nodiscard]] virtual bool IsEditorOpening() const = 0;
    [[nodiscard]] virtual bool IsRuntime() const = 0;
    /// Runs `action` as one undoable change named `name`, before returning; without an asset (or a
    /// root) the action does not run.
    virtual void Record(const std::string& name, const std::function<void()>& action, bool save = false) = 0;
};

class IRootViewModel : public virtual IRootViewModelComponent {
public:
    [[nodiscard]] virtual bool IsRuntimeEditorOpening() const = 0;
    [[nodiscard]] virtual std::int32_t GetEditorOpeningCount() const = 0;
};

template <class TAsset>
class IRootViewModelOf : public virtual IRootViewModel {
public:
    /// Once per root view model: keeps the asset (not owned) and initialises with its model.
    virtual void Init(TAsset* asset) = 0;
};

/// A view model of a tree that forwards the root's services to its root.
class IRootViewModelMember : public virtual IRootViewModelComponent {};

template <class TRootViewModel>
class IRootViewModelMemberOf : public virtual IRootViewModelMember {
public:
    /// Null without a root; also once the root is gone.
    [[nodiscard]] virtual TRootViewModel* GetRootViewModel() const = 0;
    virtual void SetRootViewModel(TRootViewModel* rootViewModel) = 0;
};

} // namespace Vantorel::Common
