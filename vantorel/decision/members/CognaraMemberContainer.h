#pragma once

#include "vantorel/common/containers/ItemContainer.h"
#include "vantorel/decision/members/CognaraMember.h"

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

namespace Vantorel::Cognara {

/// A container of members of one intelligence: it hands its intelligence to every item it holds, to
/// every item added later, and takes it from every item it removes. `TItem` is a member of an
/// intelligence (an `IRootObjectMember<ICognara>`).
template <class TItem>
class CognaraMemberContainer : public Common::ItemContainer<TItem>, public CognaraMemberCore {
public:
    using ItemPtr = typename Common::ItemContainer<TItem>::ItemPtr;

protected:
    CognaraMemberContainer() = default;

    void OnItemAdded(const ItemPtr& item) override { AsMember(*item).SetRootObject(GetIntelligence()); }
    void OnItemRemoved(const ItemPtr& item) override { AsMember(*item).SetRootObject(nullptr); }

private:
    static Common::IRootObjectMember<ICognara>& AsMember(TItem& item) { return item; }

    void OnRootObjectChanged(ICognara* intelligence) final {
        for (const ItemPtr& item : this->GetItems()) {
            AsMember(*item).SetRootObject(intelligence);
        }
    }
};

/// A member container that also lists, in the order they became so, the held items that need no target
/// (`TItem` is also an `INoTargetItem`). The items keep the list current when their flag changes.
template <class TItem>
class NoTargetContainer : public CognaraMemberContainer<TItem> {
public:
    using ItemPtr = typename CognaraMemberContainer<TItem>::ItemPtr;

    [[nodiscard]] std::span<TItem* const> GetNoTargetItems() const { return noTargetItems_; }

    /// Called by a held item whose no-target flag has just changed: true appends it (no check for a
    /// repeat), false removes its first occurrence.
    void OnItemHasNoTargetChanged(TItem& item, bool hasNoTarget) {
        if (hasNoTarget) {
            noTargetItems_.push_back(&item);
        } else {
            Remove(item);
        }
    }

protected:
    NoTargetContainer() = default;

    void OnItemAdded(const ItemPtr& item) override {
        CognaraMemberContainer<TItem>::OnItemAdded(item);
        if (AsNoTargetItem(*item).HasNoTarget()) {
            noTargetItems_.push_back(item.get());
        }
    }
    void OnItemRemoved(const ItemPtr& item) override {
        CognaraMemberContainer<TItem>::OnItemRemoved(item);
        // Looked for whatever the flag says now: a flag written straight into the field (as the
        // generic models do) must not leave a pointer to an item that is no longer held.
        Remove(*item);
    }

private:
    static const INoTargetItem& AsNoTargetItem(const TItem& item) { return item; }

    void Remove(TItem& item) { std::erase(noTargetItems_, &item); }

    std::vector<TItem*> noTargetItems_; // held items only: an item leaves the list when it is removed
};

/// Sets an item's no-target flag on a real change, and keeps the no-target list of the container that
/// holds it (none when it is held by none) current.
template <class TItem>
void ChangeNoTargetFlag(TItem& item, bool& flag, bool hasNoTarget, NoTargetContainer<TItem>* container) {
    if (hasNoTarget == flag) {
        return;
    }
    flag = hasNoTarget;
    if (container != nullptr) {
        container->OnItemHasNoTargetChanged(item, hasNoTarget);
    }
}

} // namespace Vantorel::Cognara
