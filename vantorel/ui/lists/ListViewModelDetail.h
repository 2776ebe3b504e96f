#pragma once

#include "vantorel/platform/reflection/TypeOf.h"

#include <any>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Common::UI::Detail {

/// How resynchronisation tells models apart: the model object, and its identifier.
struct ModelKey {
    const void* model = nullptr; // null: an item that has no model, which follows no model
    std::string_view id;
};

/// Pairs each item with at most one model and each model with at most one item. An item follows the
/// very model object it holds when that object is still listed; the others pair by identifier, the
/// k-th unpaired item of an identifier with the k-th unpaired model of it, in list order. So empty and
/// repeated identifiers still give every model its own item. Gives, per item, the model's index or -1.
[[nodiscard]] std::vector<std::int32_t> MatchItemsToModels(std::span<const ModelKey> items,
                                                           std::span<const ModelKey> models);

/// The steps of renaming a list entry whose name is also its key in the list's storage.
struct RenameSteps {
    std::function<void(const std::string& name)> setName; // the item's (and so its model's) name
    std::function<bool(const std::string& name)> removeEntry;
    std::function<bool(const std::string& name)> addEntry; // at the entry's old place
};

/// Sets the new name, takes the entry out under the old one and puts it back under the new one.
/// False when either storage step refuses; then the old name is set back, and an entry already
/// taken out is put back under it, so a refused rename loses nothing.
/// `oldName` is a copy: the first step changes the text that a caller's reference would point at.
bool RenameEntry(std::string oldName, const std::string& newName, const RenameSteps& steps);

/// The text of an item's creation info (a std::string, std::string_view or C string); empty for
/// anything else.
[[nodiscard]] std::string ItemInfoText(const std::any& itemInfo);

/// The short name of an item model type for undo names: the registered name, else the C++ class
/// name without its namespaces and template arguments.
[[nodiscard]] std::string ItemTypeName(const Platform::Type& type);

} // namespace Vantorel::Common::UI::Detail

namespace Vantorel::Common::UI {

/// A dragged row's move of `list`'s storage (`move`), under the undo record "Move Item: " and the
/// name of `TItemModel`, so that the stored document keeps the new order as it keeps adds and
/// removes. Where the record does not run it (no root view model, or no asset), it runs all the
/// same: the items list has moved already, and the two must not part.
template <class TItemModel, class TList, class TMove>
void RecordMove(TList& list, TMove&& move) {
    bool moved = false;
    list.Record("Move Item: " + Detail::ItemTypeName(Platform::TypeOf<TItemModel>()), [&] {
        move();
        moved = true;
    });
    if (!moved) {
        move();
    }
}

} // namespace Vantorel::Common::UI
