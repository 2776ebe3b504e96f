#pragma once

#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/ChoiceFields.h"
#include "vantorel/platform/toolkit/Controls.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantorel::Cognara::UI {

/// The order and texts of the popups that pick an item owned by another tab, on plain texts.
class ItemChoiceOrder {
public:
    ItemChoiceOrder() = delete;

    /// What a choice is sorted and shown by.
    struct Keys {
        std::string category;
        /// Used only when both choices' categories are blank (a normalization's input name).
        std::string secondary;
        std::string name;
    };

    /// Empty or only white space.
    [[nodiscard]] static bool IsBlank(std::string_view text);
    /// Negative when `a` comes first. Null is the none entry, which leads. A non-blank category
    /// comes before a blank one and categories compare ordinally; when both are blank the secondary
    /// keys take their place, and when those are blank too the names decide. Equal keys: the names.
    [[nodiscard]] static int Compare(const Keys* a, const Keys* b);
    /// "category/name", else "secondary/name", else the name.
    [[nodiscard]] static std::string FormatListItem(const Keys& keys);
};

template <class TItem>
struct ItemChoiceKeys {
    std::function<std::string(const TItem&)> category;
    /// May be empty: no secondary key.
    std::function<std::string(const TItem&)> secondaryKey;
};

/// A popup that picks an item owned by another tab: an optional "None" first, the items sorted by
/// ItemChoiceOrder, and the sentinel "CREATE NEW" last. Choosing the sentinel puts the previous value
/// back and raises CreateNewChosen; every other change raises ChoiceChanged.
///
/// Choices are held by handle: an item destroyed without its owner removing it reads as none and can
/// no longer be chosen. Owners still remove every item that leaves its list (RemoveChoice), so that
/// it leaves the popup at once.
template <class TItem>
class ItemChoiceField : public Platform::Toolkit::PopupField<Platform::Handle<TItem>> {
    using Base = Platform::Toolkit::PopupField<Platform::Handle<TItem>>;

public:
    using Choice = Platform::Handle<TItem>;

    ItemChoiceField(std::string label, ItemChoiceKeys<TItem> keys, TItem* sentinel)
        : Base(std::move(label))
        , keys_(std::move(keys))
        , sentinel_(sentinel) {
        this->SetFormatListItem([this](const Choice& choice) { return FormatListItem(choice); });
        this->SetFormatSelectedValue([this](const Choice& choice) { return FormatSelected(choice); });
        valueChanged_ = this->ValueChanged().Subscribe(
            [this](const Platform::Toolkit::ChangeEvent<Choice>& change) { OnValueChanged(change); });
    }

    [[nodiscard]] TItem* GetSentinel() const { return sentinel_; }
    /// The chosen item; null for none (and for an item that is gone).
    [[nodiscard]] TItem* GetChosen() const { return this->GetValue().Get(); }
    void SetChosen(TItem* item) { this->SetValue(Choice(item)); }
    void SetChosenWithoutNotify(TItem* item) { this->SetValueWithoutNotify(Choice(item)); }

    /// Empties the choices, appends none when `withNone`, then every item of `items` (a range of
    /// unique_ptr<TItem>) that passes `filter`, sorts them, and appends the sentinel. The value stays.
    template <class TItems, class TFilter>
    void Refill(const TItems& items, TFilter&& filter, bool withNone) {
        std::vector<Choice>& choices = this->GetChoices();
        choices.clear();
        if (withNone) {
            choices.emplace_back();
        }
        for (const auto& item : items) {
            if (item && filter(*item)) {
                choices.emplace_back(item.get());
            }
        }
        std::stable_sort(choices.begin(), choices.end(),
                         [this](const Choice& a, const Choice& b) { return Compare(a, b) < 0; });
        choices.emplace_back(sentinel_);
    }
    template <class TItems>
    void Refill(const TItems& items, bool withNone) {
        Refill(
            items, [](const TItem&) { return true; }, withNone);
    }

