/*
 * Builds a menu tree from a flat list of slash-separated texts. Each text is cut into views of its
 * parts; the parts before the last find or create a submenu one level down, and the last becomes a
 * leaf holding the text's index.
 */
#include "vantorel/adapters/imgui/ChoiceTree.h"

#include <algorithm>
#include <string_view>

namespace Vantorel::Adapters::ImGui {

namespace {

std::vector<std::string_view> SplitPath(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        // The last part has no slash after it: npos becomes size(), so start moves to size() + 1
        // and the loop ends.
        const std::size_t slash = std::min(text.find('/', start), text.size());
        if (slash > start) {
            parts.push_back(text.substr(start, slash - start));
        }
        start = slash + 1;
    }
    if (parts.empty()) {
        parts.push_back(text);
    }
    return parts;
}

ChoiceNode& SubmenuOf(std::vector<ChoiceNode>& nodes, std::string_view text) {
    auto found = std::find_if(nodes.begin(), nodes.end(), [text](const ChoiceNode& node) {
        // A choice never matches, so "Move" and "Move/Wander" give a choice and a submenu side by
        // side.
        return node.choice < 0 && node.text == text;
    });
    if (found != nodes.end()) {
        return *found;
    }
    return nodes.emplace_back(ChoiceNode{std::string(text), -1, {}});
}

} // namespace

std::vector<ChoiceNode> BuildChoiceTree(std::span<const std::string> texts) {
    std::vector<ChoiceNode> roots;
    for (std::size_t index = 0; index < texts.size(); ++index) {
        const std::vector<std::string_view> parts = SplitPath(texts[index]);
        std::vector<ChoiceNode>* level = &roots;
        for (std::size_t depth = 0; depth + 1 < parts.size(); ++depth) {
            level = &SubmenuOf(*level, parts[depth]).children;
        }
        level->push_back(ChoiceNode{std::string(parts.back()), static_cast<std::int32_t>(index), {}});
    }
    return roots;
}

} // namespace Vantorel::Adapters::ImGui
