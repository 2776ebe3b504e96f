#pragma once

#include "vantorel/common/ui/ViewRoles.h"
#include "vantorel/platform/reflection/Type.h"
#include "vantorel/ui/fields/CustomField.h"
#include "vantorel/ui/fields/ValueField.h"
#include "vantorel/ui/views/RootViewReference.h"

#include <memory>
#include <string>
#include <utility>

namespace Vantorel::Common::UI {

/// A value field that belongs to a root view: it knows whether the data shown is a running copy and
/// whether it is in the in-game editor. Built in two phases, as every value field.
template <class TRootView>
class RootViewValueField : public ValueField, public virtual IRootViewMemberOf<TRootView> {
public:
    RootViewValueField(const Platform::Type* valueType, bool isDelayed, std::string label)
        : ValueField(valueType, isDelayed, std::move(label)) {}

    [[nodiscard]] TRootView* GetRootView() const override { return rootView_.Get(); }
    /// Nothing for the root view held already; otherwise OnRootViewChanged.
    void SetRootView(TRootView* rootView) override {
        if (rootView_.Set(rootView)) {
            OnRootViewChanged(rootView);
        }
    }
    /// The root view's flags; false without one.
    [[nodiscard]] bool IsRuntime() const override { return rootView_.IsRuntime(); }
    [[nodiscard]] bool IsRuntimeUI() const override { return rootView_.IsRuntimeUI(); }

protected:
    virtual void OnRootViewChanged(TRootView* /*rootView*/) {}

private:
    RootViewReference<TRootView> rootView_;
};

/// A custom field that belongs to a root view (see RootViewValueField). Built in two phases, as every
/// custom field.
template <class TValueType, class TRootView>
class RootViewMemberField : public CustomField<TValueType>, public virtual IRootViewMemberOf<TRootView> {
public:
    [[nodiscard]] TRootView* GetRootView() const override { return rootView_.Get(); }
    /// Nothing for the root view held already; otherwise OnRootViewChanged.
    void SetRootView(TRootView* rootView) override {
        if (rootView_.Set(rootView)) {
            OnRootViewChanged(rootView);
        }
    }
    /// The root view's flags; false without one.
    [[nodiscard]] bool IsRuntime() const override { return rootView_.IsRuntime(); }
    [[nodiscard]] bool IsRuntimeUI() const override { return rootView_.IsRuntimeUI(); }

protected:
    RootViewMemberField(std::string label, std::string visualAssetPath)
        : CustomField<TValueType>(std::move(label), std::move(visualAssetPath)) {}
    RootViewMemberField(std::string label, std::unique_ptr<Platform::Toolkit::Element> input,
                        std::string visualAssetPath)
        : CustomField<TValueType>(std::move(label), std::move(input), std::move(visualAssetPath)) {}

    virtual void OnRootViewChanged(TRootView* /*rootView*/) {}

private:
    RootViewReference<TRootView> rootView_;
};

} // namespace Vantorel::Common::UI
