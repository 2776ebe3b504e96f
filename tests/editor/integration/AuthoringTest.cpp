// An intelligence written from nothing through the editor's tabs: every part made, linked, renamed
// and removed through the view models the tabs drive, then closed, stored and read back.
#include "editor/EditorFixture.h"

#include "vantorel/common/blackboard/Variables.h"
#include "vantorel/common/curves/InfluenceCurve.h"
#include "vantorel/decision/library/WaitActions.h"
#include "vantorel/decision/scoring/BasicInputs.h"
#include "vantorel/decision/scoring/Normalizations.h"
#include "vantorel/decision/scoring/TargetFilter.h"
#include "vantorel/editor/blackboard/BlackboardViewModels.h"
#include "vantorel/editor/considerations/ConsiderationViewModels.h"
#include "vantorel/editor/decisions/ActionViewModels.h"
#include "vantorel/editor/decisions/DecisionReferenceViewModels.h"
#include "vantorel/editor/decisions/DecisionViewModels.h"
#include "vantorel/editor/inputs/InputViewModels.h"
#include "vantorel/editor/intelligence/DecisionMakerViewModels.h"
#include "vantorel/editor/intelligence/DecisionViewModelsIntelligenceTab.h"
#include "vantorel/editor/normalizations/InputNormalizationViewModels.h"
#include "vantorel/editor/targetfilters/TargetFilterViewModels.h"
#include "vantorel/platform/reflection/TypeOf.h"

#include <map>
#include <string>
#include <vector>

