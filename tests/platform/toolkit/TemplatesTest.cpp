#include "ToolkitTestSupport.h"

#include "vantorel/platform/core/Log.h"
#include "vantorel/platform/toolkit/ChoiceFields.h"
#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/platform/toolkit/ListControls.h"
#include "vantorel/platform/toolkit/Templates.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Platform::Toolkit {
namespace {

// A view's own element type, made from its template attributes.
class Badge : public Element {
public:
    explicit Badge(std::string initialText)
        : text(std::move(initialText)) {}
    [[nodiscard]] std::string_view GetTypeName() const override { return "Badge"; }
    bool ApplyAttribute(std::string_view name, std::string_view value) override {
        if (name == "colour") {
            colour = value;
            return true;
        }
        return Element::ApplyAttribute(name, value);
    }
    std::string text;
    std::string colour;
};

std::unique_ptr<TemplateAsset> ParseTemplate(std::string_view json) {
    std::string error;
    auto asset = TemplateAsset::Parse(json, &error);
    EXPECT_NE(asset, nullptr) << error;
    return asset;
}

TEST(Templates, ACloneHasTheNamesClassesStylesAndAttributesOfItsTemplate) {
    Testing::RegisterToolkitTestTypes();
    ElementTypes::Register("Badge", [](const TemplateAttributes& attributes) {
        std::string text;
        for (const auto& [name, value] : attributes) {
            text = name == "text" ? value : text;
        }
        return std::make_unique<Badge>(text);
    });
    auto asset = ParseTemplate(R"({"elements": [
        {"type": "Label", "name": "Title", "classes": ["title-label", "big"], "text": "Hello",
         "style": {"fontStyle": "Bold", "width": 120, "color": [1, 0, 0]}},
        {"type": "ScrollView", "name": "Scroll", "children": [
            {"type": "TextField", "name": "Name", "label": "Name", "delayed": true, "maxLength": 8},
            {"type": "EnumField", "name": "Mood", "enumType": "Tests.Toolkit.Mood", "label": "Mood"},
            {"type": "Badge", "text": "new", "colour": "red", "tooltip": "A badge"}
        ]},
        {"type": "Foldout", "text": "More", "value": false, "children": [{"type": "Button", "text": "Go"}]},
        {"type": "ListView", "fixedItemHeight": 30, "reorderable": true}
    ]})");
    ASSERT_NE(asset, nullptr);
    Element root;
    asset->CloneTree(root);
    asset->CloneTree(root); // a template clones as often as it is asked
    ASSERT_EQ(root.GetChildCount(), 8u);

    auto* title = root.Query<Label>("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "Hello");
    EXPECT_EQ(std::vector<std::string>(title->GetClasses().begin(), title->GetClasses().end()),
              (std::vector<std::string>{"title-label", "big"}));
    EXPECT_EQ(title->GetStyle().fontStyle, FontStyle::Bold);
    EXPECT_EQ(title->GetStyle().width, 120.0f);
    EXPECT_EQ(title->GetStyle().color, (Color{1.0f, 0.0f, 0.0f, 1.0f}));

    auto& scroll = static_cast<ScrollView&>(root.GetChild(1));
    EXPECT_EQ(scroll.GetContent().GetChildCount(), 3u); // children go to the content container
    auto* name = root.Query<TextField>("Name");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->IsDelayed());
    EXPECT_EQ(name->GetLabel(), "Name");
    EXPECT_EQ(name->GetTextInput().GetMaxLength(), 8);
    auto* mood = root.Query<EnumField>("Mood");
    ASSERT_NE(mood, nullptr);
    EXPECT_EQ(&mood->GetEnumType(), &TypeOf<Testing::Mood>());
    auto* badge = root.Query<Badge>();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->text, "new");
    EXPECT_EQ(badge->colour, "red");
    EXPECT_EQ(badge->GetTooltip(), "A badge");

    auto* foldout = root.Query<Foldout>();
    ASSERT_NE(foldout, nullptr);
    EXPECT_FALSE(foldout->GetValue());
    EXPECT_EQ(foldout->GetText(), "More");
    EXPECT_NE(foldout->GetContent().Query<Button>(), nullptr);
    auto* list = root.Query<ListControl>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetFixedItemHeight(), 30.0f);
    EXPECT_TRUE(list->IsReorderable());
}

