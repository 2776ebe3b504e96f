/*
 * Holds the non-template part of the variable base.
 */
#include "vantorel/common/blackboard/Variable.h"

namespace Vantorel::Common {

const Platform::Type& Variable::GetVariableType() const {
    // typeid on the dereferenced object gives the dynamic class, so a FloatVariable seen as a
    // Variable still reports FloatVariable.
    return Platform::TypeRegistry::Instance().GetOrCreate(typeid(*this), nullptr);
}

void Variable::RegisterTypes() {
    ContainerItem<Blackboard>::RegisterTypes();
    Platform::TypeRegistry::Instance()
        .Class<Variable, ContainerItem<Blackboard>>("Vantorel.Common.Variable")
        .DataMember("Category", &Variable::category_);
}

} // namespace Vantorel::Common
