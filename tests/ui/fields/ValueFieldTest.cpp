/*
 * Checks the field that edits a value whose type is chosen at run time: it picks a toolkit control
 * for the type, passes on the control's changes and reports separately when an edit is applied.
 * The fixture puts one field into a panel and writes both events into a single list, so their
 * order can be checked. Foundation vectors are edited in controls of the engine's vectors, so the
 * field converts between them: change events carry the engine type, while GetValue and a bound
 * source get the foundation type.
 */
#include "vantorel/ui/fields/ValueField.h"
#include "vantorel/common/Registration.h"
#include "vantorel/common/curves/InfluenceCurve.h"
#include "vantorel/common/math/Float2.h"
#include "vantorel/common/math/Float3.h"
#include "vantorel/common/math/Int2.h"
#include "vantorel/common/math/Int3.h"
#include "vantorel/platform/reflection/TypeRegistry.h"
#include "vantorel/platform/toolkit/ChoiceFields.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/platform/toolkit/Panel.h"
#include "vantorel/platform/toolkit/VectorFields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Common::UI {
namespace {

using Platform::Type;
using Platform::TypeOf;
using Platform::Value;
using Platform::Vector2;
using Platform::Vector2Int;
using Platform::Vector3;
using Platform::Vector3Int;
namespace Toolkit = Platform::Toolkit;

enum class Tier : std::int32_t { Low = 1, High = 2 }; // no member of value 0

// Registered but without a control, to show that being known to the registry does not make a type
// editable.
class Plain final : public Platform::Object {};

void RegisterTestTypes() {
    // SetUp runs before each test, but a static local is initialised once per process, so the
    // types are registered a single time.
    static const bool registered = [] {
        RegisterFoundationTypes();
        auto& types = Platform::TypeRegistry::Instance();
        types.Enum<Tier>("Tests.Fields.Tier").Enumerator("Low", Tier::Low).Enumerator("High", Tier::High);
        types.Class<Plain>("Tests.Fields.Plain");
        return true;
    }();
    (void)registered;
}

/// A view model of typed properties: a write of a value of another type is refused, as a typed
/// setter would refuse it.
class TypedSource final : public Platform::Object,
                          public Toolkit::IPropertySource,
                          public Toolkit::INotifyBindablePropertyChanged {
public:
    // A test creates a property by writing its first value here, which raises no event;
    // SetProperty refuses names that are missing. The transparent comparator lets find take a
    // string_view without building a string.
    std::map<std::string, Value, std::less<>> values;
    int refused = 0;

    [[nodiscard]] Value GetProperty(std::string_view name) const override {
        auto found = values.find(name);
        return found != values.end() ? found->second : Value();
    }
    bool SetProperty(std::string_view name, const Value& value) override {
        auto found = values.find(name);
        // Types must match exactly: a Vector2 offered to a Float2 property is refused and counted,
        // even though the two convert.
        if (found == values.end() || found->second.GetType() != value.GetType()) {
            ++refused;
            return false;
        }
        // Stored before the event is raised, so a handler that reads the property back gets the
        // new value.
        found->second = value;
        changed_.Raise(*this, Toolkit::BindablePropertyChangedEventArgs{std::string(name)});
        return true;
    }
    [[nodiscard]] Platform::Event<Object&, const Toolkit::BindablePropertyChangedEventArgs&>&
    PropertyChanged() override {
        return changed_;
    }

private:
    Platform::Event<Object&, const Toolkit::BindablePropertyChangedEventArgs&> changed_;
};

/// A value field in a panel, with its events written down in order.
class ValueFieldTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestTypes(); }

    // Subscribes only after Initialize, so events raised while the field is set up stay out of the
    // list. The panel takes ownership and field_ is just a pointer into it.
    ValueField& Make(const Type* type, bool isDelayed = false, std::string label = "Value") {
        auto made = std::make_unique<ValueField>(type, isDelayed, std::move(label));
        made->Initialize();
        field_ = &panel_.GetRoot().Add(std::move(made));
        changed_ = field_->ValueChanged().Subscribe([this](const Value& value) {
            events_.push_back("changed " + value.ToString());
            // Kept next to the text because the text does not tell the type; tests ask these
            // values whether they are float, Vector2 and so on.
            values_.push_back(value);
        });
        applied_ = field_->InputApplied().Subscribe([this] { events_.emplace_back("applied"); });
        return *field_;
    }
    template <class TControl>
    TControl& Control() {
        auto* control = dynamic_cast<TControl*>(field_->GetValueFieldConcrete());
        EXPECT_NE(control, nullptr);
        return *control;
    }

    Toolkit::Panel panel_;
    ValueField* field_ = nullptr;
    std::vector<std::string> events_;
    std::vector<Value> values_;
    // The subscriptions come last and are therefore destroyed first, before the lists their
    // handlers write to and the panel that owns the field.
    Platform::Subscription changed_;
    Platform::Subscription applied_;
};

