#pragma once

#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/reflection/Value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Platform::Toolkit {

class Element;

/// Something whose properties bindings read and write by name. Elements are property sources of their
/// own bindable properties ("value", "text"); view models list theirs.
class IPropertySource {
public:
    virtual ~IPropertySource() = default;
    /// The property's value, boxed; empty for an unknown property.
    [[nodiscard]] virtual Value GetProperty(std::string_view name) const = 0;
    /// Writes the property with its change notification. False for an unknown or read-only property
    /// or a value of another type.
    virtual bool SetProperty(std::string_view name, const Value& value) = 0;
};

struct BindablePropertyChangedEventArgs {
    /// The property that changed; empty: any of them may have.
    std::string propertyName;
};

/// A data source that says when a property changed. Bindings that refresh on source change follow it.
class INotifyBindablePropertyChanged {
public:
    virtual ~INotifyBindablePropertyChanged() = default;
    [[nodiscard]] virtual Event<Object&, const BindablePropertyChangedEventArgs&>& PropertyChanged() = 0;
};

/// A data source that says it changed by handing out a new number. Bindings refresh when the number
/// differs from the one they saw last.
class IDataSourceViewHashProvider {
public:
    virtual ~IDataSourceViewHashProvider() = default;
    [[nodiscard]] virtual std::int64_t GetViewHashCode() const = 0;
};

enum class BindingMode {
    TwoWay,   // source to the element on refresh, the element's changes back to the source
    ToSource, // the element's changes to the source only
    ToTarget, // source to the element only
};

enum class UpdateTrigger {
    OnSourceChanged, // when the source notifies or its view hash moves, and once after the binding is set
    EveryUpdate,     // at every update of the panel's bindings
};

/// A dotted path from a data source: "Items", "value.Slope". The first part is a property of the source,
/// the others reflected fields of the value before them.
class PropertyPath {
public:
    PropertyPath() = default;
    explicit PropertyPath(std::string_view path);

    [[nodiscard]] bool IsEmpty() const { return parts_.empty(); }
    [[nodiscard]] const std::vector<std::string>& GetParts() const { return parts_; }
    [[nodiscard]] std::string ToString() const;
    /// This path followed by `other`.
    [[nodiscard]] PropertyPath Append(const PropertyPath& other) const;

    friend bool operator==(const PropertyPath&, const PropertyPath&) = default;

private:
    std::vector<std::string> parts_;
};

/// Reads the value at `path` from `source`; empty when a part is missing.
[[nodiscard]] Value ReadPath(const IPropertySource& source, const PropertyPath& path);
/// Writes `value` at `path` of `source`: a field of a value type is written into a copy of its
/// owner, which is then stored back. False when a part is missing or the types do not fit.
bool WritePath(IPropertySource& source, const PropertyPath& path, const Value& value);

/// What a binding sees when it runs: the element it is set on, under which identifier, and the data
/// source and path resolved from that element and its ancestors.
struct BindingContext {
    Element* targetElement = nullptr;
    std::string_view bindingId;
    Object* dataSource = nullptr; // null when no element up the tree has one, or it is gone
    PropertyPath dataSourcePath;  // the paths of the element and its ancestors, joined
};

struct BindingResult {
    enum class Status { Success, Failure };
    Status status = Status::Success;
    std::string message;

    [[nodiscard]] static BindingResult Success() { return {}; }
    [[nodiscard]] static BindingResult Failure(std::string message) {
        return {Status::Failure, std::move(message)};
    }
};

/// A binding set on an element under an identifier (normally the element property it drives). The
/// panel updates the bindings of its elements once a frame, see Panel::UpdateBindings.
class Binding {
public:
    Binding() = default;
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;
    virtual ~Binding() = default;

    [[nodiscard]] UpdateTrigger GetUpdateTrigger() const { return updateTrigger_; }
    void SetUpdateTrigger(UpdateTrigger trigger) { updateTrigger_ = trigger; }

    /// The result of the last update; for tests and the drawing side's diagnostics.
    [[nodiscard]] const BindingResult& GetLastResult() const { return lastResult_; }

    // Run by the element and the panel.
    virtual void OnActivated(const BindingContext& context);
    virtual void OnDeactivated(const BindingContext& context);
    virtual BindingResult Update(const BindingContext& context) = 0;
    /// Whether the next update must run for a binding that refreshes on source change.
    [[nodiscard]] virtual bool IsDirty(const BindingContext& context) const;
    void SetLastResult(BindingResult result) { lastResult_ = std::move(result); }

private:
    UpdateTrigger updateTrigger_ = UpdateTrigger::OnSourceChanged;
    BindingResult lastResult_;
};

/// Binds one property of its element to a path of the data source. Towards the element it writes
/// through the element's notifying setter, so handlers of the element's changes run; that write is
/// never sent back to the source. Towards the source it writes as soon as the element's property
/// changes, before the change handlers of later subscribers run.
class DataBinding final : public Binding {
public:
    DataBinding() = default;
    DataBinding(std::string_view dataSourcePath, BindingMode mode,
                UpdateTrigger trigger = UpdateTrigger::OnSourceChanged);

    [[nodiscard]] BindingMode GetBindingMode() const { return mode_; }
    void SetBindingMode(BindingMode mode) { mode_ = mode; }
    [[nodiscard]] const PropertyPath& GetDataSourcePath() const { return path_; }
    void SetDataSourcePath(PropertyPath path) { path_ = std::move(path); }
    /// A data source of its own, in place of the inherited one. Not owned.
    void SetDataSource(Object* dataSource) { dataSource_ = Handle<Object>(dataSource); }
    [[nodiscard]] Object* GetDataSource() const { return dataSource_.Get(); }

    void OnActivated(const BindingContext& context) override;
    void OnDeactivated(const BindingContext& context) override;
    BindingResult Update(const BindingContext& context) override;
    [[nodiscard]] bool IsDirty(const BindingContext& context) const override;

private:
    void Watch(Object* source);
    void WriteToSource(const BindingContext& context);

    PropertyPath path_;
    BindingMode mode_ = BindingMode::TwoWay;
    Handle<Object> dataSource_;
    Handle<Object> watched_;      // the source whose notifications we follow
    std::string watchedProperty_; // the source property the path starts with; empty: the source itself
    Subscription sourceChanged_;
    Subscription targetChanged_;
    std::int64_t lastViewHash_ = 0;
    bool hasSeenSource_ = false;
    bool sourceNotified_ = true;
    bool writingTarget_ = false;
};

/// A binding whose update is the subclass's code. It runs at every update, whatever its trigger.
class CustomBinding : public Binding {
public:
    CustomBinding() { SetUpdateTrigger(UpdateTrigger::EveryUpdate); }
};

/// A binding that names the data source it reads, in place of the element's inherited one.
class IDataSourceProvider {
public:
    virtual ~IDataSourceProvider() = default;
    /// Null: the element's inherited source.
    [[nodiscard]] virtual Object* GetProvidedDataSource() const = 0;
    [[nodiscard]] virtual const PropertyPath& GetProvidedDataSourcePath() const = 0;
};

} // namespace Vantorel::Platform::Toolkit
