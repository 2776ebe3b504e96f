#pragma once

#include "vantorel/platform/toolkit/Element.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantorel::Platform::Toolkit {

/// The attributes of an element in a template, besides its type, name, classes, style and children.
using TemplateAttributes = std::vector<std::pair<std::string, std::string>>;

/// Style rules: each a selector and the styles it sets. A selector is a type name ("Label"), a class
/// (".title-label"), a name ("#NameField"), or those joined ("Label.title-label"); a blank between
/// two selectors asks for the first on an ancestor ("#Container .remove-button").
class StyleSheet {
public:
    /// Null, with the reason in `error`, for a text that is not a style sheet.
    static std::unique_ptr<StyleSheet> Parse(std::string_view json, std::string* error = nullptr);

    /// Overlays on `style`, in order, the rules that match `element`.
    void Apply(const Element& element, Style& style) const;
    [[nodiscard]] std::size_t GetRuleCount() const;

    StyleSheet(const StyleSheet&) = delete;
    StyleSheet& operator=(const StyleSheet&) = delete;
    ~StyleSheet();

private:
    struct Rule;
    StyleSheet();
    std::vector<Rule> rules_;
};

/// An element tree read from a template, cloned into views.
class TemplateAsset {
public:
    /// Null, with the reason in `error`, for a text that is not a template. Unknown element types fail
    /// at parse time, so a template that parses clones whole.
    static std::unique_ptr<TemplateAsset> Parse(std::string_view json, std::string* error = nullptr);

    /// Appends clones of the template's top elements to the target's content container, in order.
    void CloneTree(Element& target) const;

    TemplateAsset(const TemplateAsset&) = delete;
    TemplateAsset& operator=(const TemplateAsset&) = delete;
    ~TemplateAsset();

private:
    struct Node;
    TemplateAsset();
    std::vector<Node> nodes_;
};

/// The element types that templates can name: the toolkit's controls, and custom types that views
/// register. Main thread only.
class ElementTypes {
public:
    using Factory = std::function<std::unique_ptr<Element>(const TemplateAttributes&)>;

    /// Registers (or replaces) a type under `typeName`.
    static void Register(std::string typeName, Factory factory);
    template <std::derived_from<Element> T>
    static void Register(std::string typeName) {
        Register(std::move(typeName), [](const TemplateAttributes&) { return std::make_unique<T>(); });
    }
    [[nodiscard]] static bool IsRegistered(std::string_view typeName);
    /// Null for an unregistered type.
    [[nodiscard]] static std::unique_ptr<Element> Create(std::string_view typeName,
                                                         const TemplateAttributes& attributes);
};

/// Templates and style sheets by resource path ("Loomwork/ListViews/NameItemCreatorView": folders
/// joined by "/", no extension). Libraries add their compiled-in texts; each is read once, on first use.
class Resources {
public:
    /// Adds or replaces the text at `path`. The text must outlive the program (a compiled-in literal).
    static void Add(std::string path, std::string_view text);
    /// Null when there is no template at the path (or its text is not a template).
    [[nodiscard]] static const TemplateAsset* LoadTemplate(std::string_view path);
    /// Null when there is no style sheet at the path.
    [[nodiscard]] static const StyleSheet* LoadStyleSheet(std::string_view path);
};

} // namespace Vantorel::Platform::Toolkit
