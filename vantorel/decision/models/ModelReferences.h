#pragma once

#include "vantorel/common/containers/ItemContainerModel.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Cognara {

namespace Detail {
/// The persisted name lists of the reference lists: plain text in the designer's order.
/// Throws std::out_of_range for an insert position outside 0..`names.size()`.
void InsertName(std::vector<std::string>& names, std::int32_t index, const std::string& name);
/// Removes the first entry equal to `name`; false when there is none.
bool RemoveName(std::vector<std::string>& names, std::string_view name);
/// The first entry equal to `oldName`, or null.
[[nodiscard]] std::string* FindName(std::vector<std::string>& names, std::string_view oldName);
/// Whether `newName` can take the place of `oldName`: `oldName` is listed, `newName` is not empty
/// and not listed, so no name is ever listed twice.
[[nodiscard]] bool CanRename(const std::vector<std::string>& names, std::string_view oldName,
                             std::string_view newName);
/// Moves by the one move rule when both indices are inside `count`; false otherwise.
[[nodiscard]] bool IsMoveInside(std::int32_t sourceIndex, std::int32_t destIndex, std::size_t count);
} // namespace Detail

/// The models that a list of names refers to, looked up in a container model on first use and then
/// kept; names that the container does not hold are skipped.
template <class TModel>
class ResolvedModels {
public:
    using ModelPtr = std::shared_ptr<TModel>;

    /// Built once: empty while `container` is null at the first call.
    const std::vector<ModelPtr>& Get(const std::vector<std::string>& names,
                                     const Common::IItemContainerModel<TModel>* container) {
        if (!isBuilt_) {
            isBuilt_ = true;
            if (container != nullptr) {
                for (const std::string& name : names) {
                    ModelPtr model;
                    if (container->TryGetItem(name, model)) {
                        models_.push_back(std::move(model));
                    }
                }
            }
        }
        return models_;
    }

    /// Inserts when built; a position past the end appends (the list may be shorter than the names).
    void Insert(std::int32_t index, ModelPtr model) {
        if (isBuilt_) {
            const auto at = std::min(static_cast<std::size_t>(index), models_.size());
            models_.insert(models_.begin() + static_cast<std::ptrdiff_t>(at), std::move(model));
        }
    }
    void Remove(const TModel* model) {
        auto found = std::find_if(models_.begin(), models_.end(),
                                  [model](const ModelPtr& held) { return held.get() == model; });
        if (found != models_.end()) {
            models_.erase(found);
        }
    }
    void Move(std::int32_t sourceIndex, std::int32_t destIndex) {
        if (Detail::IsMoveInside(sourceIndex, destIndex, models_.size())) {
            Common::Extensions::ListExtension::Move(models_, static_cast<std::size_t>(sourceIndex),
                                                    static_cast<std::size_t>(destIndex));
        }
    }
    /// The first model whose identifier is `id`, or null.
    [[nodiscard]] TModel* FindById(std::string_view id) const {
        auto found = std::find_if(models_.begin(), models_.end(),
                                  [id](const ModelPtr& model) { return model->GetId() == id; });
        return found == models_.end() ? nullptr : found->get();
    }

private:
    std::vector<ModelPtr> models_;
    bool isBuilt_ = false;
};

} // namespace Vantorel::Cognara
