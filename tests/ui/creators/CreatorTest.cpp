/*
 * Checks the name rule and the creator views that add items to a list by name, by type, or by
 * both. A test binds a creator to a fake list through UpdateView, types a name or picks a type as
 * a user would, presses the create button and reads back which names and types the list recorded.
 * Many checks concern the button's enabled state, which depends on the input, the bound list and
 * the root view. The type tests share the process-wide TypeRegistry, so they call a registration
 * helper before they build a creator, and what one test registers stays there for the next.
 */
#include "ui/views/ViewFakes.h"
#include "vantorel/platform/reflection/TypeRegistry.h"
#include "vantorel/ui/creators/BaseTypeItemCreatorView.h"
#include "vantorel/ui/creators/NameItemCreatorView.h"
#include "vantorel/ui/creators/NameTypeItemCreatorView.h"
#include "vantorel/ui/creators/NameValidator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Tests::UiFakes {
namespace {

using Common::UI::CreateView;
using Common::UI::NameValidator;
using Platform::Type;
using Platform::TypeOf;
using Platform::TypeRegistry;
using Platform::Toolkit::Button;
using Platform::Toolkit::TextField;

TEST(NameValidator, AcceptsOneTo64AsciiLettersDigitsAndUnderscores) {
    // The lengths 64 and 65 sit on either side of the upper limit, and the empty string is just
    // below the lower one. The bytes C3 A9 are one accented letter in UTF-8, refused because
    // neither byte is ASCII.
    const std::vector<std::pair<std::string, bool>> cases = {{"", false},
                                                             {"a", true},
                                                             {"Hunger_2", true},
                                                             {"_", true},
                                                             {std::string(64, 'x'), true},
                                                             {std::string(65, 'x'), false},
                                                             {"two words", false},
                                                             {"dash-ed", false},
                                                             {"caf\xC3\xA9", false},
                                                             {"tab\t", false},
                                                             {"dot.", false}};
    for (const auto& [name, valid] : cases) {
        EXPECT_EQ(NameValidator::ValidateName(name), valid) << "'" << name << "'";
    }
}

// The types a creator may offer: a base, concrete types directly and indirectly under it, an
// abstract one, a generic one, and one that a game registers later.
class CreatableBase : public Platform::Object {
public:
    // Pure virtual, so the base itself is abstract and must not appear among the choices.
    virtual void Act() = 0;
};
class Zebra : public CreatableBase {
public:
    void Act() override {}
};
// Ordinal order compares character codes: 'a' is 97 and 'Z' is 90, so apple comes after Zebra. A
// sort that ignores case would put it first.
class apple : public CreatableBase { // NOLINT(readability-identifier-naming): sorts after upper case
public:
    void Act() override {}
};
// Concrete and derived like Zebra, but TypeCreator excludes it. NameTypeCreator excludes nothing
// itself, and its test picks this type.
class Mango : public CreatableBase {
public:
    void Act() override {}
};
// Does not override Act and so stays abstract. It must be left out of the choices while Banana
// below it is still found.
class AbstractMiddle : public CreatableBase {};
class Banana : public AbstractMiddle {
public:
    void Act() override {}
};
// Registered only as Boxed<float>. That is a concrete type under the base, yet the expected
// choices omit it because it is generic.
template <class T>
class Boxed : public CreatableBase {
public:
    void Act() override {}
};
class GameOwn : public CreatableBase {
public:
    void Act() override {}
};

// The static local runs the lambda once per process, so every test can call this first without
// registering a type twice. Each base is registered ahead of the classes that name it.
void RegisterCreatableTypes() {
    static const bool registered = [] {
        auto& types = TypeRegistry::Instance();
        types.Class<CreatableBase>("Tests.Creators.CreatableBase");
        types.Class<Zebra, CreatableBase>("Tests.Creators.Zebra");
        types.Class<apple, CreatableBase>("Tests.Creators.apple");
        types.Class<Mango, CreatableBase>("Tests.Creators.Mango");
        types.Class<AbstractMiddle, CreatableBase>("Tests.Creators.AbstractMiddle");
        types.Class<Banana, AbstractMiddle>("Tests.Creators.Banana");
        types.Class<Boxed<float>, CreatableBase>(TypeRegistry::Generic<float>("Tests.Creators.Boxed`1"));
        return true;
    }();
    (void)registered;
}

// Kept apart from RegisterCreatableTypes so that a test can add the type after a creator has
// already been bound. Once added, it is also offered in tests that run later in the same process.
void RegisterGameOwnType() {
    static const bool registered = [] {
        TypeRegistry::Instance().Class<GameOwn, CreatableBase>("MyGame.GameOwn");
        return true;
    }();
    (void)registered;
}

class TypeCreator : public Common::UI::BasicTypeItemCreatorView<FakeList, FakeItem, FakeRootView> {
public:
    // The base type is set during construction, so it is in place before the first UpdateView.
    TypeCreator() { baseType_ = &TypeOf<CreatableBase>(); }

