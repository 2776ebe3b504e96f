// The object editor over a generic model: one control per public field, groups and conditions from
// the fields' attributes, changes into the running object, commits into the model under one record.
#include "editor/EditorFixture.h"

#include "vantorel/common/attributes/Attributes.h"
#include "vantorel/common/blackboard/VariableReference.h"
#include "vantorel/common/reflection/TypeUtils.h"
#include "vantorel/decision/models/MemberModels.h"
#include "vantorel/decision/scoring/TargetFilter.h"
#include "vantorel/editor/objecteditor/GenericModelFactory.h"
#include "vantorel/editor/objecteditor/ObjectEditorView.h"
#include "vantorel/editor/objecteditor/ObjectNameEditorView.h"
#include "vantorel/editor/objecteditor/VariableReferenceField.h"
#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/ui/viewmodels/ViewModel.h"

#include <set>
#include <string>
#include <vector>

namespace Vantorel::Cognara::UI {
namespace {

using Common::VariableReference;
using Platform::Toolkit::Foldout;
using Platform::Toolkit::GroupBox;
using Platform::Toolkit::TextInput;
using Platform::Toolkit::Toggle;

/// A filter with one field of each kind the editor treats apart.
class EditedFilter final : public TargetFilter {
public:
    // The start values all differ, so a control bound to the wrong field would show a wrong
    // number.
    float speed = 1.0f;
    VariableReference<float> target = 2.0f;
    bool advanced = false;
    std::int32_t level = 3;      // shown only while advanced
    std::int32_t basicLevel = 4; // hidden while advanced
    float range = 5.0f;          // in the foldout "Limits"
    float reach = 6.0f;          // in the box "Box", after the foldout
    float spread = 7.0f;         // in the foldout "Limits" as well
    std::string label;           // hidden: the condition names a text
    float orphan = 8.0f;         // hidden: the condition names no field

protected:
    // These tests edit the filter and never run it, so it just lets each target through.
    bool OnFilterTarget(UtilityEntity* /*target*/) override { return true; }
};

void RegisterEditedFilter() {
    // The initializer of a static local runs once per program, so the type is registered a single
    // time although each test's SetUp and the factory test call this function.
    static const bool registered = [] {
        using namespace Common::Attributes;
        // The order of the fields is the order of the controls. "Labelled" and "Orphan" share one
        // member, and neither gets a control: the first has a condition on a text, the second on a
        // field that is not registered. "Label" itself has no condition and is shown.
        Platform::TypeRegistry::Instance()
            .Class<EditedFilter, TargetFilter>("Tests.EditedFilter")
            .Field("Speed", &EditedFilter::speed)
            .Field("Target", &EditedFilter::target)
            .Field("Advanced", &EditedFilter::advanced)
            .Field("Level", &EditedFilter::level, ShowIfAttribute("Advanced"))
            .Field("BasicLevel", &EditedFilter::basicLevel, HideIfAttribute("Advanced"))
            .Field("Range", &EditedFilter::range, FoldoutGroupAttribute("Limits"), BoxGroupAttribute("Box"))
            .Field("Reach", &EditedFilter::reach, BoxGroupAttribute("Box"))
            .Field("Spread", &EditedFilter::spread, FoldoutGroupAttribute("Limits"))
            .Field("Label", &EditedFilter::label)
            .Field("Labelled", &EditedFilter::orphan, HideIfAttribute("Label"))
            .Field("Orphan", &EditedFilter::orphan, ShowIfAttribute("Missing"));
        return true;
    }();
    (void)registered;
}

/// The view model an owner hands its object editor; it keeps the names of the records it made.
class RecordingViewModel final : public Common::UI::ViewModel<TargetFilterModel> {
public:
    // The action has to be run here, since it is what writes the committed value into the model.
    // Keeping the name alone would leave the model as it was.
    void Record(const std::string& name, const std::function<void()>& action, bool /*save*/) {
        records.push_back(name);
        action();
    }
    [[nodiscard]] std::string GetTypeName() const { return "EditedFilter"; }
    std::vector<std::string> records;
};

class ObjectEditorTest : public Fixtures::EditorFixture {
protected:
    void SetUp() override {
        // Comes first, because the model below is created from the type's registered name.
        RegisterEditedFilter();
        OpenSkirmish();
        model_ = GenericModelFactory::CreateWithId<TargetFilterModel>(
            Common::TypeUtils::GetType("Tests.EditedFilter"), Model().GetBlackboard().GetRuntime().get());
        viewModel_.Init(model_);
        editor_ = &panel_.GetRoot().Add(Common::UI::CreateView<ObjectEditorView<RecordingViewModel>>());
        // The root view is set before the update that builds the controls, so it is there when
        // they are made.
        editor_->SetRootView(&View());
        editor_->UpdateView(&viewModel_);
        panel_.Update();
    }

