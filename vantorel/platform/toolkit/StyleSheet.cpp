#include "vantorel/platform/json/Text.h"
#include "vantorel/platform/toolkit/StyleJson.h"
#include "vantorel/platform/toolkit/Templates.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace Vantorel::Platform::Toolkit {

// Reading styles.

namespace {

template <class E, std::size_t N>
using Names = std::array<std::pair<std::string_view, E>, N>;

constexpr Names<Display, 2> displayNames{{{"Flex", Display::Flex}, {"None", Display::None}}};
constexpr Names<Visibility, 2> visibilityNames{
    {{"Visible", Visibility::Visible}, {"Hidden", Visibility::Hidden}}};
constexpr Names<FlexDirection, 2> directionNames{
    {{"Column", FlexDirection::Column}, {"Row", FlexDirection::Row}}};
constexpr Names<Align, 4> alignNames{
    {{"Start", Align::Start}, {"Center", Align::Center}, {"End", Align::End}, {"Stretch", Align::Stretch}}};
constexpr Names<FontStyle, 2> fontStyleNames{{{"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold}}};
constexpr Names<TextAlign, 9> textAlignNames{{{"UpperLeft", TextAlign::UpperLeft},
                                              {"UpperCenter", TextAlign::UpperCenter},
                                              {"UpperRight", TextAlign::UpperRight},
                                              {"MiddleLeft", TextAlign::MiddleLeft},
                                              {"MiddleCenter", TextAlign::MiddleCenter},
                                              {"MiddleRight", TextAlign::MiddleRight},
                                              {"LowerLeft", TextAlign::LowerLeft},
                                              {"LowerCenter", TextAlign::LowerCenter},
                                              {"LowerRight", TextAlign::LowerRight}}};

template <class E, std::size_t N>
bool ReadName(const Json::Node& node, const Names<E, N>& names, std::optional<E>& target) {
    if (node.IsString()) {
        for (const auto& [name, value] : names) {
            if (name == node.text) {
                target = value;
                return true;
            }
        }
    }
    return false;
}

bool ReadNumber(const Json::Node& node, std::optional<float>& target) {
    if (!node.IsNumber()) {
        return false;
    }
    switch (node.kind) {
    case Json::Node::Kind::Integer:
        target = static_cast<float>(node.integer);
        break;
    case Json::Node::Kind::Unsigned:
        target = static_cast<float>(node.unsignedInteger);
        break;
    default:
        target = static_cast<float>(node.number);
        break;
    }
    return true;
}

// [r, g, b] or [r, g, b, a], each from 0 to 1; without alpha the colour is opaque.
bool ReadColor(const Json::Node& node, std::optional<Color>& target) {
    if (!node.IsArray() || (node.items.size() != 3 && node.items.size() != 4)) {
        return false;
    }
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t index = 0; index < node.items.size(); ++index) {
        std::optional<float> channel;
        if (!ReadNumber(node.items[index], channel)) {
            return false;
        }
        channels[index] = *channel;
    }
    target = Color{channels[0], channels[1], channels[2], channels[3]};
    return true;
}

constexpr std::array<std::pair<std::string_view, std::optional<float> Style::*>, 15> lengthKeys{{
    {"flexGrow", &Style::flexGrow},
    {"width", &Style::width},
    {"minWidth", &Style::minWidth},
    {"maxWidth", &Style::maxWidth},
    {"height", &Style::height},
    {"minHeight", &Style::minHeight},
    {"marginLeft", &Style::marginLeft},
    {"marginTop", &Style::marginTop},
    {"marginRight", &Style::marginRight},
    {"marginBottom", &Style::marginBottom},
    {"fontSize", &Style::fontSize},
    {"paddingLeft", &Style::paddingLeft},
    {"paddingTop", &Style::paddingTop},
    {"paddingRight", &Style::paddingRight},
    {"paddingBottom", &Style::paddingBottom},
}};

constexpr std::array<std::pair<std::string_view, std::optional<Color> Style::*>, 3> colorKeys{{
    {"color", &Style::color},
    {"backgroundColor", &Style::backgroundColor},
    {"borderColor", &Style::borderColor},
}};

// Nullopt for an unknown key, else whether the value read.
std::optional<bool> ReadStyleValue(std::string_view key, const Json::Node& value, Style& style) {
    for (const auto& [name, member] : lengthKeys) {
        if (name == key) {
            return ReadNumber(value, style.*member);
        }
    }
    for (const auto& [name, member] : colorKeys) {
        if (name == key) {
            return ReadColor(value, style.*member);
        }
    }
    if (key == "display") {
        return ReadName(value, displayNames, style.display);
    }
    if (key == "visibility") {
        return ReadName(value, visibilityNames, style.visibility);
    }
    if (key == "flexDirection") {
        return ReadName(value, directionNames, style.flexDirection);
    }
    if (key == "alignItems") {
        return ReadName(value, alignNames, style.alignItems);
    }
    if (key == "justifyContent") {
        return ReadName(value, alignNames, style.justifyContent);
    }
    if (key == "textAlign") {
        return ReadName(value, textAlignNames, style.textAlign);
    }
    if (key == "fontStyle") {
        return ReadName(value, fontStyleNames, style.fontStyle);
    }
    return std::nullopt;
}

} // namespace

bool Detail::ReadStyle(const Json::Node& node, Style& style, std::string& error) {
    if (!node.IsObject()) {
        error = "a style is an object, not " + node.KindPhrase();
        return false;
    }
    for (const Json::Member& member : node.members) {
        std::optional<bool> read = ReadStyleValue(member.key, member.value, style);
        if (!read) {
            error = "unknown style '" + member.key + "'";
            return false;
        }
        if (!*read) {
            error = "style '" + member.key + "' cannot be " + member.value.KindPhrase();
            return false;
        }
    }
    return true;
}

// Selectors: compounds of a type name, classes and names, joined by blanks for "inside".

namespace {

struct Compound {
    std::string typeName; // empty: any type
    std::vector<std::string> classes;
    std::vector<std::string> names;

    [[nodiscard]] bool Matches(const Element& element) const {
        if (!typeName.empty() && element.GetTypeName() != typeName) {
            return false;
        }
        for (const std::string& className : classes) {
            if (!element.HasClass(className)) {
                return false;
            }
        }
        for (const std::string& name : names) {
            if (element.GetName() != name) {
                return false;
            }
        }
        return true;
    }
};

} // namespace

struct StyleSheet::Rule {
    std::vector<Compound> chain; // outermost first; the last one is the styled element
    Style style;

    // Right to left; with only the "inside" relation, the nearest matching ancestor is always the
    // best choice for each step.
    [[nodiscard]] bool Matches(const Element& element) const {
        if (!chain.back().Matches(element)) {
            return false;
        }
        const Element* ancestor = element.GetParent();
        for (auto step = chain.rbegin() + 1; step != chain.rend(); ++step) {
            while (ancestor != nullptr && !step->Matches(*ancestor)) {
                ancestor = ancestor->GetParent();
            }
            if (ancestor == nullptr) {
                return false;
            }
            ancestor = ancestor->GetParent();
        }
        return true;
    }
};

namespace {

bool IsNameCharacter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '-' || character == '_';
}

bool IsBlank(char character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\r';
}

// One compound selector, "Label.title-label#Name"; consumes it from `text`.
std::optional<Compound> ReadCompound(std::string_view& text, std::string& error) {
    Compound compound;
    bool empty = true;
    const auto readName = [&text]() {
        std::size_t length = 0;
        while (length < text.size() && IsNameCharacter(text[length])) {
            ++length;
        }
        std::string name(text.substr(0, length));
        text.remove_prefix(length);
        return name;
    };
    if (!text.empty() && text.front() == '*') {
        text.remove_prefix(1);
        empty = false;
    } else if (!text.empty() && IsNameCharacter(text.front())) {
        compound.typeName = readName();
        empty = false;
    }
    while (!text.empty() && (text.front() == '.' || text.front() == '#')) {
        const char kind = text.front();
        text.remove_prefix(1);
        std::string name = readName();
        if (name.empty()) {
            error = std::string("a name must follow '") + kind + "'";
            return std::nullopt;
        }
        (kind == '.' ? compound.classes : compound.names).push_back(std::move(name));
        empty = false;
    }
    if (empty || (!text.empty() && !IsBlank(text.front()) && text.front() != ',')) {
        error = text.empty() ? "an empty selector" : "unexpected '" + std::string(1, text.front()) + "'";
        return std::nullopt;
    }
    return compound;
}

// A selector list, "A B, .c": one chain per selector of the list.
std::optional<std::vector<std::vector<Compound>>> ReadSelector(std::string_view text, std::string& error) {
    std::vector<std::vector<Compound>> chains(1);
    for (;;) {
        while (!text.empty() && IsBlank(text.front())) {
            text.remove_prefix(1);
        }
        if (text.empty() || text.front() == ',') {
            if (chains.back().empty()) {
                error = "an empty selector";
                return std::nullopt;
            }
            if (text.empty()) {
                return chains;
            }
            text.remove_prefix(1);
            chains.emplace_back();
            continue;
        }
        std::optional<Compound> compound = ReadCompound(text, error);
        if (!compound) {
            return std::nullopt;
        }
        chains.back().push_back(std::move(*compound));
    }
}

bool Fail(std::string* error, std::string message) {
    if (error != nullptr) {
        *error = std::move(message);
    }
    return false;
}

} // namespace

StyleSheet::StyleSheet() = default;
StyleSheet::~StyleSheet() = default;

std::unique_ptr<StyleSheet> StyleSheet::Parse(std::string_view json, std::string* error) {
    Json::ParseError parseError;
    std::optional<Json::Node> root = Json::Parse(json, &parseError);
    if (!root) {
        Fail(error, parseError.Describe());
        return nullptr;
    }
    const Json::Node* rules = root->IsObject() ? root->Find("rules") : nullptr;
    if (rules == nullptr || !rules->IsArray()) {
        Fail(error, "a style sheet is an object with a \"rules\" array");
        return nullptr;
    }
    std::unique_ptr<StyleSheet> sheet(new StyleSheet());
    for (std::size_t index = 0; index < rules->items.size(); ++index) {
        const Json::Node& rule = rules->items[index];
        const std::string where = "rules[" + std::to_string(index) + "]: ";
        const Json::Node* selector = rule.IsObject() ? rule.Find("selector") : nullptr;
        const Json::Node* styleNode = rule.IsObject() ? rule.Find("style") : nullptr;
        if (selector == nullptr || !selector->IsString() || styleNode == nullptr) {
            Fail(error, where + "a rule has a \"selector\" text and a \"style\" object");
            return nullptr;
        }
        std::string reason;
        std::optional<std::vector<std::vector<Compound>>> chains = ReadSelector(selector->text, reason);
        Style style;
        if (!chains || !Detail::ReadStyle(*styleNode, style, reason)) {
            Fail(error, where + reason);
            return nullptr;
        }
        for (std::vector<Compound>& chain : *chains) {
            sheet->rules_.push_back(Rule{std::move(chain), style});
        }
    }
    return sheet;
}

// No specificity: later rules win, as they are listed.
void StyleSheet::Apply(const Element& element, Style& style) const {
    for (const Rule& rule : rules_) {
        if (rule.Matches(element)) {
            style.Overlay(rule.style);
        }
    }
}

std::size_t StyleSheet::GetRuleCount() const {
    return rules_.size();
}

Style Element::ResolveStyle() const {
    std::vector<const Element*> chain;
    for (const Element* element = this; element != nullptr; element = element->parent_) {
        chain.push_back(element);
    }
    Style resolved;
    for (auto owner = chain.rbegin(); owner != chain.rend(); ++owner) {
        for (const StyleSheet* sheet : (*owner)->styleSheets_) {
            sheet->Apply(*this, resolved);
        }
    }
    resolved.Overlay(style_);
    return resolved;
}

} // namespace Vantorel::Platform::Toolkit
