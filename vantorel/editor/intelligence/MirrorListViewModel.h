#pragma once

#include "vantorel/decision/models/DecisionModel.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Vantorel::Cognara::UI {

class DecisionItemViewModelIntelligenceTab;

/// One of a decision's lists as a decision maker's row shows it: a mirror of the Decision tab's list
/// `TSourceList` of the same decision, whose items are `TSourceItem`. It follows that list's adds,
/// removes and moves and never writes the model: adding, removing and renaming through it are
/// refused. `TListBase` is the editor's list class it is made of, over `TItemViewModel`.
template <class TListBase, class TItemViewModel, class TSourceList, class TSourceItem>
class MirrorListViewModel : public TListBase {
public:
    using typename TListBase::ItemModelPtr;

    /// Keeps the owning decision row, then initialises with its model.
    void Init(std::shared_ptr<DecisionModel> model, DecisionItemViewModelIntelligenceTab* decision) {
        decisionViewModel_ = decision;
        this->Init(std::move(model));
    }
    using TListBase::Init;

    [[nodiscard]] DecisionItemViewModelIntelligenceTab* GetDecisionViewModel() const {
        return decisionViewModel_.Get();
    }

    /// Refused: names belong to the tab whose items are mirrored.
    bool TryRenameItem(TItemViewModel* /*item*/, const std::string& /*newName*/) override { return false; }
    using TListBase::TryRenameItem;

protected:
    MirrorListViewModel() = default;

    /// The list mirrored; null when none.
    [[nodiscard]] TSourceList* GetSource() const { return source_.Get(); }
    /// Follows `source` from now on; none stops following. Nothing for the list followed already.
    void SetSource(TSourceList* source) {
        if (source == source_.Get()) {
            return;
        }
        sourceItemIndexChanged_.Reset();
        sourceItemAdded_.Reset();
        sourceItemRemoved_.Reset();
        source_ = source;
        if (source == nullptr) {
            return;
        }
        sourceItemIndexChanged_ =
            source->ItemIndexChanged().Subscribe([this](std::int32_t sourceIndex, std::int32_t destIndex) {
                this->HandleItemIndexChanged(sourceIndex, destIndex);
            });
        sourceItemAdded_ =
            source->ItemAdded().Subscribe([this](TSourceItem* item) { OnSourceItemAdded(item); });
        sourceItemRemoved_ =
            source->ItemRemoved().Subscribe([this](TSourceItem* item) { OnSourceItemRemoved(item); });
    }

    /// After `item` joined the source.
    virtual void OnSourceItemAdded(TSourceItem* item) = 0;
    /// After `item` left the source.
    virtual void OnSourceItemRemoved(TSourceItem* item) = 0;

    /// Mirrors the source's `item` over its model, at its place: the source appends or inserts, the
    /// mirror keeps its order. Null for an item without model, or when none was made.
    TItemViewModel* MirrorSourceItem(TSourceItem* item) {
        if (item == nullptr || !item->GetModel()) {
            return nullptr;
        }
        const auto count = static_cast<std::int32_t>(this->GetItems().size());
        const std::int32_t index = item->GetIndex();
        TItemViewModel* created = nullptr;
        const bool made = this->TryCreateItemWithoutModel(
            item->GetModel(), index < 0 ? count : std::min(index, count), created);
        return made ? created : nullptr;
    }

    void OnDeinit() override {
        TListBase::OnDeinit();
        decisionViewModel_.Reset();
    }
    bool TryAddModelWithoutRecord(const ItemModelPtr& /*model*/, std::int32_t /*index*/) override {
        return false;
    }
    bool TryRemoveModelWithoutRecord(const ItemModelPtr& /*model*/) override { return false; }
    using TListBase::TryRemoveModelWithoutRecord;

private:
    Platform::Handle<DecisionItemViewModelIntelligenceTab> decisionViewModel_;
    Platform::Handle<TSourceList> source_;
    Platform::Subscription sourceItemIndexChanged_;
    Platform::Subscription sourceItemAdded_;
    Platform::Subscription sourceItemRemoved_;
};

} // namespace Vantorel::Cognara::UI
