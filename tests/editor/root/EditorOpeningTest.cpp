// Opening and closing the editor through its view controller.
#include "editor/EditorFixture.h"

namespace Vantorel::Cognara::UI {

class EditorOpening : public Fixtures::EditorFixture {};

TEST_F(EditorOpening, OpeningCountsAnEditorOnTheAssetAndClosingLeavesAnEmptyViewModel) {
    OpenSkirmish();
    EXPECT_EQ(asset_.GetEditorOpeningCount(), 1);
    EXPECT_EQ(controller_.GetViewModel(), viewModel_.get());
    EXPECT_EQ(ViewModel().GetName(), "None");
    EXPECT_TRUE(ViewModel().GetEnableCompensationFactor());

    controller_.CloseEditor();
    EXPECT_EQ(asset_.GetEditorOpeningCount(), 0);
    EXPECT_EQ(controller_.GetViewModel(), nullptr);
    EXPECT_EQ(ViewModel().GetModel(), nullptr);
    EXPECT_FALSE(ViewModel().GetEnableCompensationFactor());
    EXPECT_FLOAT_EQ(ViewModel().GetMomentumBonus(), 0.0f);
}

} // namespace Vantorel::Cognara::UI
