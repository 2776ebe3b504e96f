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
class RootViewValueField : public WithRootView<ValueField, TRootView> {
public:
    RootViewValueField(const Platform::Type* valueType, bool isDelayed, std::string label)
        : WithRootView<ValueField, TRootView>(valueType, isDelayed, std::move(label)) {}
};

/// A custom field that belongs to a root view (see RootViewValueField). Built in two phases, as every
/// custom field.
template <class TValueType, class TRootView>
class RootViewMemberField : public WithRootView<CustomField<TValueType>, TRootView> {
protected:
    RootViewMemberField(std::string label, std::string visualAssetPath)
        : WithRootView<CustomField<TValueType>, TRootView>(std::move(label), std::move(visualAssetPath)) {}
    RootViewMemberField(std::string label, std::unique_ptr<Platform::Toolkit::Element> input,
                        std::string visualAssetPath)
        : WithRootView<CustomField<TValueType>, TRootView>(std::move(label), std::move(input),
                                                           std::move(visualAssetPath)) {}
};

} // namespace Vantorel::Common::UI
