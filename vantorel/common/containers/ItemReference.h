#pragma once

#include "vantorel/platform/core/Handle.h"

#include <memory>
#include <string>
#include <utility>

namespace Vantorel::Common {

/// Points at an item of a container by name. The item is looked up on first use and kept: the
/// reference never hears of removals or renames, so a found item stays found (and alive) until the
/// name or the container changes. A miss is not remembered; the next use looks again.
template <class TItem, class TContainer>
class ItemReference {
public:
    ItemReference() = default;
    /// Stores both; nothing is looked up yet.
    ItemReference(std::string name, TContainer* container)
        : name_(std::move(name))
        , container_(container) {}

    [[nodiscard]] const std::string& GetName() const { return name_; }
    /// On a change of the text, stores it and looks the item up again.
    void SetName(std::string name) {
        if (name == name_) {
            return;
        }
        name_ = std::move(name);
        item_ = Find();
    }

    /// The container, or null (also once it is gone).
    [[nodiscard]] TContainer* GetContainer() const { return container_.Get(); }
    /// On a change to another container, stores it and looks the item up again.
    void SetContainer(TContainer* container) {
        if (container == container_.Get()) {
            return;
        }
        container_ = container;
        item_ = Find();
    }

    /// The item found before, else the item found now, else null.
    [[nodiscard]] const std::shared_ptr<TItem>& GetItem() const {
        if (item_ == nullptr) {
            item_ = Find();
        }
        return item_;
    }

private:
    std::shared_ptr<TItem> Find() const {
        std::shared_ptr<TItem> found;
        if (TContainer* container = container_.Get(); container != nullptr && !name_.empty()) {
            container->TryGetItem(name_, found);
        }
        return found;
    }

    std::string name_;
    Platform::Handle<TContainer> container_;
    mutable std::shared_ptr<TItem> item_; // the cache: filled by the first successful lookup
};

} // namespace Vantorel::Common