    // Casting to a reference throws if the running object is of another type, so a wrong model
    // cannot go unnoticed.
    [[nodiscard]] EditedFilter& Runtime() { return dynamic_cast<EditedFilter&>(*model_->GetRuntime()); }
    [[nodiscard]] static const std::string& LabelOf(GenericField& field) {
        return dynamic_cast<Platform::Toolkit::FieldBase&>(*field.GetValueFieldConcrete()).GetLabel();
    }
    [[nodiscard]] std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (GenericField* field : editor_->QueryAll<GenericField>()) {
            labels.push_back(LabelOf(*field));
        }
        return labels;
    }
    // Finds the control by its label, taking the first match. Call it again after a rebuild: a
    // control kept from before may be gone.
    [[nodiscard]] GenericField& Control(const std::string& label) {
        for (GenericField* field : editor_->QueryAll<GenericField>()) {
            if (LabelOf(*field) == label) {
                return *field;
            }
        }
        throw std::out_of_range("no control " + label);
    }
    void Type(TextInput& input, const std::string& text, bool commit = true) {
        input.Focus();
        input.EditText(text);
        if (commit) {
            // Taking the focus away is what commits the text. With `commit` false the focus stays,
            // and the edit remains under way.
            panel_.ClearFocus();
        }
        panel_.Update();
    }

    std::shared_ptr<TargetFilterModel> model_;
    RecordingViewModel viewModel_;
    // Points to the view that SetUp added to the panel's tree; it is not owned here.
    ObjectEditorView<RecordingViewModel>* editor_ = nullptr;
};

// The labels read depth first: a group's controls come where the group stands.
TEST_F(ObjectEditorTest, BuildsOneControlPerShownFieldInOrderWithSharedGroups) {
    // Of the eleven registered fields eight are shown. "Level" is missing while Advanced is false,
    // and so are "Labelled" and "Orphan". "Spread" stands before "Reach", though registered after
    // it, because it joins "Range" in the foldout.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Speed", "Target", "Advanced", "BasicLevel", "Range",
                                                  "Spread", "Reach", "Label"}));
    EXPECT_NE(dynamic_cast<VariableReferenceField*>(Control("Target").GetValueFieldConcrete()), nullptr);

    // The foldout stands where its first field stood and takes the later one; a foldout wins over a box.
    auto foldouts = editor_->QueryAll<Foldout>();
    ASSERT_EQ(foldouts.size(), 1u);
    EXPECT_EQ(foldouts[0]->GetText(), "Limits");
    EXPECT_EQ(foldouts[0]->QueryAll<GenericField>().size(), 2u);
    auto boxes = editor_->QueryAll<GroupBox>();
    ASSERT_EQ(boxes.size(), 1u);
    // Only "Reach" is in the box. "Range" names both groups and goes to the foldout.
    EXPECT_EQ(boxes[0]->QueryAll<GenericField>().size(), 1u);
    EXPECT_LT(*editor_->IndexOf(*foldouts[0]), *editor_->IndexOf(*boxes[0]));
    // The foldout follows "BasicLevel" directly, which is the place where "Range" was registered.
    EXPECT_EQ(*editor_->IndexOf(Control("BasicLevel")) + 1, *editor_->IndexOf(*foldouts[0]));
}

TEST_F(ObjectEditorTest, ChangesReachTheRunningObjectAtOnceAndOnlyACommitIsRecordedAndStored) {
    int changes = 0;
    auto watched = editor_->FieldValueChanged().Subscribe([&](GenericField&) { ++changes; });
    TextInput& speed = *Control("Speed").GetValueFieldConcrete()->Query<TextInput>();

    // Not committed: the running object has 4 at once, while the model still holds 1 and nothing
    // is recorded.
    Type(speed, "4", false);
    EXPECT_FLOAT_EQ(Runtime().speed, 4.0f);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(viewModel_.records.empty());
    EXPECT_FLOAT_EQ(model_->GetValue("Speed").Get<float>(), 1.0f);

    Type(speed, "5");
    EXPECT_FLOAT_EQ(Runtime().speed, 5.0f);
    // One record for two edits. The 4 that was typed over never shows up, only the committed 5.
    EXPECT_EQ(viewModel_.records,
              std::vector<std::string>{"ObjectEditorView Field: Speed Changed, NewValue: 5"});
    EXPECT_FLOAT_EQ(model_->GetValue("Speed").Get<float>(), 5.0f);
}

