#pragma once

#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/status/CellProperty.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/ui/views/ElementExtension.h"

#include <cmath>
#include <string>
#include <string_view>

namespace Vantorel::Cognara::UI {

/// Scores closer than this to the one shown leave the label alone.
inline constexpr float ScoreDisplayTolerance = 1e-5f;

/// A score as the score cells show it: fixed point with three decimals, whatever the locale.
[[nodiscard]] std::string FormatScore(float score);

/// A centred label showing the item's "Score", bound to the cell's own property "Score" so that a
/// score that barely moved does not rewrite the label. It never renames.
template <class TItemViewModel>
class ScoreItemView : public BaseNameItemView<TItemViewModel> {
public:
    static constexpr std::string_view ScorePropertyName = "Score";

    explicit ScoreItemView(bool enableRemove)
        : BaseNameItemView<TItemViewModel>(false, enableRemove) {}

    [[nodiscard]] float GetScore() const { return score_; }
    /// Nothing for a score within ScoreDisplayTolerance of the stored one.
    void SetScore(float score) {
        if (std::abs(score - score_) < ScoreDisplayTolerance) {
            return;
        }
        score_ = score;
        UpdateScoreLabel();
    }

    [[nodiscard]] Platform::Value GetProperty(std::string_view name) const override {
        return name == ScorePropertyName ? Platform::Value::From(score_)
                                         : BaseNameItemView<TItemViewModel>::GetProperty(name);
    }
    bool SetProperty(std::string_view name, const Platform::Value& value) override {
        return WriteScore(name, value, true) || BaseNameItemView<TItemViewModel>::SetProperty(name, value);
    }
    bool SetPropertyWithoutNotify(std::string_view name, const Platform::Value& value) override {
        return WriteScore(name, value, false) ||
               BaseNameItemView<TItemViewModel>::SetPropertyWithoutNotify(name, value);
    }

protected:
    void OnInitialize() override {
        BaseNameItemView<TItemViewModel>::OnInitialize();
        if (Platform::Toolkit::Label* label = this->GetNameLabel()) {
            label->GetStyle().textAlign = Platform::Toolkit::TextAlign::MiddleCenter;
        }
    }
    void OnRefreshView(TItemViewModel* viewModel) override {
        BaseNameItemView<TItemViewModel>::OnRefreshView(viewModel);
        UpdateScoreLabel();
        Common::UI::Extensions::ElementExtension::SetDataBinding(*this, std::string(ScorePropertyName),
                                                                 ScorePropertyName,
                                                                 Platform::Toolkit::BindingMode::ToTarget);
    }
    void OnResetView() override {
        BaseNameItemView<TItemViewModel>::OnResetView();
        this->ClearBindings();
    }

private:
    void UpdateScoreLabel() {
        if (Platform::Toolkit::Label* label = this->GetNameLabel()) {
            label->SetText(FormatScore(score_));
        }
    }
    bool WriteScore(std::string_view name, const Platform::Value& value, bool notify) {
        return Detail::WriteCellProperty(*this, name, ScorePropertyName, value, notify,
                                         &ScoreItemView::GetScore, &ScoreItemView::SetScore);
    }

    float score_ = 0.0f;
};

/// A label showing the name of the target the item was last scored for ("TargetName"). It never
/// renames.
template <class TItemViewModel>
class TargetNameItemView : public BaseNameItemView<TItemViewModel> {
public:
    explicit TargetNameItemView(bool enableRemove)
        : BaseNameItemView<TItemViewModel>(false, enableRemove) {}

protected:
    void OnRefreshView(TItemViewModel* viewModel) override {
        BaseNameItemView<TItemViewModel>::OnRefreshView(viewModel);
        if (Platform::Toolkit::Label* label = this->GetNameLabel()) {
            Common::UI::Extensions::ElementExtension::SetDataBinding(
                *label, "text", "TargetName", Platform::Toolkit::BindingMode::ToTarget);
        }
    }
    void OnResetView() override {
        BaseNameItemView<TItemViewModel>::OnResetView();
        if (Platform::Toolkit::Label* label = this->GetNameLabel()) {
            label->ClearBindings();
        }
    }
};

} // namespace Vantorel::Cognara::UI
