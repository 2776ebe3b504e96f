/*
 * Binds a control's "value" to a property path on a data source and follows values both ways.
 * Towards the control, Panel::Update refreshes through the notifying setter; towards the source, a
 * user's change is written at once. The source comes from the binding itself, the element or an
 * ancestor, in the fixture the root. When a refresh happens depends on the update trigger, on
 * notifications and on the source's view hash. Bindings must cope when handlers drop them or their
 * element midway, and when a source is destroyed.
 */
#include "ToolkitTestSupport.h"

#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/platform/toolkit/Panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Platform::Toolkit {
namespace {

using Testing::FakeSource;
using Testing::HashedSource;
using Testing::Shape;

// A panel whose root reads from `source`; fields are bound under it.
class DataBindingTest : public testing::Test {
protected:
    DataBindingTest() {
        // Registered before a Shape goes into the source, since nested paths such as "shape.Slope"
        // reach its members by registered names.
        Testing::RegisterToolkitTestTypes();
        // The last argument is false for a change without notification; such changes stay out of
        // `writes` too, so that list shows what the bindings wrote.
        source_->Change("visible", true, false);
        source_->Change("count", std::int32_t{3}, false);
        source_->Change("name", std::string("Ada"), false);
        source_->Change("shape", Shape{0.5f, 4}, false);
        panel_.GetRoot().SetDataSource(source_.get());
    }

    // Gives the element no source of its own, so the binding resolves `path` against the source of
    // the root unless a test sets another.
    template <class T>
    T& AddBound(const std::string& path, BindingMode mode = BindingMode::TwoWay,
                UpdateTrigger trigger = UpdateTrigger::OnSourceChanged) {
        T& element = panel_.GetRoot().Add(std::make_unique<T>());
        element.SetBinding("value", std::make_unique<DataBinding>(path, mode, trigger));
        return element;
    }