TEST_F(ValueFieldTest, MakesTheControlOfEachValueType) {
    struct Case {
        const Type* type;
        std::string_view control; // empty: none
    };
    // A foundation vector and its engine counterpart share one control. The 8-bit integer has none
    // although the wider ones do, and a null type is allowed and simply gives an invalid field.
    const Case cases[] = {
        {&TypeOf<std::int32_t>(), "IntegerField"},
        {&TypeOf<std::int64_t>(), "LongField"},
        {&TypeOf<float>(), "FloatField"},
        {&TypeOf<double>(), "DoubleField"},
        {&TypeOf<std::string>(), "TextField"},
        {&TypeOf<bool>(), "Toggle"},
        {&TypeOf<Tier>(), "EnumField"},
        {&TypeOf<Float2>(), "Vector2Field"},
        {&TypeOf<Vector2>(), "Vector2Field"},
        {&TypeOf<Float3>(), "Vector3Field"},
        {&TypeOf<Vector3>(), "Vector3Field"},
        {&TypeOf<Int2>(), "Vector2IntField"},
        {&TypeOf<Vector2Int>(), "Vector2IntField"},
        {&TypeOf<Int3>(), "Vector3IntField"},
        {&TypeOf<Vector3Int>(), "Vector3IntField"},
        {&TypeOf<Plain>(), ""},
        {&TypeOf<InfluenceCurve>(), ""},
        {&TypeOf<std::uint8_t>(), ""},
        {nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type != nullptr ? c.type->GetFullName() : "none");
        ValueField field(c.type, true, "Speed");
        field.Initialize();
        ASSERT_EQ(field.IsValid(), !c.control.empty());
        if (!field.IsValid()) {
            // An invalid field stays empty, without even a label.
            EXPECT_EQ(field.GetChildCount(), 0u);
            continue;
        }
        Toolkit::Element* control = field.GetValueFieldConcrete();
        EXPECT_EQ(control->GetTypeName(), c.control);
        EXPECT_EQ(field.GetChildCount(), 1u);
        EXPECT_EQ(&field.GetChild(0), control);
        // The label goes to the control, which is the field's only child.
        EXPECT_EQ(dynamic_cast<Toolkit::FieldBase&>(*control).GetLabel(), "Speed");
        // Only text and number controls can be delayed, so the flag passed above is checked just
        // for them.
        if (auto* text = dynamic_cast<Toolkit::TextValueFieldBase*>(control)) {
            EXPECT_TRUE(text->IsDelayed());
            const auto& input = *control->Query<Toolkit::TextInput>();
            // The type cannot be null here: the null row has no control and has already left the
            // loop. Numbers are limited to 1000 characters, strings are not.
            EXPECT_EQ(input.GetMaxLength(), c.type->GetKind() == Platform::TypeKind::String ? -1 : 1000);
        }
    }
}

TEST_F(ValueFieldTest, WithoutAControlEveryOperationDoesNothing) {
    ValueField& field = Make(&TypeOf<Plain>());
    EXPECT_FALSE(field.IsValid());
    EXPECT_EQ(field.GetValueFieldConcrete(), nullptr);
    EXPECT_TRUE(field.GetValue().IsEmpty());
    field.SetValue(Value::From(1.0f));
    field.SetValueWithoutNotify(Value::From(1.0f));
    // Binding without a control is dropped as well, which the HasBindings check below confirms.
    field.SetValueDataBinding("Speed", Toolkit::BindingMode::TwoWay);
    field.ClearMarginLeft();
    EXPECT_EQ(field.GetChildCount(), 0u);
    EXPECT_FALSE(field.HasBindings());
    EXPECT_TRUE(events_.empty());
}