TEST(Templates, ATextThatIsNoTemplateFailsWithItsReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    for (const Case& test : {
             Case{R"({"elements": [{"type": "Spinner"}]})", "unknown element type 'Spinner'"},
             Case{R"({"elements": [{"type": "Element", "children": [{"name": "x"}]}]})",
                  "elements[0].children[0]"},
             Case{R"({"elements": [{"type": "Label", "text": ["a"]}]})", "attribute 'text'"},
             Case{R"({"elements": [{"type": "Label", "style": {"colour": [1, 0, 0]}}]})",
                  "unknown style 'colour'"},
             Case{R"({"rules": []})", "\"elements\""}, // a style sheet
             Case{"{", ""},
         }) {
        SCOPED_TRACE(test.json);
        std::string error;
        EXPECT_EQ(TemplateAsset::Parse(test.json, &error), nullptr);
        EXPECT_NE(error.find(test.reason), std::string::npos) << error;
    }
}

// #Container.box > (Label#Title.title-label, Button.remove-button), under a root.
class StyleSheets : public testing::Test {
protected:
    StyleSheets() {
        container_.SetName("Container");
        container_.AddClass("box");
        title_.SetName("Title");
        title_.AddClass("title-label");
        button_.AddClass("remove-button");
    }

    static std::unique_ptr<StyleSheet> Parse(std::string_view json) {
        std::string error;
        auto sheet = StyleSheet::Parse(json, &error);
        EXPECT_NE(sheet, nullptr) << error;
        return sheet;
    }

    Element root_;
    Element& container_ = root_.Add(std::make_unique<Element>());
    Label& title_ = container_.Add(std::make_unique<Label>("Title"));
    Button& button_ = container_.Add(std::make_unique<Button>("Remove"));
};

TEST_F(StyleSheets, SelectorsMatchByTypeClassNameAndAncestor) {
    struct Case {
        const char* selector;
        bool title;
        bool button;
    };
    for (const Case& test : {
             Case{"Label", true, false},
             Case{".title-label", true, false},
             Case{"#Title", true, false},
             Case{"Label.title-label", true, false},
             Case{"Button.title-label", false, false},
             Case{"Label#Title.title-label", true, false},
             Case{"#Container .remove-button", false, true},
             Case{"Element .box Button", false, true}, // ancestors need not be parents
             Case{"#Other .remove-button", false, false},
             Case{".remove-button Label", false, false},
             Case{"*", true, true},
             Case{"Label, Button", true, true},
         }) {
        SCOPED_TRACE(test.selector);
        auto sheet = Parse(std::string(R"({"rules": [{"selector": ")") + test.selector +
                           R"(", "style": {"width": 5}}]})");
        ASSERT_NE(sheet, nullptr);
        Style title;
        Style button;
        sheet->Apply(title_, title);
        sheet->Apply(button_, button);
        EXPECT_EQ(title.width.has_value(), test.title);
        EXPECT_EQ(button.width.has_value(), test.button);
    }
}

TEST_F(StyleSheets, OuterSheetsComeFirstLaterRulesWinAndCodeHasTheLastWord) {
    auto outer = Parse(R"({"rules": [
        {"selector": "Label", "style": {"width": 1, "height": 1, "minWidth": 1}},
        {"selector": ".title-label", "style": {"height": 2}}]})");
    auto inner = Parse(R"({"rules": [{"selector": "#Title", "style": {"width": 3, "display": "None"}}]})");
    // Added to the container before its ancestor's: the order of elements decides, not of calls.
    container_.AddStyleSheet(*inner);
    root_.AddStyleSheet(*outer);
    title_.GetStyle().minWidth = 4.0f;

    const Style resolved = title_.ResolveStyle();
    EXPECT_EQ(resolved.width, 3.0f);
    EXPECT_EQ(resolved.height, 2.0f);
    EXPECT_EQ(resolved.minWidth, 4.0f);
    EXPECT_EQ(resolved.display, Display::None);
    EXPECT_FALSE(button_.ResolveStyle().width.has_value());
    EXPECT_EQ(outer->GetRuleCount(), 2u);
}

