#include "vantorel/ui/listviews/ListViewCustomBinding.h"

#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/Element.h"
#include "vantorel/platform/toolkit/ListControls.h"

#include <string>

namespace Vantorel::Common::UI {

using Platform::Toolkit::BaseListControl;
using Platform::Toolkit::BindingContext;
using Platform::Toolkit::BindingResult;
using Platform::Toolkit::IItemsList;
using Platform::Toolkit::IPropertySource;

namespace {

BaseListControl* AsListControl(const BindingContext& context) {
    return dynamic_cast<BaseListControl*>(context.targetElement);
}

// The list at `path` of the source; null when the source, the property or the list is missing.
IItemsList* ReadItemsList(Platform::Object* dataSource, const Platform::Toolkit::PropertyPath& path) {
    const auto* source = dynamic_cast<const IPropertySource*>(dataSource);
    if (source == nullptr) {
        return nullptr;
    }
    return Platform::Toolkit::ReadPath(*source, path).TryGet<IItemsList>();
}

} // namespace

void ListViewCustomBinding::OnActivated(const BindingContext& context) {
    if (const BaseListControl* control = AsListControl(context)) {
        cachedCount_[control] = -1;
    }
}

void ListViewCustomBinding::OnDeactivated(const BindingContext& context) {
    if (const BaseListControl* control = AsListControl(context)) {
        cachedCount_.erase(control);
    }
}

BindingResult ListViewCustomBinding::Update(const BindingContext& context) {
    BaseListControl* control = AsListControl(context);
    if (control == nullptr) {
        return BindingResult::Failure(std::string(NotAListMessage));
    }
    IItemsList* items = ReadItemsList(context.dataSource, ResolvePath(context));
    // The control's handlers run inside SetItemsSource and may let the list go.
    const Platform::Handle<IItemsList> held(items);
    control->SetItemsSource(items);
    const auto count = held ? static_cast<std::int32_t>(held->GetCount()) : -1;
    auto cached = cachedCount_.find(control);
    if (cached == cachedCount_.end() || cached->second == count) {
        return BindingResult::Failure({});
    }
    const bool grew = cached->second < count;
    // Stored first: making rows runs the cells' code, which may replace this very binding.
    cached->second = count;
    if (grew) {
        control->RefreshItems();
    } else {
        control->Rebuild();
    }
    return BindingResult::Success();
}

Platform::Toolkit::PropertyPath ListViewCustomBinding::ResolvePath(const BindingContext& context) const {
    return context.dataSourcePath.Append(dataSourcePath_);
}

} // namespace Vantorel::Common::UI
