// A drag in a decision's reference list in the frame in which another decision was selected: the
// control still shows the references of the decision before, until the next update binds it anew.
#include "editor/EditorFixture.h"
#include "vantorel/editor/decisions/DecisionTabViews.h"
#include "vantorel/editor/decisions/DecisionViewModels.h"
#include "vantorel/platform/toolkit/ListControls.h"

#include <string>
#include <vector>

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wnull-dereference"
#endif

namespace Vantorel::Cognara::UI {
namespace {

using Strings = std::vector<std::string>;

class DecisionDragBeforeUpdate : public Fixtures::EditorFixture {
protected:
    Platform::Toolkit::BaseListControl& DecisionList() {
        return *View().GetDecisionTabMainView()->GetContainerView()->GetListView()->GetListView();
    }
    Platform::Toolkit::BaseListControl& ConsiderationList() {
        return *View()
                    .GetDecisionTabMainView()
                    ->GetSubView()
                    ->GetDecisionView()
                    ->GetMainView()
                    ->GetConsiderationContainerView()
                    ->GetListView()
                    ->GetListView();
    }
    [[nodiscard]] Strings ShownBy(const std::string& decision) {
        Strings names;
        for (const auto& item : ViewModel()
                                    .GetDecisionListViewModel()
                                    .GetItemByName(decision)
                                    ->GetConsiderationListViewModel()
                                    .GetItems()) {
            names.push_back(item->GetName());
        }
        return names;
    }
};

TEST_F(DecisionDragBeforeUpdate, MovesNothingAndLeavesTheListBeforeInTheOrderOfItsDecision) {
    OpenSkirmish();
    View().SelectDecisionTab();
    panel_.Update();
    DecisionList().ClickRow(0); // Chase: IsNear, IsHealthy
    panel_.Update();
    DecisionList().ClickRow(4); // Rest: IsHurt, shown from the next update on
    ConsiderationList().SetReorderable(true);
    ConsiderationList().DragRow(0, 1);

    EXPECT_EQ(Model().GetDecisions().GetItemByName("Chase")->GetConsiderationNames(),
              (Strings{"IsNear", "IsHealthy"}));
    EXPECT_EQ(ShownBy("Chase"), (Strings{"IsNear", "IsHealthy"}));
    EXPECT_EQ(Model().GetDecisions().GetItemByName("Rest")->GetConsiderationNames(), Strings{"IsHurt"});
    EXPECT_TRUE(asset_.records.empty());
    panel_.Update();
    EXPECT_EQ(ConsiderationList().GetItemCount(), 1u);
}

} // namespace
} // namespace Vantorel::Cognara::UI
