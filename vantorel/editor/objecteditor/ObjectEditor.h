#pragma once

#include "vantorel/common/attributes/Attributes.h"
#include "vantorel/common/models/GenericModel.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/reflection/Field.h"
#include "vantorel/platform/reflection/Value.h"
#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/platform/toolkit/Element.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Vantorel::Cognara::UI {

class CognaraView;
class GenericField;

/// The non-template part of ObjectEditorView: one control per public field of a generic model's
/// runtime object, built into a host element, grouped and shown or hidden by the fields' attributes.
///
/// Every change of a control is written into the running object at once; a commit stores the value
/// in the model as well, under one undo record made through the recorder.
class ObjectEditor {
public:
    /// Runs `action` as one undo step named `name`.
    using Recorder = std::function<void(const std::string& name, const std::function<void()>& action)>;

    /// `host` is the element the controls go into; it outlives this editor (it owns it).
    ObjectEditor(Platform::Toolkit::Element& host, Recorder recorder);
    ~ObjectEditor();
    ObjectEditor(const ObjectEditor&) = delete;
    ObjectEditor& operator=(const ObjectEditor&) = delete;

    /// Throws the controls away and builds them anew for `model`, in the order of its public fields
    /// (base classes first); the controls belong to `rootView`. Fields without control for their type,
    /// and fields hidden by their conditions, are left out.
    void Build(Common::GenericModel& model, CognaraView* rootView);
    /// Removes every control and group.
    void Reset();

    /// Raised after a control's new value was written into the running object.
    [[nodiscard]] Platform::Event<GenericField&>& FieldValueChanged() { return fieldValueChanged_; }

    /// Whether the field is shown for the model's running object as it stands: a ShowIf or HideIf
    /// condition that names a field the runtime class lacks hides it.
    [[nodiscard]] bool GetVisible(const Platform::Field& field, Common::GenericModel& model);
    /// The group box or foldout the field belongs in, made (and added to the host) on its first field.
    [[nodiscard]] Platform::Toolkit::Foldout* TryGetFoldout(const Platform::Field& field);
    [[nodiscard]] Platform::Toolkit::GroupBox* TryGetBoxGroup(const Platform::Field& field);

    /// The names of the fields that the shown conditions read; a change of one builds anew.
    [[nodiscard]] const std::set<std::string, std::less<>>& GetShowIfFieldNames() const {
        return showIfFieldNames_;
    }

private:
    class RuntimeFieldSource;

    [[nodiscard]] bool GetVisibleShowIf(const Common::Attributes::ShowIfAttribute& attribute,
                                        Common::GenericModel& model);
    [[nodiscard]] bool GetVisibleHideIf(const Common::Attributes::HideIfAttribute& attribute,
                                        Common::GenericModel& model);
    /// The named field's value in the running object; empty, and nothing remembered, when the runtime
    /// class has no such field.
    [[nodiscard]] Platform::Value ReadCondition(const std::string& fieldName, Common::GenericModel& model);

    void AddControl(const Platform::Field& field, Common::GenericModel& model, CognaraView* rootView);
    void Place(const Platform::Field& field, std::unique_ptr<GenericField> control);
    void OnControlValueChanged(GenericField& control, const std::string& fieldName);
    void Commit(const std::string& fieldName, const Platform::Value& value);

    Platform::Toolkit::Element& host_;
    Recorder recorder_;
    Platform::Handle<Common::GenericModel> model_;
    std::unique_ptr<RuntimeFieldSource> source_;
    std::set<std::string, std::less<>> showIfFieldNames_;
    std::map<std::string, Platform::Handle<Platform::Toolkit::Foldout>, std::less<>> foldoutGroups_;
    std::map<std::string, Platform::Handle<Platform::Toolkit::GroupBox>, std::less<>> boxGroups_;
    std::vector<Platform::Subscription> controlChanged_;
    Platform::Event<GenericField&> fieldValueChanged_;
};

} // namespace Vantorel::Cognara::UI
