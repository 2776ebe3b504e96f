#pragma once

#include "ui/views/ViewFakes.h"
#include "vantorel/platform/toolkit/ListControls.h"
#include "vantorel/platform/toolkit/Panel.h"
#include "vantorel/ui/items/ControlsItemView.h"
#include "vantorel/ui/items/NameItemViews.h"
#include "vantorel/ui/listviews/BasicListView.h"
#include "vantorel/ui/views/RootViewMember.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Vantorel::Tests::UiFakes {

using FakeNameCell = Common::UI::BasicNameItemView<FakeItem, FakeRootView>;
using FakeControlsCell = Common::UI::ControlsItemView<FakeItem, FakeRootView>;

class FakeSubView : public Common::UI::RootViewMember<FakeRootView> {
public:
    FakeSubView()
        : RootViewMember({}) {}
};

/// A main list with a renaming name cell; it records what it hears from its control.
class FakeMainList : public Common::UI::MainBasicListView<FakeList, FakeItem, FakeSubView, FakeRootView> {
public:
    std::vector<std::int32_t> selectionChanges; // the control's selected index at each change

protected:
    std::unique_ptr<NameCell> MakeCellName() override { return Common::UI::CreateView<FakeNameCell>(true); }
    void OnSelectionChanged(std::span<Platform::Object* const> /*items*/) override {
        selectionChanges.push_back(GetSelectedIndex());
    }
};

/// A panel showing a main list of `names` under a root view, with every row in view.
class ListFixture {
public:
    explicit ListFixture(std::vector<std::string> names = {"A", "B", "C", "D"}, bool isRuntimeUI = false,
                         bool isRuntime = false)
        : rootViewModel(isRuntime)
        , list(std::move(names))
        , root(Common::UI::CreateView<FakeRootView>(isRuntimeUI))
        , view(panel.GetRoot().Add(Common::UI::CreateView<FakeMainList>())) {
        root->UpdateView(&rootViewModel);
        view.SetRootView(root.get());
        Control().SetViewport(0.0f, 1000.0f);
        Bind(list);
    }

    void Bind(FakeList& bound) {
        view.UpdateView(&bound);
        Frame();
    }
    /// Two updates: rows made in one get their cells' bindings run in the next.
    void Frame() {
        panel.Update();
        panel.Update();
    }

    [[nodiscard]] Platform::Toolkit::MultiColumnListControl& Control() const {
        return Require(view.GetListView());
    }
    template <class TCell = FakeNameCell>
    [[nodiscard]] TCell* CellAt(std::size_t row, std::string_view column = "Name") const {
        Platform::Toolkit::Element* element = Control().GetRow(row);
        return element != nullptr ? dynamic_cast<TCell*>(Control().GetCell(*element, column)) : nullptr;
    }

    Platform::Toolkit::Panel panel;
    FakeRootViewModel rootViewModel;
    FakeList list;
    std::unique_ptr<FakeRootView> root;
    FakeMainList& view;
};

} // namespace Vantorel::Tests::UiFakes
