#pragma once

#include "vantorel/common/models/ModelRoles.h"
#include "vantorel/common/ui/ViewModelRoles.h"
#include "vantorel/ui/viewmodels/ViewModelBase.h"

#include <concepts>
#include <memory>
#include <utility>

namespace Vantorel::Common::UI {

/// A view model of one `TModel`, which it shares with the model's other holders and never frees.
///
/// Subclasses subscribe to their model in OnRegisterModelEvents and let go in
/// OnUnregisterModelEvents; the base calls the pair symmetrically around every replacement.
template <class TModel>
class ViewModel : public ViewModelBase, public virtual IViewModelOf<TModel> {
public:
    using ModelPtr = std::shared_ptr<TModel>;

    [[nodiscard]] const ModelPtr& GetModel() const final { return model_; }
    [[nodiscard]] IModel* GetModelObject() const final { return model_.get(); }

    /// Nothing for the model already held. Otherwise, in this order: OnUnregisterModelEvents(old)
    /// when there was one, store, OnRegisterModelEvents(new) when not null, OnModelChanged(new) (also
    /// for null), ModelChanged. Works initialised or not; the initialised flag never changes here.
    void SetModel(ModelPtr model) final {
        if (model == model_) {
            return;
        }
        if (const ModelPtr old = model_) {
            OnUnregisterModelEvents(old);
        }
        model_ = std::move(model);
        // A local copy: a hook may replace the model again while it runs.
        const ModelPtr current = model_;
        if (current) {
            OnRegisterModelEvents(current);
        }
        OnModelChanged(current);
        RaiseModelChanged(current.get());
    }

    void ClearModel() final { SetModel(nullptr); }

    /// Once, for a model that is not null: store it (no OnModelChanged, no ModelChanged), OnInit,
    /// OnRegisterModelEvents, then mark initialised.
    void Init(ModelPtr model) final {
        if (!model || IsInitialized()) {
            return;
        }
        model_ = model;
        OnInit(model);
        OnRegisterModelEvents(model);
        SetInitialized(true);
    }

    /// When initialised: OnUnregisterModelEvents while a model is held, OnDeinit, drop the model (no
    /// ModelChanged), mark not initialised.
    void Deinit() final {
        if (!IsInitialized()) {
            return;
        }
        if (const ModelPtr current = model_) {
            OnUnregisterModelEvents(current);
        }
        OnDeinit();
        model_.reset();
        SetInitialized(false);
    }

protected:
    ViewModel() {
        static_assert(std::derived_from<TModel, IModel>, "a view model wraps a model with the IModel role");
    }

    virtual void OnDeinit() {}
    virtual void OnInit(const ModelPtr& /*model*/) {}
    /// After a replacement through SetModel; `newModel` may be null.
    virtual void OnModelChanged(const ModelPtr& /*newModel*/) {}
    virtual void OnRegisterModelEvents(const ModelPtr& /*model*/) {}
    virtual void OnUnregisterModelEvents(const ModelPtr& /*model*/) {}

private:
    ModelPtr model_;
};

} // namespace Vantorel::Common::UI
