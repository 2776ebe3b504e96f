#pragma once

#include "vantorel/common/extensions/ListExtension.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Cognara {

/// The members a decision or decision maker lists by name, in its own order: the considerations and
/// target filters of a decision, the decisions of a decision maker. It keeps them alive, so a member
/// removed from its container while listed here is still safe to score. Lookups by name are for
/// edits; passes walk the order.
template <class T>
class NamedMemberList {
public:
    struct Entry {
        std::string name;
        std::shared_ptr<T> member;
    };

    [[nodiscard]] const std::vector<Entry>& GetEntries() const { return entries_; }
    [[nodiscard]] std::size_t GetCount() const { return entries_.size(); }
    [[nodiscard]] bool IsEmpty() const { return entries_.empty(); }
    [[nodiscard]] bool Contains(std::string_view name) const { return Find(name) != entries_.end(); }

    /// The member listed under `name`, or null (also for an empty name).
    [[nodiscard]] T* Get(std::string_view name) const {
        auto found = Find(name);
        return found == entries_.end() ? nullptr : found->member.get();
    }
    /// As Get, saying whether it found one.
    bool TryGet(std::string_view name, T*& member) const {
        member = Get(name);
        return member != nullptr;
    }

    /// Inserts at `index` (0..count); false, with nothing changed, for an empty or listed name or a
    /// null member. An index outside the list raises std::out_of_range.
    bool TryInsert(std::size_t index, const std::string& name, std::shared_ptr<T> member) {
        if (index > entries_.size()) {
            throw std::out_of_range("index " + std::to_string(index) + " is outside 0.." +
                                    std::to_string(entries_.size()));
        }
        if (name.empty() || member == nullptr || Contains(name)) {
            return false;
        }
        entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(index),
                        Entry{name, std::move(member)});
        return true;
    }
    bool TryAppend(const std::string& name, std::shared_ptr<T> member) {
        return TryInsert(entries_.size(), name, std::move(member));
    }

    /// False for an empty name or one that is not listed.
    bool TryRemove(std::string_view name) {
        auto found = Find(name);
        if (found == entries_.end()) {
            return false;
        }
        entries_.erase(found);
        return true;
    }

    /// Lists the member under another name, in its place; false when `oldName` is not listed or
    /// `newName` is empty or taken.
    bool TryRename(std::string_view oldName, const std::string& newName) {
        auto found = Find(oldName);
        if (found == entries_.end() || newName.empty() || Contains(newName)) {
            return false;
        }
        found->name = newName;
        return true;
    }

    void Move(std::size_t sourceIndex, std::size_t destIndex) {
        Common::Extensions::ListExtension::Move(entries_, sourceIndex, destIndex);
    }

private:
    [[nodiscard]] typename std::vector<Entry>::const_iterator Find(std::string_view name) const {
        if (name.empty()) {
            return entries_.end();
        }
        return std::find_if(entries_.begin(), entries_.end(),
                            [name](const Entry& entry) { return entry.name == name; });
    }
    [[nodiscard]] typename std::vector<Entry>::iterator Find(std::string_view name) {
        const auto& self = *this;
        return entries_.begin() + (self.Find(name) - entries_.cbegin());
    }

    std::vector<Entry> entries_;
};

} // namespace Vantorel::Cognara
