#pragma once

#include "editor/inputs/ScoringTabFixture.h"
#include "vantorel/editor/considerations/ConsiderationTabViews.h"
#include "vantorel/editor/considerations/ConsiderationViewModels.h"
#include "vantorel/platform/core/Event.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

// The skirmish document's considerations: IsHealthy and IsHurt read HealthOverFull; IsNear, IsTooClose
// and IsHandy read DistanceOverSight; IsInReach reads WithinReach.

namespace Vantorel::Cognara::UI::Fixtures {

/// `element`, which the test needs: a missing one ends the test run with a message.
template <class T>
[[nodiscard]] T& Must(T* element) {
    if (element == nullptr) {
        ADD_FAILURE() << "a view part is missing";
        std::abort();
    }
    return *element;
}

/// What an event with one item carried, in order.
template <class TItem>
class Carried {
public:
    explicit Carried(Platform::Event<TItem*>& event)
        : subscription_(event.Subscribe([this](TItem* item) { items_.push_back(item); })) {}
    [[nodiscard]] const std::vector<TItem*>& Get() const { return items_; }

private:
    std::vector<TItem*> items_;
    Platform::Subscription subscription_;
};

class ConsiderationFixture : public ScoringTabFixture {
protected:
    using NormalizationField = InputNormalizationViewConsiderationTab::NormalizationField;

    [[nodiscard]] ConsiderationListViewModel& Considerations() {
        return ViewModel().GetConsiderationListViewModel();
    }
    [[nodiscard]] ConsiderationItemViewModel& Consideration(const std::string& name) {
        ConsiderationItemViewModel* item = Considerations().GetItemByName(name);
        EXPECT_NE(item, nullptr) << name;
        return *item;
    }

    /// Clicks the consideration's row in its tab and gives the editor that shows it.
    ConsiderationView& Select(const std::string& name) {
        ConsiderationTabMainView& tab = Must(View().GetConsiderationTabMainView());
        Must(Must(tab.GetListView()).GetListView())
            .ClickRow(static_cast<std::size_t>(Consideration(name).GetIndex()));
        panel_.Update();
        return Editor();
    }
    [[nodiscard]] ConsiderationView& Editor() {
        return Must(Must(Must(View().GetConsiderationTabMainView()).GetSubView()).GetConsiderationView());
    }
    [[nodiscard]] InputNormalizationViewConsiderationTab& NormalizationPart() {
        return Must(Editor().GetInputNormalizationView());
    }
    [[nodiscard]] InputViewConsiderationTab& InputPart() { return Must(NormalizationPart().GetInputView()); }
    [[nodiscard]] NormalizationField& Popup() {
        return Must(NormalizationPart().GetInputNormalizationField());
    }
    /// The popup's list texts, in order.
    [[nodiscard]] std::vector<std::string> Choices() {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < Popup().GetChoiceCount(); ++i) {
            texts.push_back(Popup().GetChoiceText(i));
        }
        return texts;
    }
    /// Chooses the entry of that list text, as the user does.
    void Choose(const std::string& text) {
        const std::vector<std::string> texts = Choices();
        const auto found = std::find(texts.begin(), texts.end(), text);
        ASSERT_NE(found, texts.end()) << text;
        Popup().Choose(static_cast<std::size_t>(found - texts.begin()));
        panel_.Update();
    }

    /// The document as the last recorded change stored it: a change that records nothing leaves it.
    [[nodiscard]] const std::string& RecordedText() const { return asset_.GetSerializedModel(); }
};

} // namespace Vantorel::Cognara::UI::Fixtures
