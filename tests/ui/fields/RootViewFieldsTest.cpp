/*
 * Checks that value and member fields take their runtime flags from the root view they are given,
 * report a change only when it is a different one, and cope with its destruction. One template
 * runs the same steps on both kinds of field, each through a subclass that records the change
 * hook.
 */
#include "vantorel/ui/fields/RootViewFields.h"
#include "vantorel/common/Registration.h"
#include "vantorel/common/ui/ViewRoles.h"
#include "vantorel/platform/core/Object.h"
#include "vantorel/platform/reflection/TypeOf.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Vantorel::Common::UI {
namespace {

class FakeRootView final : public Platform::Object, public virtual IRootView {
public:
    FakeRootView(bool isRuntime, bool isRuntimeUI)
        : isRuntime_(isRuntime)
        , isRuntimeUI_(isRuntimeUI) {}
    [[nodiscard]] bool IsRuntime() const override { return isRuntime_; }
    [[nodiscard]] bool IsRuntimeUI() const override { return isRuntimeUI_; }

private:
    bool isRuntime_;
    bool isRuntimeUI_;
};

class CountingValueField final : public RootViewValueField<FakeRootView> {
public:
    CountingValueField()
        : RootViewValueField<FakeRootView>(&Platform::TypeOf<float>(), false, "Speed") {}
    std::vector<FakeRootView*> changes;

protected:
    void OnRootViewChanged(FakeRootView* rootView) override { changes.push_back(rootView); }
};

class CountingMemberField final : public RootViewMemberField<float, FakeRootView> {
public:
    CountingMemberField()
        : RootViewMemberField<float, FakeRootView>("Reference", {}) {}
    std::vector<FakeRootView*> changes;

protected:
    void OnRootViewChanged(FakeRootView* rootView) override { changes.push_back(rootView); }
};

// Works with a default-constructible field that has a public changes list; the two recorders share
// no common base for it.
template <class TField>
void ExpectFollowsItsRootView() {
    TField field;
    field.Initialize();
    EXPECT_FALSE(field.IsRuntime());
    EXPECT_FALSE(field.IsRuntimeUI());

    // On the heap so that it can be destroyed while the field still refers to it. The two views
    // have opposite flags, so each switch shows in both.
    auto first = std::make_unique<FakeRootView>(true, false);
    FakeRootView second(false, true);
    field.SetRootView(first.get());
    field.SetRootView(first.get()); // the same again: no change
    EXPECT_TRUE(field.IsRuntime());
    EXPECT_FALSE(field.IsRuntimeUI());
    field.SetRootView(&second);
    EXPECT_FALSE(field.IsRuntime());
    EXPECT_TRUE(field.IsRuntimeUI());
    // Compared before the next SetRootView adds an entry, and while first still holds its pointer.
    EXPECT_EQ(field.changes, (std::vector<FakeRootView*>{first.get(), &second}));

    field.SetRootView(first.get());
    first.reset(); // a root view that is gone reads as none
    EXPECT_EQ(field.GetRootView(), nullptr);
    // Falls back to false although the lost view had answered true.
    EXPECT_FALSE(field.IsRuntime());
}

TEST(RootViewFieldsTest, FollowTheirRootView) {
    RegisterFoundationTypes();
    ExpectFollowsItsRootView<CountingValueField>();
    ExpectFollowsItsRootView<CountingMemberField>();
}

} // namespace
} // namespace Vantorel::Common::UI