TEST(StyleSheet, ATextThatIsNoStyleSheetFailsWithItsReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    for (const Case& test : {
             Case{R"({"rules": [{"selector": "Label >", "style": {}}]})", "unexpected '>'"},
             Case{R"({"rules": [{"selector": ".", "style": {}}]})", "a name must follow '.'"},
             Case{R"({"rules": [{"selector": "A,", "style": {}}]})", "empty selector"},
             Case{R"({"rules": [{"selector": "A", "style": {"fontStyle": "Italic"}}]})", "'fontStyle'"},
             Case{R"({"rules": [{"selector": "A", "style": {"color": [1, 0]}}]})", "'color'"},
             Case{R"({"rules": [{"selector": "A"}]})", "rules[0]"},
             Case{R"({"elements": []})", "\"rules\""}, // a template
         }) {
        SCOPED_TRACE(test.json);
        std::string error;
        EXPECT_EQ(StyleSheet::Parse(test.json, &error), nullptr);
        EXPECT_NE(error.find(test.reason), std::string::npos) << error;
    }
}

TEST(Resources, EachTextIsParsedOnceAsWhatItIs) {
    std::vector<std::string> warnings;
    ScopedLogSink sink([&](const LogEntry& entry) { warnings.emplace_back(entry.message); });
    Resources::Add("Tests/Toolkit/View", R"({"elements": [{"type": "Label"}]})");
    Resources::Add("Tests/Toolkit/Sheet", R"({"rules": [{"selector": "Label", "style": {"width": 2}}]})");

    const TemplateAsset* view = Resources::LoadTemplate("Tests/Toolkit/View");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Resources::LoadTemplate("Tests/Toolkit/View"), view);
    const StyleSheet* sheet = Resources::LoadStyleSheet("Tests/Toolkit/Sheet");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(Resources::LoadStyleSheet("Tests/Toolkit/Sheet"), sheet);
    EXPECT_TRUE(warnings.empty());

    EXPECT_EQ(Resources::LoadStyleSheet("Tests/Toolkit/View"), nullptr);
    EXPECT_EQ(Resources::LoadTemplate("Tests/Toolkit/Sheet"), nullptr);
    EXPECT_EQ(Resources::LoadTemplate("Tests/Toolkit/Missing"), nullptr);
    EXPECT_EQ(warnings.size(), 2u);

    // A replaced text is read anew; what was read before stays valid for those holding it.
    Resources::Add("Tests/Toolkit/Sheet", R"({"rules": []})");
    const StyleSheet* replaced = Resources::LoadStyleSheet("Tests/Toolkit/Sheet");
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->GetRuleCount(), 0u);
    EXPECT_EQ(sheet->GetRuleCount(), 1u);
}

TEST(ElementTypes, TheBuiltInControlsAreRegisteredUnderTheirTypeNames) {
    for (const char* name : {"Element",          "Label",        "Button",
                             "TextField",        "IntegerField", "LongField",
                             "FloatField",       "DoubleField",  "Toggle",
                             "Vector2Field",     "Vector3Field", "Vector2IntField",
                             "Vector3IntField",  "GroupBox",     "Foldout",
                             "ScrollView",       "Tab",          "TabView",
                             "TwoPaneSplitView", "ListView",     "MultiColumnListView"}) {
        std::unique_ptr<Element> element = ElementTypes::Create(name, {});
        ASSERT_NE(element, nullptr) << name;
        EXPECT_EQ(element->GetTypeName(), name);
    }
    EXPECT_NE(ElementTypes::Create("DropdownField", {}), nullptr);
    EXPECT_EQ(ElementTypes::Create("Spinner", {}), nullptr);

    std::vector<std::string> errors;
    ScopedLogSink sink([&](const LogEntry& entry) { errors.emplace_back(entry.message); });
    EXPECT_EQ(ElementTypes::Create("EnumField", {{"enumType", "Tests.Toolkit.Nothing"}}), nullptr);
    EXPECT_EQ(errors.size(), 1u);
}

} // namespace
} // namespace Vantorel::Platform::Toolkit