TEST_F(ValueFieldTest, ValueSettersGoThroughTheControl) {
    ValueField& field = Make(&TypeOf<std::int32_t>());
    field.SetValueWithoutNotify(Value::From(std::int32_t{4}));
    EXPECT_EQ(field.GetValue().Get<std::int32_t>(), 4);
    EXPECT_TRUE(events_.empty());
    field.SetValue(Value::From(std::int32_t{5}));
    field.SetValue(Value::From(std::int32_t{5})); // the same value: no change
    field.SetValue(Value::From(5.0f));            // not an int: refused
    // No "applied" follows: a value set from code is a change, not a finished edit. The float 5.0
    // is refused by type, although the number is the same.
    EXPECT_EQ(events_, (std::vector<std::string>{"changed 5"}));
    EXPECT_EQ(field.GetValue().Get<std::int32_t>(), 5);

    // Set on the control to give ClearMarginLeft something to reset; the margin belongs to the
    // control, not to the field around it.
    field.GetValueFieldConcrete()->GetStyle().marginLeft = 12.0f;
    field.ClearMarginLeft();
    EXPECT_EQ(field.GetValueFieldConcrete()->GetStyle().marginLeft, 0.0f);
}

TEST_F(ValueFieldTest, AToggleAppliesEveryChangeRightAfterIt) {
    Make(&TypeOf<bool>());
    Control<Toolkit::Toggle>().Flip();
    Control<Toolkit::Toggle>().Flip();
    // A flip is a complete edit, so each change is followed at once by its commit, without any
    // loss of focus.
    EXPECT_EQ(events_, (std::vector<std::string>{"changed True", "applied", "changed False", "applied"}));
    EXPECT_TRUE(values_[0].Is<bool>());
}

TEST_F(ValueFieldTest, AFloatFieldAppliesWhenItsTextInputLosesTheFocusOrItsLabelIsReleased) {
    Make(&TypeOf<float>());
    auto& control = Control<Toolkit::FloatField>();
    // The focus has to be there first, since the commit below comes from losing it.
    control.GetTextInput().Focus();
    control.GetTextInput().EditText("2.5");
    control.GetTextInput().EditText("2.75");
    // Not delayed, so each edit of the text reports at once, but nothing is applied while the
    // focus stays.
    EXPECT_EQ(events_, (std::vector<std::string>{"changed 2.5", "changed 2.75"}));
    EXPECT_TRUE(values_[0].Is<float>());

    panel_.ClearFocus();
    EXPECT_EQ(events_.back(), "applied");

    events_.clear();
    control.DragLabel(10.0f);
    EXPECT_EQ(events_.size(), 1u); // the drag changes, it does not commit
    control.GetLabelElement().SendMouseUp({});
    EXPECT_EQ(events_.back(), "applied");
    EXPECT_EQ(events_.size(), 2u);
}

TEST_F(ValueFieldTest, ADelayedTextFieldChangesOnlyWhenTheEditEnds) {
    Make(&TypeOf<std::string>(), true);
    auto& control = Control<Toolkit::TextField>();
    control.GetTextInput().Focus();
    control.GetTextInput().EditText("Guard");
    EXPECT_TRUE(events_.empty());
    panel_.ClearFocus();
    // The change comes before the commit, so a handler of InputApplied already finds the new text
    // in the field.
    EXPECT_EQ(events_, (std::vector<std::string>{"changed Guard", "applied"}));
}

TEST_F(ValueFieldTest, AnEnumerationFieldStartsAtZeroAndAppliesEveryChoice) {
    ValueField& field = Make(&TypeOf<Tier>());
    Value start = field.GetValue();
    ASSERT_TRUE(start.Is<Tier>());
    // Compared as a number because Tier has no name for 0; the field does not move to the first
    // member by itself.
    EXPECT_EQ(static_cast<std::int32_t>(start.Get<Tier>()), 0);

    // Takes a position, not a value: position 1 is the second member, High, whose value is 2.
    Control<Toolkit::EnumField>().Choose(1);
    ASSERT_EQ(events_.size(), 2u);
    EXPECT_EQ(events_[1], "applied");
    ASSERT_TRUE(values_[0].Is<Tier>());
    EXPECT_EQ(values_[0].Get<Tier>(), Tier::High);
}

TEST_F(ValueFieldTest, AVectorFieldReportsTheEngineVectorAndCommitsThroughItsParts) {
    Make(&TypeOf<Float2>());
    auto& control = Control<Toolkit::Vector2Field>();
    Toolkit::TextInput& x = control.GetPart(0).GetTextInput();
    x.Focus();
    x.EditText("1.5");
    ASSERT_EQ(values_.size(), 1u);
    ASSERT_TRUE(values_[0].Is<Vector2>());
    // Editing X reports the whole vector, with Y still at its 0.
    EXPECT_EQ(values_[0].Get<Vector2>(), (Vector2{1.5f, 0.0f}));

    // Moving from X to Y commits even though the focus stays within the same field.
    control.GetPart(1).GetTextInput().Focus(); // X loses the focus
    EXPECT_EQ(events_.back(), "applied");
    control.GetPart(1).GetLabelElement().SendMouseUp({});
    EXPECT_EQ(events_.back(), "applied");
    // One change and two commits: the label of Y commits on release although Y was not edited.
    EXPECT_EQ(events_.size(), 3u);
}