    // Hands out the address of a member, which is valid only while this creator lives.
    [[nodiscard]] const Common::UI::TypeSet* GetExcludedTypes() const override { return &excluded_; }
    [[nodiscard]] TypeField& Field() const { return Require(GetTypeField()); }

private:
    Common::UI::TypeSet excluded_{&TypeOf<Mango>()};
};

// Collects the texts in popup order. They are short names: a type registered as "MyGame.GameOwn"
// shows as "GameOwn".
std::vector<std::string>
ChoiceNames(const Common::UI::BaseTypeItemCreatorView<FakeList, FakeItem, FakeRootView>::TypeField& field) {
    std::vector<std::string> names;
    for (std::size_t index = 0; index < field.GetChoiceCount(); ++index) {
        names.push_back(field.GetChoiceText(index));
    }
    return names;
}

// Picks `type` in the popup as the user would.
template <class TField>
void ChooseType(TField& field, const Type& type) {
    const auto& choices = field.GetChoices();
    // Choices are pointers to type objects, so the search compares addresses, not names.
    const auto found = std::find(choices.begin(), choices.end(), &type);
    // A failed ASSERT leaves only this helper; the calling test goes on with no type chosen.
    ASSERT_NE(found, choices.end()) << type.GetFullName();
    // The distance from the start is the popup index: with Banana, GameOwn, Zebra, apple, Zebra
    // gives 2.
    field.Choose(static_cast<std::size_t>(found - choices.begin()));
}

TEST(TypeItemCreatorView, OffersEveryConcreteDerivedTypeOnceInOrdinalOrderAtEveryBinding) {
    RegisterCreatableTypes();
    FakeList list;
    FakeList other;
    auto creator = CreateView<TypeCreator>();
    // Going to another list and back would show duplicates if a binding added to the old choices
    // instead of replacing them.
    for (FakeList* bound : {&list, &other, &list}) {
        creator->UpdateView(bound);
    }
    RegisterGameOwnType(); // a game's own type, registered after the creator was first bound
    creator->UpdateView(&list);
    // Binding the same list again must not repeat the choices either.
    creator->UpdateView(&list);
    // Of the eight registered types, two are abstract, one is generic and one is excluded, which
    // leaves these four.
    EXPECT_EQ(ChoiceNames(creator->Field()),
              (std::vector<std::string>{"Banana", "GameOwn", "Zebra", "apple"}));
}

TEST(TypeItemCreatorView, TheButtonWaitsForATypeAndCreatesAnItemOfIt) {
    RegisterCreatableTypes();
    FakeList list;
    auto creator = CreateView<TypeCreator>();
    Button& button = Require(creator->GetCreateButton());
    EXPECT_EQ(button.GetText(), "Create");
    EXPECT_FALSE(button.IsEnabledSelf());
    EXPECT_EQ(creator->Field().GetSelectedText(), "None");
    EXPECT_EQ(creator->Field().GetLabel(), "Type");

    creator->UpdateView(&list);
    EXPECT_FALSE(button.IsEnabledSelf()); // binding alone does not enable it
    ChooseType(creator->Field(), TypeOf<Banana>());
    EXPECT_TRUE(button.IsEnabledSelf());
    EXPECT_EQ(creator->Field().GetSelectedText(), "Banana");
    button.Press();
    // Exactly one entry: neither the binding nor the choice created anything before the press.
    EXPECT_EQ(list.createdTypes, (std::vector<const Type*>{&TypeOf<Banana>()}));
}

TEST(TypeItemCreatorView, AnUnboundCreatorOrARunningCopyCreatesNothing) {
    RegisterCreatableTypes();
    FakeRootViewModel running(true);
    auto root = CreateView<FakeRootView>();
    root->UpdateView(&running);
    FakeList list;
    auto creator = CreateView<TypeCreator>();
    creator->SetRootView(root.get());
    creator->UpdateView(&list);
    // Index 1 is GameOwn or Zebra, depending on whether GameOwn was registered earlier in the
    // process. Either is a valid type, so only the running root view can keep the button off.
    creator->Field().Choose(1);
    EXPECT_FALSE(Require(creator->GetCreateButton()).IsEnabledSelf());

    auto unbound = CreateView<TypeCreator>();
    unbound->UpdateView(&list);
    // Passing nullptr unbinds a creator that has had a list; a choice made afterwards must not
    // enable the button.
    unbound->UpdateView(nullptr);
    unbound->Field().Choose(0);
    EXPECT_FALSE(Require(unbound->GetCreateButton()).IsEnabledSelf());
}

using NameCreator = Common::UI::NameItemCreatorView<FakeList, FakeItem, FakeRootView>;

TEST(NameItemCreatorView, TakesBackEveryCharacterThatNoNameMayHold) {
    FakeList list;
    auto creator = CreateView<NameCreator>();
    creator->UpdateView(&list);
    TextField& field = Require(creator->GetNameField());
    EXPECT_EQ(field.GetLabel(), "Name");
    // The inputs end in a space, a dash and a non-ASCII letter, and the last is too long: 6 + 59 =
    // 65 characters, one over the limit.
    for (const std::string& typed :
         {std::string("Hunger "), std::string("Hunger-"), std::string("Hunger\xC3\xA9"),
          std::string("Hunger") + std::string(59, 'r')}) {
        // Each round first enters a good name, which is what the field must fall back to when the
        // next edit is refused.
        field.GetTextInput().EditText("Hunger");
        field.GetTextInput().EditText(typed);
        EXPECT_EQ(field.GetValue(), "Hunger") << "'" << typed << "'";
        EXPECT_EQ(field.GetTextInput().GetText(), "Hunger");
        EXPECT_TRUE(Require(creator->GetCreateButton()).IsEnabledSelf());
    }
    // Empty text is not taken back, although ValidateName refuses it: the user must be able to
    // clear the field. Only the button reacts.
    field.GetTextInput().EditText("");
    EXPECT_EQ(field.GetValue(), "");
    EXPECT_FALSE(Require(creator->GetCreateButton()).IsEnabledSelf());
}

TEST(NameItemCreatorView, TheButtonFollowsWhetherTheNameIsFree) {
    FakeList list({"Hunger"});
    auto creator = CreateView<NameCreator>();
    creator->UpdateView(&list);
    TextField& field = Require(creator->GetNameField());
    Button& button = Require(creator->GetCreateButton());

    field.GetTextInput().EditText("Hunger");
    EXPECT_FALSE(button.IsEnabledSelf());
    // There is no UpdateView after the removal, so the button can change only if the creator
    // listens to the list.
    list.RemoveItemAt(0);
    EXPECT_TRUE(button.IsEnabledSelf());
    EXPECT_EQ(field.GetValue(), "Hunger");

    button.Press();
    EXPECT_EQ(list.createdNames, (std::vector<std::string>{"Hunger"}));
    EXPECT_EQ(list.createdTypes, (std::vector<const Type*>{nullptr})); // the list's own item type
    EXPECT_EQ(field.GetValue(), "Hunger");
    EXPECT_FALSE(button.IsEnabledSelf()); // the new item took the name
}

TEST(NameItemCreatorView, ARunningCopyKeepsTheButtonDisabled) {
    FakeRootViewModel running(true);
    auto root = CreateView<FakeRootView>();
    root->UpdateView(&running);
    FakeList list;
    auto creator = CreateView<NameCreator>();
    creator->SetRootView(root.get());
    creator->UpdateView(&list);
    // The name is valid and the list is empty, so the running root view is the one reason left for
    // a disabled button.
    Require(creator->GetNameField()).GetTextInput().EditText("Thirst");
    EXPECT_FALSE(Require(creator->GetCreateButton()).IsEnabledSelf());
}

class NameTypeCreator : public Common::UI::NameTypeItemCreatorView<FakeList, FakeItem, FakeRootView> {
public:
    NameTypeCreator() { baseType_ = &TypeOf<CreatableBase>(); }
    [[nodiscard]] TypeField& Field() const { return Require(GetTypeField()); }
};

TEST(NameTypeItemCreatorView, CreatesOnlyWithATypeChosenAndForgetsAListItWasUnboundFrom) {
    RegisterCreatableTypes();
    FakeList list;
    auto creator = CreateView<NameTypeCreator>();
    creator->UpdateView(&list);
    Button& button = Require(creator->GetCreateButton());
    Require(creator->GetNameField()).GetTextInput().EditText("Guard");
    EXPECT_TRUE(button.IsEnabledSelf()); // the name alone enables it
    button.Press();
    // The press with no type chosen must do nothing, since the enabled button does not guarantee a
    // type here.
    EXPECT_TRUE(list.createdNames.empty());

    ChooseType(creator->Field(), TypeOf<Mango>());
    button.Press();
    EXPECT_EQ(list.createdNames, (std::vector<std::string>{"Guard"}));
    EXPECT_EQ(list.createdTypes, (std::vector<const Type*>{&TypeOf<Mango>()}));
    EXPECT_FALSE(button.IsEnabledSelf());

    // The name "Guard" is taken at this point, so the button is off. If the creator still
    // listened, removing the item would turn it on.
    creator->UpdateView(nullptr);
    list.RemoveItemAt(0); // the name is free again, but the creator no longer listens
    EXPECT_FALSE(button.IsEnabledSelf());
}

} // namespace
} // namespace Vantorel::Tests::UiFakes