    Panel panel_;
    // Owned here; the panel gets a raw pointer. Being declared last, it is destroyed before the
    // panel and the bindings in it.
    std::unique_ptr<FakeSource> source_ = std::make_unique<FakeSource>();
};

TEST_F(DataBindingTest, TowardTheControlItWritesThroughTheNotifyingSetterAndNeverBack) {
    // A view shows a details box while its toggle is on, from the toggle's change handler.
    Toggle& toggle = AddBound<Toggle>("visible");
    // Starts from false without an event, so that the first refresh to true is a real change and
    // runs the handler below.
    toggle.SetValueWithoutNotify(false);
    Element& details = panel_.GetRoot().Add(std::make_unique<Element>("details"));
    details.GetStyle().display = Display::None;
    auto shown = toggle.ValueChanged().Subscribe([&](const ChangeEvent<bool>& change) {
        details.GetStyle().display = change.newValue ? Display::Flex : Display::None;
    });

    panel_.Update();
    EXPECT_TRUE(toggle.GetValue());
    EXPECT_EQ(details.GetStyle().display, Display::Flex);
    EXPECT_TRUE(source_->writes.empty()); // the refresh is not the user's change

    toggle.Flip(); // the user's change goes to the source at once, not at the next update
    EXPECT_EQ(source_->writes, std::vector<std::string>{"visible"});
    EXPECT_FALSE(source_->Get<bool>("visible"));
    EXPECT_EQ(details.GetStyle().display, Display::None);

    panel_.Update(); // the source notified of the write; reading it back changes nothing
    EXPECT_EQ(source_->writes.size(), 1u);
    EXPECT_EQ(toggle.GetBinding("value")->GetLastResult().status, BindingResult::Status::Success);
}

TEST_F(DataBindingTest, EachModeWritesOnlyItsWay) {
    struct Case {
        BindingMode mode;
        bool toTarget;
        bool toSource;
    };
    for (const Case& test : {Case{BindingMode::TwoWay, true, true}, Case{BindingMode::ToTarget, true, false},
                             Case{BindingMode::ToSource, false, true}}) {
        SCOPED_TRACE(static_cast<int>(test.mode));
        // Undoes the 8 that the previous case may have written and empties the list of writes.
        source_->Change("count", std::int32_t{3}, false);
        source_->writes.clear();
        IntegerField& field = AddBound<IntegerField>("count", test.mode);
        panel_.Update();
        EXPECT_EQ(field.GetValue(), test.toTarget ? 3 : 0);

        field.GetTextInput().EditText("8");
        EXPECT_EQ(field.GetValue(), 8);
        EXPECT_EQ(source_->Get<std::int32_t>("count"), test.toSource ? 8 : 3);
        EXPECT_EQ(source_->writes.size(), test.toSource ? 1u : 0u);
        field.RemoveFromParent();
    }
}

TEST_F(DataBindingTest, OnSourceChangedRefreshesOnceThenOnItsPropertysNotification) {
    TextField& field = AddBound<TextField>("name");
    int changes = 0;
    auto counted = field.ValueChanged().Subscribe([&](const auto&) { ++changes; });
    panel_.Update();
    EXPECT_EQ(field.GetValue(), "Ada");

    source_->Change("name", std::string("Bea"), false); // changed without a word: not seen
    panel_.Update();
    EXPECT_EQ(field.GetValue(), "Ada");

    source_->Notify("count"); // another property
    panel_.Update();
    EXPECT_EQ(field.GetValue(), "Ada");

    source_->Notify("name");
    panel_.Update();
    EXPECT_EQ(field.GetValue(), "Bea");

    source_->Change("name", std::string("Cy"), false);
    source_->Notify(""); // anything may have changed
    panel_.Update();
    EXPECT_EQ(field.GetValue(), "Cy");
    // Ada, Bea and Cy: the first refresh counts as well, since the field starts out empty.
    EXPECT_EQ(changes, 3);
}

TEST_F(DataBindingTest, EveryUpdateReadsWithoutNotification) {
    TextField& field = AddBound<TextField>("name", BindingMode::ToTarget, UpdateTrigger::EveryUpdate);
    panel_.Update();
    source_->Change("name", std::string("Bea"), false);
    panel_.Update();
    EXPECT_EQ(field.GetValue(), "Bea");
}

TEST_F(DataBindingTest, AViewHashThatMovesRefreshes) {
    HashedSource hashed;
    hashed.value = Value::From(std::int32_t{5});
    IntegerField& field = AddBound<IntegerField>("count", BindingMode::ToTarget);
    // The field's own source takes the place of the root's, whose count is 3.
    field.SetDataSource(&hashed);
    panel_.Update();
    EXPECT_EQ(field.GetValue(), 5);

    hashed.value = Value::From(std::int32_t{6});
    panel_.Update();
    EXPECT_EQ(field.GetValue(), 5); // same hash: nothing to see

    // The hash decides whether to look: the 6 was already there, but only a hash that differs from
    // the last one seen causes a read.
    hashed.hash = 1;
    panel_.Update();
    EXPECT_EQ(field.GetValue(), 6);
}

TEST_F(DataBindingTest, ANewSourceRefreshesAndAGoneOneIsNeverTouched) {
    IntegerField& field = AddBound<IntegerField>("count");
    panel_.Update();
    auto other = std::make_unique<FakeSource>();
    other->Change("count", std::int32_t{40}, false);
    field.SetDataSource(other.get());
    panel_.Update();
    EXPECT_EQ(field.GetValue(), 40);

    // Destroys the source while the field still names it. The update has to notice, keep the last
    // value and report a failure.
    other.reset();
    panel_.Update();
    EXPECT_EQ(field.GetValue(), 40);
    EXPECT_EQ(field.GetBinding("value")->GetLastResult().status, BindingResult::Status::Failure);
    field.GetTextInput().EditText("41"); // no source to write to
    EXPECT_EQ(field.GetValue(), 41);

    // A binding's own source that is gone does not fall back on the inherited one.
    auto own = std::make_unique<FakeSource>();
    own->Change("count", std::int32_t{7}, false);
    auto binding = std::make_unique<DataBinding>("count", BindingMode::TwoWay);
    binding->SetDataSource(own.get());
    IntegerField& ownField = panel_.GetRoot().Add(std::make_unique<IntegerField>());
    ownField.SetBinding("value", std::move(binding));
    panel_.Update();
    EXPECT_EQ(ownField.GetValue(), 7);
    own.reset();
    // Neither way may reach the root's source: the 9 is not written over its 3, and its 3 is not
    // read into the field.
    ownField.GetTextInput().EditText("9");
    panel_.Update();
    EXPECT_EQ(source_->Get<std::int32_t>("count"), 3);
    EXPECT_EQ(ownField.GetValue(), 9);
}

TEST_F(DataBindingTest, ANestedFieldIsWrittenIntoACopyOfItsOwnerWhichIsStoredBack) {
    // The field's path joins its parent's: "shape" then "Slope".
    Element& group = panel_.GetRoot().Add(std::make_unique<Element>());
    group.SetDataSourcePath(PropertyPath("shape"));
    FloatField& field = group.Add(std::make_unique<FloatField>());
    field.SetBinding("value", std::make_unique<DataBinding>("Slope", BindingMode::TwoWay));
    panel_.Update();
    EXPECT_EQ(field.GetValue(), 0.5f);

    const Value before = source_->GetProperty("shape");
    field.GetTextInput().EditText("2.25");
    // The write is recorded under "shape", not "Slope": the whole struct is stored, with the
    // untouched 4 carried along.
    EXPECT_EQ(source_->writes, std::vector<std::string>{"shape"});
    EXPECT_EQ(source_->Get<Shape>("shape"), (Shape{2.25f, 4}));
    EXPECT_EQ(before.Get<Shape>().slope, 0.5f); // the box the source handed out was not written into
}

TEST(PropertyPaths, ReadAndWriteFailWhereAPartIsMissingOrTheTypeDoesNotFit) {
    Testing::RegisterToolkitTestTypes();
    FakeSource source;
    source.Change("shape", Shape{1.0f, 2}, false);
    EXPECT_EQ(ReadPath(source, PropertyPath("shape.Steps")).Get<std::int32_t>(), 2);
    // A missing part gives an empty Value, whether it is the first or the last part of the path.
    EXPECT_TRUE(ReadPath(source, PropertyPath("shape.Missing")).IsEmpty());
    EXPECT_TRUE(ReadPath(source, PropertyPath("missing.Steps")).IsEmpty());
    EXPECT_TRUE(ReadPath(source, PropertyPath()).IsEmpty());

    // A float is refused for an int32 rather than rounded, and neither failed write reaches the
    // source.
    EXPECT_FALSE(WritePath(source, PropertyPath("shape.Steps"), Value::From(1.5f)));
    EXPECT_FALSE(WritePath(source, PropertyPath("shape.Missing"), Value::From(std::int32_t{1})));
    EXPECT_TRUE(source.writes.empty());
    EXPECT_TRUE(WritePath(source, PropertyPath("shape.Steps"), Value::From(std::int32_t{9})));
    EXPECT_EQ(source.Get<Shape>("shape"), (Shape{1.0f, 9}));
}

TEST_F(DataBindingTest, HandlersMayDropTheBindingOrTheElementWhileItWrites) {
    IntegerField& clears = AddBound<IntegerField>("count");
    // Clears the binding while that binding is writing the 3; the field itself stays and keeps the
    // value.
    auto clear = clears.ValueChanged().Subscribe([&](const auto&) { clears.ClearBindings(); });
    IntegerField& removes = AddBound<IntegerField>("count");
    auto remove = removes.ValueChanged().Subscribe([&](const auto&) { removes.RemoveFromParent(); });
    panel_.Update();
    EXPECT_FALSE(clears.HasBindings());
    EXPECT_EQ(clears.GetValue(), 3);
    EXPECT_EQ(panel_.GetRoot().GetChildCount(), 1u);

    // Toward the source: the source's notification removes the field that is writing.
    remove.Reset();
    // Otherwise this handler would drop the new binding at the next change of the field.
    clear.Reset();
    clears.SetBinding("value", std::make_unique<DataBinding>("count", BindingMode::TwoWay));
    panel_.Update();
    // The write of 12 notifies before it returns, so the field goes away while its binding is
    // still writing. `clears` must not be used afterwards.
    auto drop =
        source_->PropertyChanged().Subscribe([&](Object&, const auto&) { clears.RemoveFromParent(); });
    clears.GetTextInput().EditText("12");
    EXPECT_EQ(source_->Get<std::int32_t>("count"), 12);
    EXPECT_EQ(panel_.GetRoot().GetChildCount(), 0u);
}

} // namespace
} // namespace Vantorel::Platform::Toolkit
