#pragma once

#include "vantorel/common/blackboard/Blackboard.h"
#include "vantorel/common/blackboard/Variable.h"
#include "vantorel/common/containers/ItemContainerModel.h"

namespace Vantorel::Common {

/// The authoring side of a blackboard. Its items are the very variables that its runtime `Blackboard`
/// holds, so an intelligence built from a document shares its variables with its model. Documents
/// hold it as an array of variables in model order.
class BlackboardModel final : public SharedItemContainerModel<Variable, Blackboard> {
public:
    BlackboardModel() = default;
};

} // namespace Vantorel::Common
