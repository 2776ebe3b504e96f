/*
 * Builds one control for each visible public field of a model's runtime object and carries edits
 * back. A changed control writes the running object at once, while the stored model value is
 * written by Commit through the recorder when the input is applied. Visibility conditions are read
 * during Build, which notes the fields they depend on; changing such a field commits it and builds
 * everything anew. Controls, subscriptions and groups therefore last only until the next Reset.
 */
#include "vantorel/editor/objecteditor/ObjectEditor.h"

#include "vantorel/common/blackboard/VariableReference.h"
#include "vantorel/editor/objecteditor/GenericField.h"
#include "vantorel/editor/root/CognaraView.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/ui/views/BaseView.h"

namespace Vantorel::Cognara::UI {

using Common::GenericModel;
using Common::Attributes::BoxGroupAttribute;
using Common::Attributes::FoldoutGroupAttribute;
using Common::Attributes::HideIfAttribute;
using Common::Attributes::ShowIfAttribute;
using Platform::Field;
using Platform::Value;
using Platform::Toolkit::Element;
using Platform::Toolkit::Foldout;
using Platform::Toolkit::GroupBox;

/// The running object's fields as bindable properties, read through the model: the controls' data
/// source.
class ObjectEditor::RuntimeFieldSource final : public Platform::Object,
                                               public Platform::Toolkit::IPropertySource {
public:
    explicit RuntimeFieldSource(GenericModel& model)
        : model_(&model) {}

    // Gives an empty value once the model is gone, since the handle does not keep it alive.
    [[nodiscard]] Value GetProperty(std::string_view name) const override {
        GenericModel* model = model_.Get();
        return model != nullptr ? model->GetValueRuntime(name) : Value();
    }
    // The controls write through the editor, never through their bindings.
    bool SetProperty(std::string_view /*name*/, const Value& /*value*/) override { return false; }

private:
    Platform::Handle<GenericModel> model_;
};

ObjectEditor::ObjectEditor(Element& host, Recorder recorder)
    : host_(host)
    , recorder_(std::move(recorder)) {
}

ObjectEditor::~ObjectEditor() = default;

// The subscriptions go first, because their handlers hold plain pointers to the controls that the
// next line destroys. The group maps are emptied as well, so the next build makes its groups
// again.
void ObjectEditor::Reset() {
    controlChanged_.clear();
    host_.Clear();
    showIfFieldNames_.clear();
    foldoutGroups_.clear();
    boxGroups_.clear();
}

void ObjectEditor::Build(GenericModel& model, CognaraView* rootView) {
    Reset();
    model_ = &model;
    static_cast<void>(model.GetRuntimeObject()); // made on first use
    // Replaced only after Reset has removed the controls bound to the previous source.
    source_ = std::make_unique<RuntimeFieldSource>(model);
    // Controls follow the order of the fields, and a group stands where its first shown field
    // falls.
    for (const Field* field : model.GetPublicFieldInfos()) {
        if (GetVisible(*field, model)) {
            AddControl(*field, model, rootView);
        }
    }
}

void ObjectEditor::AddControl(const Field& field, GenericModel& model, CognaraView* rootView) {
    auto control = Common::UI::CreateView<GenericField>(&field.GetFieldType(), false, field.GetName());
    if (!control->IsValid()) {
        return;
    }
    control->SetRootView(rootView);
    // The value is set before the handlers are subscribed, so filling in the control is not taken
    // for an edit.
    control->SetValue(model.GetValueRuntime(field.GetName()));
    control->SetDataSource(source_.get());
    control->SetValueDataBinding(field.GetName(), Platform::Toolkit::BindingMode::ToTarget);

    // Ownership moves to the host or a group in Place, so the handlers keep a plain pointer. It
    // stays usable because Reset ends the subscriptions before it clears the host. The field name
    // is copied into each handler.
    GenericField* raw = control.get();
    const std::string& name = field.GetName();
    controlChanged_.push_back(control->ValueChanged().Subscribe(
        [this, raw, name](const Value&) { OnControlValueChanged(*raw, name); }));
    controlChanged_.push_back(
        control->InputApplied().Subscribe([this, raw, name] { Commit(name, raw->GetValue()); }));
    Place(field, std::move(control));
}

void ObjectEditor::Place(const Field& field, std::unique_ptr<GenericField> control) {
    // A foldout group wins over a box group when a field has both attributes, and the box is then
    // not even created.
    if (Foldout* foldout = TryGetFoldout(field)) {
        foldout->GetContent().Add(std::move(control));
    } else if (GroupBox* box = TryGetBoxGroup(field)) {
        box->Add(std::move(control));
    } else {
        host_.Add(std::move(control));
    }
}

void ObjectEditor::OnControlValueChanged(GenericField& control, const std::string& fieldName) {
    GenericModel* model = model_.Get();
    if (model == nullptr) {
        return;
    }
    const Value value = control.GetValue();
    // Written before anything else, because a rebuild reads its conditions from the running object
    // and has to see the new value.
    model->SetValueRuntime(fieldName, value);
    // Handlers of the event may destroy the model, so it is checked again before the rebuild.
    Platform::Handle<GenericModel> watched(model);
    fieldValueChanged_.Raise(control);
    if (watched.Get() == nullptr || !showIfFieldNames_.contains(fieldName)) {
        return;
    }
    // Building anew takes this control away before it could commit: its change is committed here.
    Commit(fieldName, value);
    // The root view is read from the control before Build destroys it. Neither the control nor the
    // field name, which lives in its handler, may be used after this call.
    Build(*model, control.GetRootView());
}

void ObjectEditor::Commit(const std::string& fieldName, const Value& value) {
    Platform::Handle<GenericModel> model = model_;
    if (model.Get() == nullptr || !recorder_) {
        return;
    }
    // A reference is stored as a copy, so that later edits of the control do not reach the model
    // before they are committed.
    const Common::IVariableReference* reference = Common::AsVariableReference(value);
    const Value stored = reference != nullptr ? reference->Clone() : value;
    // For a reference the record shows the value it yields, not the reference object.
    const std::string text = reference != nullptr ? reference->GetValueObject().ToString() : value.ToString();
    recorder_("ObjectEditorView Field: " + fieldName + " Changed, NewValue: " + text,
              [model, fieldName, stored] {
                  if (GenericModel* target = model.Get()) {
                      target->SetValueWithoutRuntime(fieldName, stored);
                  }
              });
}

// A show condition takes precedence: when a field has one, its hide condition is not looked at.
bool ObjectEditor::GetVisible(const Field& field, GenericModel& model) {
    if (const auto* showIf = field.GetAttribute<ShowIfAttribute>()) {
        return GetVisibleShowIf(*showIf, model);
    }
    if (const auto* hideIf = field.GetAttribute<HideIfAttribute>()) {
        return GetVisibleHideIf(*hideIf, model);
    }
    return true;
}

Value ObjectEditor::ReadCondition(const std::string& fieldName, GenericModel& model) {
    const Platform::Type* runtimeType = model.GetRuntimeType();
    const Field* field = runtimeType != nullptr ? runtimeType->FindField(fieldName) : nullptr;
    Platform::Object* runtime = model.GetRuntimeObject();
    if (field == nullptr || runtime == nullptr) {
        return {};
    }
    // Noted even if the condition turns out false, so that a later change of this field can bring
    // the hidden one back. An unknown field is not noted, and its empty result makes both callers
    // leave the dependent field out.
    showIfFieldNames_.insert(fieldName);
    return field->GetValue(runtime);
}

bool ObjectEditor::GetVisibleShowIf(const ShowIfAttribute& attribute, GenericModel& model) {
    const Value value = ReadCondition(attribute.fieldName, model);
    if (value.IsEmpty()) {
        return false;
    }
    // With an expected value of 2, a condition field holding 2 shows the field and one holding 3
    // does not. Without an expected value, the condition has to be a bool that is true; another
    // type hides the field.
    if (!attribute.fieldValue.IsEmpty()) {
        return value.Equals(attribute.fieldValue);
    }
    const bool* truth = value.TryGet<bool>();
    return truth != nullptr && *truth;
}

bool ObjectEditor::GetVisibleHideIf(const HideIfAttribute& attribute, GenericModel& model) {
    const Value value = ReadCondition(attribute.fieldName, model);
    if (value.IsEmpty()) {
        return false;
    }
    // The reverse comparison: with an expected value of 2, a condition field holding 2 hides the
    // field and one holding 3 shows it. Without an expected value, only a bool that is false shows
    // it.
    if (!attribute.fieldValue.IsEmpty()) {
        return !value.Equals(attribute.fieldValue);
    }
    const bool* truth = value.TryGet<bool>();
    return truth != nullptr && !*truth;
}

Foldout* ObjectEditor::TryGetFoldout(const Field& field) {
    const auto* attribute = field.GetAttribute<FoldoutGroupAttribute>();
    if (attribute == nullptr) {
        return nullptr;
    }
    auto found = foldoutGroups_.find(attribute->groupName);
    // An entry whose element no longer exists is treated as missing and replaced by a new foldout.
    if (found != foldoutGroups_.end() && found->second.Get() != nullptr) {
        return found->second.Get();
    }
    // The host owns the foldout and the map only finds it again by name. It is made when the first
    // control needs it, so a group without shown fields never appears.
    Foldout& foldout = host_.Add(std::make_unique<Foldout>(attribute->groupName));
    foldoutGroups_[attribute->groupName] = &foldout;
    return &foldout;
}

GroupBox* ObjectEditor::TryGetBoxGroup(const Field& field) {
    const auto* attribute = field.GetAttribute<BoxGroupAttribute>();
    if (attribute == nullptr) {
        return nullptr;
    }
    // Boxes have a map of their own, so a box and a foldout with the same name remain two separate
    // groups.
    auto found = boxGroups_.find(attribute->groupName);
    if (found != boxGroups_.end() && found->second.Get() != nullptr) {
        return found->second.Get();
    }
    GroupBox& box = host_.Add(std::make_unique<GroupBox>(attribute->groupName));
    boxGroups_[attribute->groupName] = &box;
    return &box;
}

} // namespace Vantorel::Cognara::UI