namespace Vantorel::Cognara::UI {

namespace {

// Holds no parts, just the type tag, so whatever the stored text contains at the end was made by
// the test.
constexpr const char* EmptyIntelligence = R"({"$type":"Vantorel.Cognara.CognaraModel"})";

// The create calls take the type as a pointer, so this returns the address. Lists whose items need
// no type choice are passed nullptr instead.
template <class T>
const Platform::Type* TypeOf() {
    return &Platform::TypeOf<T>();
}

class Authoring : public Fixtures::EditorFixture {
protected:
    // Each pass's score of every decision that a decision maker lists, by name.
    static std::map<std::string, float> Scores(Cognara& intelligence) {
        // The pass has to run first, because the loop below reads the records it leaves.
        intelligence.MakeDecision(nullptr);
        std::map<std::string, float> scores;
        for (const auto& maker : intelligence.GetDecisionMakers().GetItems()) {
            for (const auto& entry : maker->GetDecisions()) {
                // A decision without a record is left out of the map rather than entered as zero,
                // so comparing two maps also shows a missing record. Names are the keys: a
                // decision listed by two makers keeps the later maker's score.
                if (const DecisionPassRecord* kept = maker->FindDecisionRecord(*entry.member)) {
                    scores[entry.member->GetName()] = kept->context.score;
                }
            }
        }
        return scores;
    }
};

} // namespace

TEST_F(Authoring, AnIntelligenceMadeFromNothingIsStoredWholeAndScoresTheSameReadBack) {
    Open(EmptyIntelligence);
    CognaraViewModel& root = ViewModel();

    // Nothing links to this variable. It is here so that the read-back copy can be checked for
    // exactly one blackboard entry.
    ASSERT_NE(root.GetBlackboardViewModel().CreateItem(TypeOf<Common::FloatVariable>(), std::string("Range")),
              nullptr);
    InputItemViewModel* input =
        root.GetInputListViewModel().CreateItem(TypeOf<BasicInputFloat>(), std::string("Dist"));
    ASSERT_NE(input, nullptr);
    input->SetValueObject(Platform::Value::From(0.6f));
    InputNormalizationItemViewModel* normalization = root.GetInputNormalizationListViewModel().CreateItem(
        TypeOf<BasicNormalizationFloat>(), std::string("Norm"));
    ASSERT_NE(normalization, nullptr);
    // The link is held by name. It is set to the old name on purpose, so that the later rename has
    // something to carry along.
    normalization->SetInputName("Dist");
    ConsiderationItemViewModel* consideration =
        root.GetConsiderationListViewModel().CreateItem(nullptr, std::string("Near"));
    ASSERT_NE(consideration, nullptr);
    consideration->SetInputNormalizationName("Norm");
    consideration->SetResponseCurve(Common::InfluenceCurve::BasicLinear());
    TargetFilterItemViewModel* filter =
        root.GetTargetFilterListViewModel().CreateItem(TypeOf<AgentFilter>(), std::string("Agents"));
    ASSERT_NE(filter, nullptr);
    DecisionItemViewModel* decision = root.GetDecisionListViewModel().CreateItem(nullptr, std::string("Go"));
    ASSERT_NE(decision, nullptr);
    // Two actions of the same type, neither given a name, must both survive storing; the copy is
    // checked for two.
    ASSERT_NE(decision->GetActionListViewModel().CreateItem(TypeOf<Lib::Wait>()), nullptr);
    ASSERT_NE(decision->GetActionListViewModel().CreateItem(TypeOf<Lib::Wait>()), nullptr);
    ConsiderationItemViewModelDecisionTab* reference = nullptr;
    ASSERT_TRUE(
        decision->GetConsiderationListViewModel().TryCreateItem(consideration->GetModel(), reference));
    // The filter has to be linked before it is removed. Otherwise the empty list of filter names
    // read back would prove nothing.
    TargetFilterItemViewModelDecisionTab* filterReference = nullptr;
    ASSERT_TRUE(decision->GetTargetFilterListViewModel().TryCreateItem(filter->GetModel(), filterReference));
    DecisionMakerItemViewModel* maker =
        root.GetDecisionMakerListViewModel().CreateItem(nullptr, std::string("Main"));
    ASSERT_NE(maker, nullptr);
    // The decision must be listed by a maker, as Scores walks only the makers' lists.
    DecisionItemViewModelIntelligenceTab* makerDecision = nullptr;
    ASSERT_TRUE(maker->GetDecisionListViewModel()->TryCreateItem(decision->GetModel(), makerDecision));

    // Renames follow every link; a removed filter leaves the decision.
    root.GetInputListViewModel().TryRenameItem(input, "Distance");
    // The decision refers to the consideration by name, so this rename has to reach the decision's
    // own list, which must read back as IsNear.
    root.GetConsiderationListViewModel().TryRenameItem(consideration, "IsNear");
    root.GetTargetFilterListViewModel().TryRemoveItem(filter);
    decision->SetWeight(2.0f);
    decision->SetHasNoTarget(true); // scored without targets, as the preview scores it

    // Scored before the editor closes, because the pass records exist only while one is open.
    const std::map<std::string, float> edited = Scores(*asset_.GetRuntime());
    controller_.CloseEditor();
    const std::string stored = StoredText();
    // The quotes are part of the search: a bare Dist would also be found inside Distance, and Near
    // inside IsNear, although both renames had worked.
    for (const char* gone : {"\"Dist\"", "\"Near\"", "\"Agents\""}) {
        EXPECT_EQ(stored.find(gone), std::string::npos) << gone << " in " << stored;
    }

    Fixtures::RecordingAsset reread;
    reread.ImportModel(stored);
    CognaraModel& model = *reread.GetModel();
    // An assertion that stops the test, since the next line indexes the first item.
    ASSERT_EQ(model.GetInputNormalizations().GetCount(), 1);
    EXPECT_EQ(model.GetInputNormalizations().GetItems()[0]->GetInputName(), "Distance");
    EXPECT_EQ(model.GetConsiderations().GetItems()[0]->GetInputNormalizationName(), "Norm");
    const DecisionModel& go = *model.GetDecisions().GetItems()[0];
    // Comparing the whole list shows that the reference was renamed in place, with neither the old
    // name nor a second entry left beside it.
    EXPECT_EQ(go.GetConsiderationNames(), std::vector<std::string>{"IsNear"});
    EXPECT_TRUE(go.GetTargetFilterNames().empty());
    EXPECT_EQ(go.GetActions().size(), 2u);
    EXPECT_FLOAT_EQ(go.GetWeight(), 2.0f);
    EXPECT_TRUE(go.HasNoTarget());
    EXPECT_EQ(model.GetBlackboard().GetCount(), 1);
    // The typed raw input is a preview, not part of the document: give the copy the same one. The
    // pass records are kept while an editor is open.
    reread.OpenEditor(false);
    // Looked up by the new name, so this depends on the rename having been stored.
    reread.GetRuntime()->GetInputs().GetItem("Distance")->SetValueObject(Platform::Value::From(0.6f));
    // The maps are compared for equal names and exactly equal scores, with no tolerance: the same
    // document and the same input must give the same numbers.
    EXPECT_EQ(Scores(*reread.GetRuntime()), edited);
    // Rules out a match that means nothing: two empty maps would be equal, but at() throws when Go
    // is missing, and two zero scores fail the comparison.
    EXPECT_GT(edited.at("Go"), 0.0f);
}

} // namespace Vantorel::Cognara::UI