    /// Just above the sentinel, unsorted until the next Refill.
    void InsertBeforeSentinel(TItem* item) {
        std::vector<Choice>& choices = this->GetChoices();
        Prune();
        const auto sentinel = std::find(choices.begin(), choices.end(), Choice(sentinel_));
        choices.insert(sentinel, Choice(item));
    }
    /// True when the item was offered.
    bool RemoveChoice(TItem* item) {
        std::vector<Choice>& choices = this->GetChoices();
        const auto found = std::find(choices.begin(), choices.end(), Choice(item));
        const bool offered = found != choices.end();
        if (offered) {
            choices.erase(found);
        }
        Prune();
        return offered;
    }
    /// Shows the chosen item again without an event, so that a new name is displayed.
    void ShowAgain() { this->SetValueWithoutNotify(this->GetValue()); }

    /// The user chose the sentinel; the previous value is back already.
    [[nodiscard]] Platform::Event<>& CreateNewChosen() { return createNewChosen_; }
    /// Any other change of the value, with the previous and the chosen item.
    [[nodiscard]] Platform::Event<TItem*, TItem*>& ChoiceChanged() { return choiceChanged_; }

    /// A choice that is gone is not chosen: it reads as none.
    void Choose(std::size_t index) override {
        const std::vector<Choice>& choices = this->GetChoices();
        if (index < choices.size() && (IsNoneEntry(choices[index]) || choices[index].Get() != nullptr)) {
            Base::Choose(index);
        }
    }

private:
    [[nodiscard]] ItemChoiceOrder::Keys KeysOf(const TItem& item) const {
        return {keys_.category ? keys_.category(item) : std::string(),
                keys_.secondaryKey ? keys_.secondaryKey(item) : std::string(), std::string(item.GetName())};
    }
    [[nodiscard]] int Compare(const Choice& a, const Choice& b) const {
        const TItem* first = a.Get();
        const TItem* second = b.Get();
        if (first == nullptr || second == nullptr) {
            return first == second ? 0 : (first == nullptr ? -1 : 1);
        }
        const ItemChoiceOrder::Keys firstKeys = KeysOf(*first);
        const ItemChoiceOrder::Keys secondKeys = KeysOf(*second);
        return ItemChoiceOrder::Compare(&firstKeys, &secondKeys);
    }
    [[nodiscard]] std::string FormatListItem(const Choice& choice) const {
        const TItem* item = choice.Get();
        if (item == nullptr || item == sentinel_) {
            return FormatSelected(choice);
        }
        return ItemChoiceOrder::FormatListItem(KeysOf(*item));
    }
    [[nodiscard]] std::string FormatSelected(const Choice& choice) const {
        const TItem* item = choice.Get();
        if (item == nullptr) {
            return "None";
        }
        return item == sentinel_ ? std::string("CREATE NEW") : std::string(item->GetName());
    }
    void OnValueChanged(const Platform::Toolkit::ChangeEvent<Choice>& change) {
        TItem* previous = change.previousValue.Get();
        TItem* chosen = change.newValue.Get();
        if (chosen == sentinel_ && chosen != nullptr) {
            this->SetValueWithoutNotify(change.previousValue);
            createNewChosen_.Raise();
            return;
        }
        if (previous == sentinel_ && previous != nullptr) {
            return;
        }
        choiceChanged_.Raise(previous, chosen);
    }
    // The none entry, as opposed to a handle whose item is gone.
    [[nodiscard]] static bool IsNoneEntry(const Choice& choice) { return choice == Choice(); }
    // Items destroyed without a removal leave the list of choices here.
    void Prune() {
        std::vector<Choice>& choices = this->GetChoices();
        std::erase_if(choices,
                      [](const Choice& choice) { return !IsNoneEntry(choice) && choice.Get() == nullptr; });
    }

    ItemChoiceKeys<TItem> keys_;
    TItem* sentinel_;
    Platform::Event<> createNewChosen_;
    Platform::Event<TItem*, TItem*> choiceChanged_;
    Platform::Subscription valueChanged_;
};

} // namespace Vantorel::Cognara::UI
