/*
 * Parses a JSON object, changes one to three of its nodes and writes the text back over the input.
 * Each round walks the tree afresh, picks one node below the root and changes it according to its
 * kind. Replacement names come from the strings gathered on that walk, so a swapped name often
 * exists elsewhere in the document. Every choice draws on the caller's generator, which makes a
 * run repeatable from its seed. The buffer is written only at the very end, so a return of 0
 * leaves it untouched.
 */
#include "DocumentMutator.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace Vantorel::Fuzzing {
namespace {

using Json = nlohmann::json;

/// Every node of the document, parents before children, with the strings seen on the way.
struct Nodes {
    // Pointers into the tree itself: erasing or adding a node can invalidate them, so a collection
    // serves one mutation only.
    std::vector<Json*> all;
    // Holds values, not keys, and keeps duplicates, so a string used often is picked more often.
    std::vector<std::string> strings;
    std::vector<std::string> typeNames;
};

void Collect(Json& node, Nodes& nodes) {
    nodes.all.push_back(&node);
    if (node.is_string()) {
        nodes.strings.push_back(node.get<std::string>());
    } else if (node.is_object()) {
        for (auto& [key, child] : node.items()) {
            // A type name lands in both lists: here, and in strings when the recursion reaches the
            // same child.
            if (key == "$type" && child.is_string()) {
                nodes.typeNames.push_back(child.get<std::string>());
            }
            Collect(child, nodes);
        }
    } else if (node.is_array()) {
        for (Json& child : node) {
            Collect(child, nodes);
        }
    }
}

// The list must not be empty, or size() - 1 would wrap round to a huge index.
template <class T>
const T& Pick(const std::vector<T>& from, std::mt19937& random) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

Json EdgeNumber(std::mt19937& random) {
    // Sits on the borders of the number types: the ends of 32-bit integers, the top of 64-bit
    // ones, and 3.5e38, which is too large for a float (about 3.4e38) but fits a double.
    static const std::vector<Json> edges = {
        0,   -1,   1,     2,    1000000, -2147483648LL, 2147483647LL, 9223372036854775807LL,
        0.5, -0.5, 1e-45, 1e38, 3.5e38,  -1e308,        1e308};
    return Pick(edges, random);
}

// From "Rest" this gives an empty string, "RestRest", "Re", or the name with a generic type
// suffix.
std::string SpoiledName(std::string name, std::mt19937& random) {
    switch (std::uniform_int_distribution<int>(0, 3)(random)) {
    case 0:
        return {};
    case 1:
        return name + name;
    case 2:
        return name.empty() ? name : name.substr(0, name.size() / 2);
    default:
        name += "`1[System.Int32]";
        return name;
    }
}

void MutateString(Json& node, const Nodes& nodes, std::mt19937& random) {
    const std::string text = node.get<std::string>();
    // Judged by value, not by place: an ordinary string that equals some type name counts as one
    // too.
    const bool isTypeName =
        !nodes.typeNames.empty() &&
        std::find(nodes.typeNames.begin(), nodes.typeNames.end(), text) != nodes.typeNames.end();
    switch (std::uniform_int_distribution<int>(0, 3)(random)) {
    case 0:
        // A type name is swapped only for another type name, so the object can still read, but as
        // a different type. Neither list can be empty here, since this node's own string was
        // collected.
        node = isTypeName ? Pick(nodes.typeNames, random) : Pick(nodes.strings, random);
        break;
    case 1:
        node = SpoiledName(text, random);
        break;
    case 2:
        node = nullptr;
        break;
    default:
        node = EdgeNumber(random);
        break;
    }
}

void MutateContainer(Json& node, std::mt19937& random) {
    // There is no entry to pick, and size() - 1 would wrap below.
    if (node.empty()) {
        node = nullptr;
        return;
    }
    if (node.is_array()) {
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, node.size() - 1)(random);
        if (std::uniform_int_distribution<int>(0, 1)(random) == 0) {
            node.erase(at);
        } else {
            // The copy goes to the end: [a, b, c] with at = 1 becomes [a, b, c, b].
            node.push_back(node[at]);
        }
        return;
    }
    auto entry = node.begin();
    // Object iterators cannot jump, so advance walks to the entry one by one.
    std::advance(entry, std::uniform_int_distribution<std::size_t>(0, node.size() - 1)(random));
    if (std::uniform_int_distribution<int>(0, 1)(random) == 0) {
        node.erase(entry);
    } else {
        // The key stays with a null value, which a reader may treat differently from the missing
        // key above.
        entry.value() = nullptr;
    }
}

void MutateNode(Json& node, const Nodes& nodes, std::mt19937& random) {
    if (node.is_string()) {
        MutateString(node, nodes, random);
    } else if (node.is_number() || node.is_boolean() || node.is_null()) {
        // One time in five the value changes kind and becomes a string of the document.
        node = std::uniform_int_distribution<int>(0, 4)(random) == 0 ? Json(Pick(nodes.strings, random))
                                                                     : EdgeNumber(random);
    } else {
        MutateContainer(node, random);
    }
}

} // namespace

std::size_t MutateDocument(std::uint8_t* data, std::size_t size, std::size_t capacity, std::mt19937& random) {
    // The final false turns exceptions off; bad input comes back as a discarded value instead.
    Json document = Json::parse(data, data + size, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        return 0;
    }
    const int mutations = std::uniform_int_distribution<int>(1, 3)(random);
    for (int i = 0; i < mutations; ++i) {
        Nodes nodes;
        Collect(document, nodes);
        // Only the root is left, so there is nothing to change. Earlier rounds are dropped as
        // well.
        if (nodes.all.size() < 2) {
            return 0;
        }
        // Gives Pick something to draw from when the document holds no string.
        if (nodes.strings.empty()) {
            nodes.strings.emplace_back();
        }
        // The root stays an object: the reader refuses anything else at once.
        MutateNode(*nodes.all[std::uniform_int_distribution<std::size_t>(1, nodes.all.size() - 1)(random)],
                   nodes, random);
    }
    const std::string text = document.dump();
    // Refused whole, since text cut to fit would no longer parse.
    if (text.size() > capacity) {
        return 0;
    }
    std::copy(text.begin(), text.end(), data);
    return text.size();
}

} // namespace Vantorel::Fuzzing
