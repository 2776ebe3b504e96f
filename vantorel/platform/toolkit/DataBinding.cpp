#include "vantorel/platform/toolkit/DataBinding.h"

#include "vantorel/platform/reflection/Field.h"
#include "vantorel/platform/reflection/Type.h"
#include "vantorel/platform/toolkit/Element.h"

#include <span>
#include <stdexcept>
#include <string>
#include <utility>

namespace Vantorel::Platform::Toolkit {

// Paths.

PropertyPath::PropertyPath(std::string_view path) {
    while (!path.empty()) {
        std::size_t dot = path.find('.');
        std::string_view part = path.substr(0, dot);
        if (!part.empty()) {
            parts_.emplace_back(part);
        }
        if (dot == std::string_view::npos) {
            break;
        }
        path.remove_prefix(dot + 1);
    }
}

std::string PropertyPath::ToString() const {
    std::string text;
    for (const std::string& part : parts_) {
        if (!text.empty()) {
            text += '.';
        }
        text += part;
    }
    return text;
}

PropertyPath PropertyPath::Append(const PropertyPath& other) const {
    PropertyPath joined = *this;
    joined.parts_.insert(joined.parts_.end(), other.parts_.begin(), other.parts_.end());
    return joined;
}

// Reading and writing along a path.

namespace {

using Parts = std::span<const std::string>;

// The field `name` of the value in `owner`, or null. An object owner is looked up by its dynamic type.
const Field* FindFieldOf(const Value& owner, const std::string& name) {
    return owner.IsEmpty() ? nullptr : owner.GetType()->FindField(name);
}

// Writes `value` at `parts` inside `owner`, in place: an object is written directly, a value type
// inside `owner`'s own box (which the caller made a copy of).
bool WriteInto(const Value& owner, Parts parts, const Value& value) {
    const Field* field = FindFieldOf(owner, parts.front());
    if (field == nullptr) {
        return false;
    }
    try {
        if (parts.size() == 1) {
            field->SetValue(owner.Data(), value);
            return true;
        }
        // A struct field comes back as a copy: write into it, then store it back into its owner.
        // An object field comes back as the object itself, written in place.
        Value inner = field->GetValue(owner.Data());
        if (!WriteInto(inner, parts.subspan(1), value)) {
            return false;
        }
        if (inner.GetObject() == nullptr) {
            field->SetValue(owner.Data(), inner);
        }
        return true;
    } catch (const std::invalid_argument&) {
        return false; // the value's type does not fit the field
    }
}

} // namespace

Value ReadPath(const IPropertySource& source, const PropertyPath& path) {
    const std::vector<std::string>& parts = path.GetParts();
    if (parts.empty()) {
        return {};
    }
    Value value = source.GetProperty(parts.front());
    for (std::size_t index = 1; index < parts.size() && !value.IsEmpty(); ++index) {
        const Field* field = FindFieldOf(value, parts[index]);
        value = field != nullptr ? field->GetValue(value.Data()) : Value();
    }
    return value;
}

bool WritePath(IPropertySource& source, const PropertyPath& path, const Value& value) {
    const std::vector<std::string>& parts = path.GetParts();
    if (parts.empty()) {
        return false;
    }
    if (parts.size() == 1) {
        return source.SetProperty(parts.front(), value);
    }
    Value owner = source.GetProperty(parts.front());
    if (owner.IsEmpty()) {
        return false;
    }
    if (owner.GetObject() != nullptr) {
        // An object is shared, not copied: its field changes where it lives.
        return WriteInto(owner, Parts(parts).subspan(1), value);
    }
    // Boxes are shared between copies of a Value: write into a copy of our own, never into the box the
    // source may still hold, then store the whole owner back through the source's setter.
    Value copy = owner.Clone();
    return WriteInto(copy, Parts(parts).subspan(1), value) && source.SetProperty(parts.front(), copy);
}

// Bindings.

void Binding::OnActivated(const BindingContext& /*context*/) {
}

void Binding::OnDeactivated(const BindingContext& /*context*/) {
}

bool Binding::IsDirty(const BindingContext& /*context*/) const {
    return true;
}

namespace {

// What a data binding reads from: its own source in place of the inherited one, with its own path
// alone; else the inherited source, under the paths of the element and its ancestors.
struct ResolvedSource {
    Object* source = nullptr;
    PropertyPath path;
};

ResolvedSource Resolve(const Handle<Object>& own, const PropertyPath& path, const BindingContext& context) {
    // A source of its own that is gone stays gone: the binding does not fall back on the inherited one.
    if (!(own == Handle<Object>())) {
        return {own.Get(), path};
    }
    return {context.dataSource, context.dataSourcePath.Append(path)};
}

} // namespace

DataBinding::DataBinding(std::string_view dataSourcePath, BindingMode mode, UpdateTrigger trigger)
    : path_(dataSourcePath)
    , mode_(mode) {
    SetUpdateTrigger(trigger);
}

void DataBinding::OnActivated(const BindingContext& context) {
    sourceNotified_ = true; // the first update refreshes the element
    hasSeenSource_ = false;
    Element* target = context.targetElement;
    if (target == nullptr || mode_ == BindingMode::ToTarget) {
        return;
    }
    targetChanged_ = target->BindablePropertyChanged().Subscribe(
        [this, element = Handle<Element>(target),
         id = std::string(context.bindingId)](std::string_view name) {
            // The binding's own write to the element is not the user's change: it never goes back.
            if (name == id && !writingTarget_ && element) {
                WriteToSource(element->GetBindingContext(id));
            }
        });
}

void DataBinding::OnDeactivated(const BindingContext& /*context*/) {
    targetChanged_.Reset();
    Watch(nullptr);
    sourceNotified_ = true;
    hasSeenSource_ = false;
}

void DataBinding::Watch(Object* source) {
    if (watched_.Get() == source && source != nullptr) {
        return;
    }
    sourceChanged_.Reset();
    watched_ = Handle<Object>(source);
    if (auto* notifying = dynamic_cast<INotifyBindablePropertyChanged*>(source)) {
        sourceChanged_ = notifying->PropertyChanged().Subscribe(
            [this](Object&, const BindablePropertyChangedEventArgs& args) {
                if (args.propertyName.empty() || watchedProperty_.empty() ||
                    args.propertyName == watchedProperty_) {
                    sourceNotified_ = true;
                }
            });
    }
}

bool DataBinding::IsDirty(const BindingContext& context) const {
    const ResolvedSource resolved = Resolve(dataSource_, path_, context);
    // A watched source that is gone is a change too: the update says there is none now.
    const bool watchedGone = !(watched_ == Handle<Object>()) && !watched_;
    if (sourceNotified_ || watchedGone || resolved.source != watched_.Get()) {
        return true;
    }
    if (resolved.source == nullptr) {
        return false;
    }
    if (const auto* hashed = dynamic_cast<const IDataSourceViewHashProvider*>(resolved.source)) {
        return !hasSeenSource_ || hashed->GetViewHashCode() != lastViewHash_;
    }
    return false;
}

BindingResult DataBinding::Update(const BindingContext& context) {
    const ResolvedSource resolved = Resolve(dataSource_, path_, context);
    watchedProperty_ = resolved.path.IsEmpty() ? std::string() : resolved.path.GetParts().front();
    Watch(resolved.source);
    sourceNotified_ = false;
    if (resolved.source == nullptr) {
        hasSeenSource_ = false;
        return BindingResult::Failure("no data source");
    }
    if (const auto* hashed = dynamic_cast<const IDataSourceViewHashProvider*>(resolved.source)) {
        lastViewHash_ = hashed->GetViewHashCode();
    }
    hasSeenSource_ = true;
    if (mode_ == BindingMode::ToSource) {
        return BindingResult::Success();
    }
    const auto* properties = dynamic_cast<const IPropertySource*>(resolved.source);
    if (properties == nullptr) {
        return BindingResult::Failure("the data source has no properties");
    }
    Element* target = context.targetElement;
    if (target == nullptr) {
        return BindingResult::Failure("no target element");
    }
    Value value = ReadPath(*properties, resolved.path);
    if (value.IsEmpty()) {
        return BindingResult::Failure("no value at '" + resolved.path.ToString() + "'");
    }
    if (value.Equals(target->GetProperty(context.bindingId))) {
        return BindingResult::Success();
    }
    // The notifying setter, so the element's change handlers run; the guard keeps the change from
    // being written back. The binding outlives this call even when a handler clears it (deliveries
    // keep dropped bindings until they are over).
    writingTarget_ = true;
    const bool written = target->SetProperty(context.bindingId, value);
    writingTarget_ = false;
    if (!written) {
        return BindingResult::Failure("'" + std::string(context.bindingId) + "' does not take " +
                                      value.GetType()->GetFullName());
    }
    return BindingResult::Success();
}

void DataBinding::WriteToSource(const BindingContext& context) {
    if (mode_ == BindingMode::ToTarget || context.targetElement == nullptr) {
        return;
    }
    const ResolvedSource resolved = Resolve(dataSource_, path_, context);
    auto* properties = dynamic_cast<IPropertySource*>(resolved.source);
    if (properties == nullptr) {
        return;
    }
    const bool written =
        WritePath(*properties, resolved.path, context.targetElement->GetProperty(context.bindingId));
    SetLastResult(written ? BindingResult::Success()
                          : BindingResult::Failure("cannot write '" + resolved.path.ToString() + "'"));
}

} // namespace Vantorel::Platform::Toolkit
