#pragma once

#include "vantorel/common/containers/ContainerItem.h"
#include "vantorel/decision/members/CognaraMember.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

#include <string>

namespace Vantorel::Cognara {

/// A member of an intelligence that is a named item of a `TContainer`: it keeps its container only when
/// the container that adds it is a `TContainer`, and its name either way. The identifier is the one read
/// from the document; it is never generated here.
template <class TContainer>
class CognaraMemberItem : public Common::ContainerItemBase<TContainer, CognaraMember> {
public:
    [[nodiscard]] const std::string& GetId() const { return id_; }

    /// Registers "Vantorel.Cognara.CognaraMemberItem`1[<TContainer>]" with its "Id" and "Name";
    /// `CognaraMember` and `TContainer` must be registered first.
    static void RegisterTypes() {
        Platform::TypeRegistry::Instance()
            .Class<CognaraMemberItem, CognaraMember>(
                Platform::TypeRegistry::Generic<TContainer>("Vantorel.Cognara.CognaraMemberItem`1"))
            .DataMember("Id", &CognaraMemberItem::id_)
            .DataMember("Name", &CognaraMemberItem::name_);
    }

protected:
    CognaraMemberItem() = default;

private:
    std::string id_;
};

} // namespace Vantorel::Cognara
