#pragma once

#include "ui/integration/PaletteView.h"
#include "vantorel/common/blackboard/Variables.h"
#include "vantorel/platform/toolkit/ListControls.h"
#include "vantorel/platform/toolkit/Panel.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vantorel::Common::Fixtures {

/// The palette's document, view model and root view in a panel, as a designer would open them.
struct PaletteScene {
    std::shared_ptr<PaletteAsset> asset;
    std::unique_ptr<PaletteViewModel> viewModel;
    Platform::Toolkit::Panel panel;
    PaletteView* view = nullptr;

    /// `variables`: name and a new variable, in list order.
    explicit PaletteScene(std::vector<std::pair<std::string, std::shared_ptr<Variable>>> variables) {
        RegisterPaletteTypes();
        asset = std::make_shared<PaletteAsset>();
        for (auto& [name, variable] : variables) {
            asset->GetModel()->variables->TryAddItem(name, std::move(variable));
        }
        viewModel = std::make_unique<PaletteViewModel>();
        viewModel->Init(asset.get());
        view = &panel.GetRoot().Add(UI::CreateView<PaletteView>());
        view->UpdateView(viewModel.get());
        panel.Update();
    }
    PaletteScene(const PaletteScene&) = delete;
    PaletteScene& operator=(const PaletteScene&) = delete;
    ~PaletteScene() {
        view->UpdateView(nullptr);
        panel.GetRoot().Clear();
    }

    [[nodiscard]] PaletteModel& Model() const { return *asset->GetModel(); }
    [[nodiscard]] Platform::Toolkit::MultiColumnListControl& List() const {
        return *view->GetVariables().Query<Platform::Toolkit::MultiColumnListControl>();
    }
    /// The variables' names in the document's order.
    [[nodiscard]] std::vector<std::string> ModelNames() const {
        std::vector<std::string> names;
        for (const auto& variable : Model().variables->GetItems()) {
            names.push_back(variable->GetName());
        }
        return names;
    }
    /// The names the rows show, top to bottom.
    [[nodiscard]] std::vector<std::string> RowNames() const {
        std::vector<std::string> names;
        for (Platform::Toolkit::Element* row : List().GetRows()) {
            auto* label = List().GetCell(*row, "Name")->Query<Platform::Toolkit::Label>();
            names.push_back(label != nullptr ? label->GetText() : std::string());
        }
        return names;
    }
    [[nodiscard]] Platform::Toolkit::Element& Cell(std::size_t index, std::string_view column) const {
        return *List().GetCell(*List().GetRow(index), column);
    }
    /// The user types `text` into a text input and then clicks elsewhere.
    void Type(Platform::Toolkit::TextInput& input, const std::string& text) {
        input.Focus();
        input.EditText(text);
        panel.ClearFocus();
        panel.Update();
    }
};

} // namespace Vantorel::Common::Fixtures
