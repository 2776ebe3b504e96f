#include "vantorel/platform/toolkit/Templates.h"

#include "vantorel/platform/core/Log.h"
#include "vantorel/platform/core/NumberParsing.h"
#include "vantorel/platform/json/Text.h"
#include "vantorel/platform/reflection/TypeRegistry.h"
#include "vantorel/platform/toolkit/ChoiceFields.h"
#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/platform/toolkit/ListControls.h"
#include "vantorel/platform/toolkit/StyleJson.h"
#include "vantorel/platform/toolkit/VectorFields.h"

#include <charconv>
#include <map>
#include <optional>
#include <system_error>

namespace Vantorel::Platform::Toolkit {

// Templates.

struct TemplateAsset::Node {
    std::string type;
    std::string name;
    std::vector<std::string> classes;
    Style style;
    TemplateAttributes attributes;
    std::vector<Node> children;
};

TemplateAsset::TemplateAsset() = default;
TemplateAsset::~TemplateAsset() = default;

namespace {

// An attribute's text: strings as they are, numbers and flags as a template would write them.
std::optional<std::string> AttributeText(const Json::Node& value) {
    switch (value.kind) {
    case Json::Node::Kind::String:
        return value.text;
    case Json::Node::Kind::Bool:
        return value.boolean ? "true" : "false";
    case Json::Node::Kind::Integer:
    case Json::Node::Kind::Unsigned:
    case Json::Node::Kind::Number:
        return Json::Print(value);
    default:
        return std::nullopt;
    }
}

// Reads the element nodes of one "elements" or "children" array; `where` names it in messages.
class TemplateReader {
public:
    template <class TNode>
    static bool ReadElements(const Json::Node& array, const std::string& where, std::vector<TNode>& nodes,
                             std::string& error) {
        if (!array.IsArray()) {
            error = where + " is an array, not " + array.KindPhrase();
            return false;
        }
        nodes.reserve(array.items.size());
        for (std::size_t index = 0; index < array.items.size(); ++index) {
            TNode& node = nodes.emplace_back();
            if (!ReadElement(array.items[index], where + "[" + std::to_string(index) + "]", node, error)) {
                return false;
            }
        }
        return true;
    }

private:
    template <class TNode>
    static bool ReadElement(const Json::Node& element, const std::string& where, TNode& node,
                            std::string& error) {
        if (!element.IsObject()) {
            error = where + ": an element is an object, not " + element.KindPhrase();
            return false;
        }
        const Json::Node* type = element.Find("type");
        if (type == nullptr || !type->IsString()) {
            error = where + ": an element names its \"type\"";
            return false;
        }
        if (!ElementTypes::IsRegistered(type->text)) {
            error = where + ": unknown element type '" + type->text + "'";
            return false;
        }
        node.type = type->text;
        for (const Json::Member& member : element.members) {
            if (!ReadMember(member, where, node, error)) {
                return false;
            }
        }
        return true;
    }

