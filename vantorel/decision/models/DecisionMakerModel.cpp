/*
 * Keeps a decision maker's ordered decision names in step with its runtime maker. The names come
 * from the document and are resolved to models through the decision container; names without a
 * model have no runtime entry, so the runtime list can be the shorter one. Adding, removing and
 * renaming ask the runtime first and touch the names and resolved models only after it agrees.
 */
#include "vantorel/decision/models/DecisionMakerModel.h"

#include "vantorel/common/persistence/ItemContainerConverter.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

#include <algorithm>

namespace Vantorel::Cognara {

const std::shared_ptr<DecisionMaker>& DecisionMakerModel::GetRuntime() {
    if (!runtime_) {
        // Cached before the decisions are added.
        runtime_ = std::make_shared<DecisionMaker>();
        // The list follows the name order, so the runtime maker gets its decisions in that order
        // too.
        for (const auto& decision : GetDecisions()) {
            runtime_->TryAddDecision(decision->GetName(), decision->GetRuntime());
        }
    }
    return runtime_;
}

const std::vector<std::shared_ptr<DecisionModel>>& DecisionMakerModel::GetDecisions() {
    return decisions_.Get(decisionNames_, decisionContainer_.Get());
}

// Asks the runtime maker, so a listed name that resolved to no model counts as absent.
bool DecisionMakerModel::HasDecision(std::string_view name) {
    return GetRuntime()->HasDecision(name);
}

bool DecisionMakerModel::TryAddDecision(std::int32_t index, const std::string& name,
                                        std::shared_ptr<DecisionModel> decision) {
    // The index is checked against the names, before the cast to an unsigned type below.
    Common::Detail::CheckInsertIndex(index, decisionNames_.size());
    if (decision == nullptr) {
        return false;
    }
    // Built before the new name is listed; otherwise a first build could already add this
    // decision, and the insert below would meet its own name.
    DecisionMaker& maker = *GetRuntime();
    // With three names of which one is unresolved, the runtime holds two decisions, so index 3
    // becomes 2, the end of its list.
    const std::size_t at = std::min(static_cast<std::size_t>(index), maker.GetDecisions().size());
    if (!maker.TryAddDecision(at, name, decision->GetRuntime())) {
        return false;
    }
    Detail::InsertName(decisionNames_, index, name);
    decisions_.Insert(index, std::move(decision));
    return true;
}

// The name selects the entry in the runtime and in the names, the pointer selects the resolved
// model; both have to describe the same decision.
bool DecisionMakerModel::TryRemoveDecision(const std::string& name, const DecisionModel* decision) {
    if (!GetRuntime()->TryRemoveDecision(name)) {
        return false;
    }
    Detail::RemoveName(decisionNames_, name);
    decisions_.Remove(decision);
    return true;
}

bool DecisionMakerModel::TryChangeDecisionName(std::string_view oldName, const std::string& newName) {
    if (!Detail::CanRename(decisionNames_, oldName, newName)) {
        return false;
    }
    DecisionMaker& maker = *GetRuntime();
    // A name without a runtime entry skips the runtime rename and changes in the names alone. A
    // refused rename returns before the names are touched.
    if (maker.HasDecision(oldName) && !maker.TryRenameDecision(oldName, newName)) {
        return false;
    }
    *Detail::FindName(decisionNames_, oldName) = newName;
    return true;
}

void DecisionMakerModel::MoveDecision(std::int32_t sourceIndex, std::int32_t destIndex) {
    Common::Detail::CheckMoveIndices(sourceIndex, destIndex, decisionNames_.size());
    DecisionMaker& maker = *GetRuntime(); // built first, from the names as they were
    Common::Extensions::ListExtension::Move(decisionNames_, static_cast<std::size_t>(sourceIndex),
                                            static_cast<std::size_t>(destIndex));
    decisions_.Move(sourceIndex, destIndex);
    // The runtime list may be shorter than the names, so the move is repeated there only if the
    // positions fit its own count.
    if (Detail::IsMoveInside(sourceIndex, destIndex, maker.GetDecisions().size())) {
        maker.MoveDecision(static_cast<std::size_t>(sourceIndex), static_cast<std::size_t>(destIndex));
    }
}

DecisionModel* DecisionMakerModel::GetDecisionById(std::string_view id) {
    (void)GetDecisions();
    // The call above is made for its effect: it resolves the names, so the search has models to
    // look through.
    return decisions_.FindById(id);
}

// Only the names are written. The container, the resolved models and the runtime maker come back
// through the root's Init and the first use.
void DecisionMakerModel::RegisterTypes() {
    auto& types = Platform::TypeRegistry::Instance();
    types.Class<DecisionMakerContainerModel, Common::Model>("Vantorel.Cognara.DecisionMakerContainerModel")
        .Converter(std::make_shared<
                   Common::ItemContainerConverter<DecisionMakerContainerModel, DecisionMakerModel>>());
    using Base = Common::ContainerItemModel<DecisionMakerContainerModel, DecisionMaker>;
    Base::RegisterTypes();
    types.Class<DecisionMakerModel, Base>("Vantorel.Cognara.DecisionMakerModel")
        .DataContract()
        .DataMember("Decisions", &DecisionMakerModel::decisionNames_);
}

} // namespace Vantorel::Cognara
