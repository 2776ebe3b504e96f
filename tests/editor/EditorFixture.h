#pragma once

#include "vantorel/decision/Registration.h"
#include "vantorel/decision/models/CognaraAsset.h"
#include "vantorel/editor/root/CognaraView.h"
#include "vantorel/editor/root/CognaraViewController.h"
#include "vantorel/editor/root/CognaraViewModel.h"
#include "vantorel/platform/toolkit/Panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// The editor opened on an intelligence asset as the host game opens it: a controller whose view sits
// in a panel, a view model made for the asset, and ShowView's opening.

namespace Vantorel::Cognara::UI::Fixtures {

/// A document of the test data folder ("skirmish.json": one of every part of an intelligence).
inline std::string ReadEditorTestData(const std::string& fileName) {
    const auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / fileName;
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// An intelligence asset that keeps the names of the changes recorded on it, in order.
class RecordingAsset final : public CognaraAsset {
public:
    void Record(const std::string& name, const std::function<void()>& action, bool save) override {
        records.push_back(name);
        CognaraAsset::Record(name, action, save);
    }

    std::vector<std::string> records;
};

class EditorFixture : public ::testing::Test {
protected:
    EditorFixture() {
        RegisterDecisionTypes();
        view_ = &panel_.GetRoot().Add(controller_.TakeView());
    }

    /// Loads `document` into the asset, as an agent's running copy when `runtime`, and opens the
    /// editor on it. The panel runs one update, as a frame would.
    void Open(const std::string& document, bool runtime = false) {
        Load(document, runtime);
        ShowEditor();
    }
    /// The first half of Open: the asset holds the document, nothing is shown yet.
    void Load(const std::string& document, bool runtime = false) {
        asset_.SetIsRuntime(runtime);
        asset_.ImportModel(document);
        asset_.records.clear();
    }
    /// The second half: a new view model for the asset, shown.
    void ShowEditor() {
        viewModel_ = controller_.CreateViewModel(&asset_);
        controller_.UpdateView(viewModel_.get());
        panel_.Update();
    }
    void OpenSkirmish(bool runtime = false) { Open(ReadEditorTestData("skirmish.json"), runtime); }

    /// The asset's stored document, as it stands after the edits.
    [[nodiscard]] std::string StoredText() {
        asset_.SerializeModel();
        return asset_.GetSerializedModel();
    }

    [[nodiscard]] CognaraView& View() { return *view_; }
    [[nodiscard]] CognaraViewModel& ViewModel() { return *viewModel_; }
    [[nodiscard]] CognaraModel& Model() { return *asset_.GetModel(); }

    RecordingAsset asset_;
    CognaraViewController controller_{true};
    Platform::Toolkit::Panel panel_;
    std::unique_ptr<CognaraViewModel> viewModel_;
    CognaraView* view_ = nullptr; // owned by the panel
};

} // namespace Vantorel::Cognara::UI::Fixtures