    template <class TNode>
    static bool ReadMember(const Json::Member& member, const std::string& where, TNode& node,
                           std::string& error) {
        const std::string& key = member.key;
        const Json::Node& value = member.value;
        if (key == "type") {
            return true;
        }
        if (key == "name") {
            if (!value.IsString()) {
                error = where + ": \"name\" is a text";
                return false;
            }
            node.name = value.text;
            return true;
        }
        if (key == "classes") {
            for (const Json::Node& className : value.items) {
                if (!className.IsString()) {
                    break;
                }
                node.classes.push_back(className.text);
            }
            if (!value.IsArray() || node.classes.size() != value.items.size()) {
                error = where + ": \"classes\" is an array of texts";
                return false;
            }
            return true;
        }
        if (key == "style") {
            std::string reason;
            if (!Detail::ReadStyle(value, node.style, reason)) {
                error = where + ": " + reason;
                return false;
            }
            return true;
        }
        if (key == "children") {
            return ReadElements(value, where + ".children", node.children, error);
        }
        std::optional<std::string> text = AttributeText(value);
        if (!text) {
            error =
                where + ": attribute '" + key + "' is a text, a number or a flag, not " + value.KindPhrase();
            return false;
        }
        node.attributes.emplace_back(key, std::move(*text));
        return true;
    }
};

} // namespace

std::unique_ptr<TemplateAsset> TemplateAsset::Parse(std::string_view json, std::string* error) {
    std::string reason;
    Json::ParseError parseError;
    std::optional<Json::Node> root = Json::Parse(json, &parseError);
    const Json::Node* elements = root && root->IsObject() ? root->Find("elements") : nullptr;
    std::unique_ptr<TemplateAsset> asset(new TemplateAsset());
    if (!root) {
        reason = parseError.Describe();
    } else if (elements == nullptr) {
        reason = "a template is an object with an \"elements\" array";
    } else if (TemplateReader::ReadElements(*elements, "elements", asset->nodes_, reason)) {
        return asset;
    }
    if (error != nullptr) {
        *error = std::move(reason);
    }
    return nullptr;
}

namespace {

template <class TNode>
void CloneInto(const TNode& node, Element& parent) {
    std::unique_ptr<Element> element = ElementTypes::Create(node.type, node.attributes);
    if (element == nullptr) {
        // Only a factory can refuse now (an enumeration field naming no enumeration): it said why.
        return;
    }
    if (!node.name.empty()) {
        element->SetName(node.name);
    }
    for (const std::string& className : node.classes) {
        element->AddClass(className);
    }
    element->GetStyle().Overlay(node.style);
    for (const auto& [name, value] : node.attributes) {
        element->ApplyAttribute(name, value);
    }
    Element& content = element->GetContentContainer();
    for (const TNode& child : node.children) {
        CloneInto(child, content);
    }
    parent.Add(std::move(element));
}

} // namespace

void TemplateAsset::CloneTree(Element& target) const {
    Element& content = target.GetContentContainer();
    for (const Node& node : nodes_) {
        CloneInto(node, content);
    }
}

// Element types.

namespace {

std::optional<std::string_view> FindAttribute(const TemplateAttributes& attributes, std::string_view name) {
    for (const auto& [key, value] : attributes) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

template <class N>
std::optional<N> ReadNumber(const TemplateAttributes& attributes, std::string_view name) {
    std::optional<std::string_view> text = FindAttribute(attributes, name);
    N value{};
    if (!text || FromChars(text->data(), text->data() + text->size(), value).ec != std::errc()) {
        return std::nullopt;
    }
    return value;
}

bool ReadFlag(const TemplateAttributes& attributes, std::string_view name) {
    std::optional<std::string_view> text = FindAttribute(attributes, name);
    return text && (*text == "true" || *text == "True");
}

template <class T>
ElementTypes::Factory Plain() {
    return [](const TemplateAttributes&) { return std::make_unique<T>(); };
}

std::unique_ptr<Element> MakeEnumField(const TemplateAttributes& attributes) {
    const std::string_view name = FindAttribute(attributes, "enumType").value_or("");
    const Type* type = TypeRegistry::Instance().FindByName(name);
    if (type == nullptr || type->GetKind() != TypeKind::Enum) {
        Log::Error("EnumField: '" + std::string(name) + "' is no registered enumeration", "Toolkit");
        return nullptr;
    }
    return std::make_unique<EnumField>(*type);
}

std::unique_ptr<Element> MakeSplitView(const TemplateAttributes& attributes) {
    auto view = std::make_unique<TwoPaneSplitView>();
    view->SetFixedPaneIndex(ReadNumber<std::size_t>(attributes, "fixedPaneIndex").value_or(0));
    if (std::optional<float> dimension = ReadNumber<float>(attributes, "fixedPaneInitialDimension")) {
        view->SetFixedPaneInitialDimension(*dimension);
    }
    if (FindAttribute(attributes, "orientation") == "Vertical") {
        view->SetOrientation(SplitOrientation::Vertical);
    }
    return view;
}

template <class TList>
std::unique_ptr<Element> MakeList(const TemplateAttributes& attributes) {
    auto list = std::make_unique<TList>();
    if (std::optional<float> height = ReadNumber<float>(attributes, "fixedItemHeight");
        height && *height > 0.0f) {
        list->SetFixedItemHeight(*height);
    }
    list->SetReorderable(ReadFlag(attributes, "reorderable"));
    const std::string_view selection = FindAttribute(attributes, "selectionType").value_or("Single");
    list->SetSelectionType(selection == "None"       ? SelectionType::None
                           : selection == "Multiple" ? SelectionType::Multiple
                                                     : SelectionType::Single);
    return list;
}

struct Registry {
    std::map<std::string, ElementTypes::Factory, std::less<>> factories;

    Registry() {
        factories.emplace("Element", Plain<Element>());
        factories.emplace("Label", Plain<Label>());
        factories.emplace("Button", Plain<Button>());
        factories.emplace("TextField", Plain<TextField>());
        factories.emplace("IntegerField", Plain<IntegerField>());
        factories.emplace("LongField", Plain<LongField>());
        factories.emplace("FloatField", Plain<FloatField>());
        factories.emplace("DoubleField", Plain<DoubleField>());
        factories.emplace("Toggle", Plain<Toggle>());
        factories.emplace("EnumField", &MakeEnumField);
        factories.emplace("DropdownField", Plain<DropdownField>());
        factories.emplace("Vector2Field", Plain<Vector2Field>());
        factories.emplace("Vector3Field", Plain<Vector3Field>());
        factories.emplace("Vector2IntField", Plain<Vector2IntField>());
        factories.emplace("Vector3IntField", Plain<Vector3IntField>());
        factories.emplace("GroupBox", Plain<GroupBox>());
        factories.emplace("Foldout", Plain<Foldout>());
        factories.emplace("ScrollView", Plain<ScrollView>());
        factories.emplace("Tab", Plain<Tab>());
        factories.emplace("TabView", Plain<TabView>());
        factories.emplace("TwoPaneSplitView", &MakeSplitView);
        factories.emplace("ListView", &MakeList<ListControl>);
        factories.emplace("MultiColumnListView", &MakeList<MultiColumnListControl>);
    }
};

// The built-in controls are registered on first use, not by a static initialiser.
Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

void ElementTypes::Register(std::string typeName, Factory factory) {
    GetRegistry().factories.insert_or_assign(std::move(typeName), std::move(factory));
}

bool ElementTypes::IsRegistered(std::string_view typeName) {
    const auto& factories = GetRegistry().factories;
    return factories.find(typeName) != factories.end();
}

std::unique_ptr<Element> ElementTypes::Create(std::string_view typeName,
                                              const TemplateAttributes& attributes) {
    const auto& factories = GetRegistry().factories;
    auto found = factories.find(typeName);
    if (found == factories.end() || !found->second) {
        return nullptr;
    }
    return found->second(attributes);
}

// Resources.

namespace {

struct Resource {
    std::string_view text;
    bool templateRead = false;
    bool sheetRead = false;
    std::unique_ptr<TemplateAsset> asset;
    std::unique_ptr<StyleSheet> sheet;
};

struct ResourceStore {
    std::map<std::string, Resource, std::less<>> resources;
    // Replaced texts' parsed forms: elements may still point at a sheet, and resources live as long
    // as the program.
    std::vector<std::unique_ptr<TemplateAsset>> replacedAssets;
    std::vector<std::unique_ptr<StyleSheet>> replacedSheets;
};

ResourceStore& GetStore() {
    static ResourceStore store;
    return store;
}

} // namespace

void Resources::Add(std::string path, std::string_view text) {
    ResourceStore& store = GetStore();
    Resource& resource = store.resources[std::move(path)];
    if (resource.asset) {
        store.replacedAssets.push_back(std::move(resource.asset));
    }
    if (resource.sheet) {
        store.replacedSheets.push_back(std::move(resource.sheet));
    }
    resource = Resource{};
    resource.text = text;
}

const TemplateAsset* Resources::LoadTemplate(std::string_view path) {
    auto& resources = GetStore().resources;
    auto found = resources.find(path);
    if (found == resources.end()) {
        return nullptr;
    }
    Resource& resource = found->second;
    if (!resource.templateRead) {
        resource.templateRead = true;
        std::string error;
        resource.asset = TemplateAsset::Parse(resource.text, &error);
        if (!resource.asset) {
            Log::Warning("'" + found->first + "' is no template: " + error, "Toolkit");
        }
    }
    return resource.asset.get();
}

const StyleSheet* Resources::LoadStyleSheet(std::string_view path) {
    auto& resources = GetStore().resources;
    auto found = resources.find(path);
    if (found == resources.end()) {
        return nullptr;
    }
    Resource& resource = found->second;
    if (!resource.sheetRead) {
        resource.sheetRead = true;
        std::string error;
        resource.sheet = StyleSheet::Parse(resource.text, &error);
        if (!resource.sheet) {
            Log::Warning("'" + found->first + "' is no style sheet: " + error, "Toolkit");
        }
    }
    return resource.sheet.get();
}

} // namespace Vantorel::Platform::Toolkit
