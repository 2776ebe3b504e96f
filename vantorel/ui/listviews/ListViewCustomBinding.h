#pragma once

#include "vantorel/platform/toolkit/DataBinding.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace Vantorel::Platform::Toolkit {
class BaseListControl;
}

namespace Vantorel::Common::UI {

/// Feeds a list control with the items list at its path of the inherited data source (a list view
/// model's "Items": the control then shares the view model's own list). At every update it sets the
/// control's items source; when the count has changed since the last update it makes the rows
/// follow: new rows and a rebind when the list grew, all rows remade when it shrank. A change of an
/// item's content alone rebuilds nothing; the cells' own bindings follow it.
class ListViewCustomBinding final : public Platform::Toolkit::CustomBinding,
                                    public Platform::Toolkit::IDataSourceProvider {
public:
    static constexpr std::string_view NotAListMessage =
        "'ListViewCustomBinding' should only be added to a 'ListView'";

    ListViewCustomBinding() = default;
    explicit ListViewCustomBinding(Platform::Toolkit::PropertyPath dataSourcePath)
        : dataSourcePath_(std::move(dataSourcePath)) {}

    /// None: the element's inherited source.
    [[nodiscard]] Platform::Object* GetProvidedDataSource() const override { return nullptr; }
    [[nodiscard]] const Platform::Toolkit::PropertyPath& GetProvidedDataSourcePath() const override {
        return dataSourcePath_;
    }
    void SetDataSourcePath(Platform::Toolkit::PropertyPath dataSourcePath) {
        dataSourcePath_ = std::move(dataSourcePath);
    }

    void OnActivated(const Platform::Toolkit::BindingContext& context) override;
    void OnDeactivated(const Platform::Toolkit::BindingContext& context) override;
    /// Failure with NotAListMessage on an element that is no list control; Success when the rows
    /// were made to follow a new count; Failure without message when there was nothing to do.
    Platform::Toolkit::BindingResult Update(const Platform::Toolkit::BindingContext& context) override;

private:
    [[nodiscard]] Platform::Toolkit::PropertyPath
    ResolvePath(const Platform::Toolkit::BindingContext& context) const;

    // The item count last seen, per control; -1 until the first update after activation.
    std::unordered_map<const Platform::Toolkit::BaseListControl*, std::int32_t> cachedCount_;
    Platform::Toolkit::PropertyPath dataSourcePath_;
};

} // namespace Vantorel::Common::UI
