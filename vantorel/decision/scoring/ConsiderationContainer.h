#pragma once

#include "vantorel/common/containers/ItemReference.h"
#include "vantorel/decision/members/CognaraMemberContainer.h"

namespace Vantorel::Cognara {

class Consideration;

/// The considerations of one intelligence, shared by name among its decisions.
class ConsiderationContainer final : public NoTargetContainer<Consideration> {
public:
    ConsiderationContainer();
    ~ConsiderationContainer() override;
};

using ConsiderationReference = Common::ItemReference<Consideration, ConsiderationContainer>;

} // namespace Vantorel::Cognara