// A field of a foundation vector hands out the engine's vector; bound to a property of the foundation
// type it must store that type, which a typed property would otherwise refuse.
template <class TStored, class TEngine>
void ExpectBoundRoundTrip(const Type& type, TStored initial, TStored edited) {
    Toolkit::Panel panel;
    TypedSource source;
    // Puts the property in place with its type; from here on the source accepts only TStored for
    // it.
    source.values["Position"] = Value::From(initial);
    panel.GetRoot().SetDataSource(&source);
    auto made = std::make_unique<ValueField>(&type, false, "Position");
    made->Initialize();
    ValueField& field = panel.GetRoot().Add(std::move(made));
    std::vector<Value> reported;
    // Subscribed before the first update, so the refresh from the source is recorded as
    // reported[0].
    auto changed =
        field.ValueChanged().Subscribe([&reported](const Value& value) { reported.push_back(value); });
    field.SetValueDataBinding("Position", Toolkit::BindingMode::TwoWay);

    panel.Update();
    auto& control = dynamic_cast<Toolkit::BaseField<TEngine>&>(*field.GetValueFieldConcrete());
    EXPECT_EQ(control.GetValue(), TEngine(initial));
    // The control holds a TEngine, but the field reads back as the type of the property.
    ASSERT_TRUE(field.GetValue().Is<TStored>());

    field.SetValue(Value::From(TEngine(edited)));
    ASSERT_EQ(reported.size(), 2u); // the refresh from the source, then the edit
    EXPECT_TRUE(reported[1].Is<TEngine>());
    // Checked without another Update: the edit reaches the source at once, already converted,
    // since a TEngine that differs from TStored would have been refused.
    EXPECT_EQ(source.refused, 0);
    ASSERT_TRUE(source.values["Position"].Is<TStored>());
    EXPECT_EQ(source.values["Position"].Get<TStored>(), edited);

    source.SetProperty("Position", Value::From(initial));
    // The other direction waits for the panel: a change in the source shows in the control after
    // an update.
    panel.Update();
    EXPECT_EQ(control.GetValue(), TEngine(initial));
}

TEST_F(ValueFieldTest, ABoundFoundationVectorRoundTripsThroughItsSource) {
    ExpectBoundRoundTrip<Float2, Vector2>(TypeOf<Float2>(), {1.0f, 2.0f}, {3.5f, -4.0f});
    ExpectBoundRoundTrip<Float3, Vector3>(TypeOf<Float3>(), {1.0f, 2.0f, 3.0f}, {0.5f, 0.0f, -1.0f});
    ExpectBoundRoundTrip<Int2, Vector2Int>(TypeOf<Int2>(), {1, 2}, {-3, 7});
    ExpectBoundRoundTrip<Int3, Vector3Int>(TypeOf<Int3>(), {1, 2, 3}, {4, 0, -6});
    // Stored and engine type are the same here, which covers the path where nothing needs
    // converting.
    ExpectBoundRoundTrip<Vector2, Vector2>(TypeOf<Vector2>(), {1.0f, 2.0f}, {5.0f, 6.0f});
}

// What the field holds reads as the foundation type, so its owner can store it.
TEST_F(ValueFieldTest, AFoundationVectorFieldTakesEitherVectorTypeAndReadsAsItsOwn) {
    ValueField& field = Make(&TypeOf<Int2>());
    // Int2 is the field's own type and Vector2Int that of its control; both are accepted, and
    // GetValue answers in Int2 each time.
    field.SetValueWithoutNotify(Value::From(Int2{1, 2}));
    EXPECT_EQ(field.GetValue().Get<Int2>(), (Int2{1, 2}));
    field.SetValue(Value::From(Vector2Int{3, 4}));
    EXPECT_EQ(field.GetValue().Get<Int2>(), (Int2{3, 4}));
    // Only SetValue reported, and its event carries the control's type rather than the field's.
    ASSERT_EQ(values_.size(), 1u);
    EXPECT_EQ(values_[0].Get<Vector2Int>(), (Vector2Int{3, 4}));
}

} // namespace
} // namespace Vantorel::Common::UI