// Switching the truth value that a condition reads builds the editor anew while the toggle's change
// is under way: the toggle is gone before it commits, and its value must reach the model all the same.
TEST_F(ObjectEditorTest, AConditionFieldRebuildsAtOnceAndStillReachesTheModel) {
    dynamic_cast<Toggle&>(*Control("Advanced").GetValueFieldConcrete()).Flip();
    panel_.Update();
    EXPECT_TRUE(Runtime().advanced);
    // "Level" has taken the place of "BasicLevel"; the rest of the order is unchanged.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Speed", "Target", "Advanced", "Level", "Range", "Spread",
                                                  "Reach", "Label"}));
    EXPECT_TRUE(model_->GetValue("Advanced").Get<bool>());
    EXPECT_EQ(viewModel_.records,
              std::vector<std::string>{"ObjectEditorView Field: Advanced Changed, NewValue: True"});

    // The toggle is looked up again, since the rebuild replaced the one flipped before.
    dynamic_cast<Toggle&>(*Control("Advanced").GetValueFieldConcrete()).Flip();
    panel_.Update();
    EXPECT_FALSE(model_->GetValue("Advanced").Get<bool>());
    EXPECT_EQ(viewModel_.records.size(), 2u);
    // Index 3 is the place the two conditional fields share, after Speed, Target and Advanced.
    EXPECT_EQ(Labels()[3], "BasicLevel");
}

TEST_F(ObjectEditorTest, ACommittedReferenceIsStoredAsACopy) {
    auto& field = dynamic_cast<VariableReferenceField&>(*Control("Target").GetValueFieldConcrete());
    // A reference has an editor of its own, with the field for its constant inside; the text input
    // is that inner field's.
    ASSERT_NE(field.GetValueField(), nullptr);
    TextInput& constant = *field.GetValueField()->Query<TextInput>();

    Type(constant, "9");
    EXPECT_FLOAT_EQ(Runtime().target.GetValue(), 9.0f);
    EXPECT_EQ(viewModel_.records.back(), "ObjectEditorView Field: Target Changed, NewValue: 9");
    EXPECT_FLOAT_EQ(model_->GetValue("Target").Get<VariableReference<float>>().GetValue(), 9.0f);

    Type(constant, "11", false);
    EXPECT_FLOAT_EQ(Runtime().target.GetValue(), 11.0f);
    // The uncommitted 11 is in the running object only. If the model shared the reference instead
    // of keeping a copy, it would read 11 here as well.
    EXPECT_FLOAT_EQ(model_->GetValue("Target").Get<VariableReference<float>>().GetValue(), 9.0f);
}

TEST_F(ObjectEditorTest, AViewModelOfAnotherModelLeavesTheControlsAndAReplacedModelRebuilds) {
    const std::size_t controls = editor_->QueryAll<GenericField>().size();
    auto other = GenericModelFactory::CreateWithId<TargetFilterModel>(
        Common::TypeUtils::GetType("Vantorel.Cognara.AgentFilter"), nullptr);
    // The model is swapped within the same view model, with no call to UpdateView: the editor has
    // to notice the change by itself.
    viewModel_.SetModel(other);
    EXPECT_TRUE(editor_->QueryAll<GenericField>().empty()); // the agent filter has no public field
    viewModel_.SetModel(model_);
    // Coming back to the first model builds the full set of controls again.
    EXPECT_EQ(editor_->QueryAll<GenericField>().size(), controls);
}

TEST_F(ObjectEditorTest, TheNamedEditorTitlesTheTypeAboveItsEditor) {
    // A second editor over the same view model; the one from SetUp stays in place and gives the
    // number to compare with.
    auto& named = panel_.GetRoot().Add(Common::UI::CreateView<ObjectNameEditorView<RecordingViewModel>>());
    named.SetRootView(&View());
    named.UpdateView(&viewModel_);
    Platform::Toolkit::Label* title = named.GetNameLabel();
    ObjectEditorView<RecordingViewModel>* inner = named.GetEditorView();
    // Both pointers are followed below, so the test has to stop here if one is missing.
    ASSERT_TRUE(title != nullptr && inner != nullptr);
    EXPECT_EQ(title->GetText(), "EditedFilter");
    // The outer view has to hand its root view on to the editor it contains.
    EXPECT_EQ(inner->GetRootView(), &View());
    EXPECT_EQ(inner->QueryAll<GenericField>().size(), editor_->QueryAll<GenericField>().size());
}

TEST(GenericModelFactory, GivesEveryModelItsOwnIdentifierAndBindsItsReferences) {
    // This test runs without the fixture, so it registers the types itself.
    RegisterDecisionTypes();
    RegisterEditedFilter();
    const Platform::Type* type = Common::TypeUtils::GetType("Tests.EditedFilter");
    auto blackboard = std::make_shared<Common::Blackboard>();
    std::set<std::string> ids;
    for (int i = 0; i < 3; ++i) {
        auto model = GenericModelFactory::CreateWithId<TargetFilterModel>(type, blackboard.get());
        ASSERT_TRUE(model->IsInitialized());
        EXPECT_EQ(model->GetId().size(), 36u);
        ids.insert(model->GetId());
        // The reference inside the new object is bound to the blackboard passed in. Without that
        // binding it could give only its constant.
        EXPECT_EQ(dynamic_cast<EditedFilter&>(*model->GetRuntime()).target.GetBlackboard(), blackboard.get());
    }
    // A set drops duplicates, so three entries left from three models mean that no identifier came
    // twice.
    EXPECT_EQ(ids.size(), 3u);
}

} // namespace
} // namespace Vantorel::Cognara::UI
