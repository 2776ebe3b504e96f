#include "vantorel/decision/scoring/ScoringContexts.h"

#include "vantorel/decision/scoring/Consideration.h"
#include "vantorel/decision/scoring/Input.h"
#include "vantorel/decision/scoring/InputNormalization.h"

namespace Vantorel::Cognara {
namespace {

const std::string noName;

template <class T>
const std::string& NameOf(const T* member) {
    return member == nullptr ? noName : member->GetName();
}

Common::IEntityFacade* FacadeOf(const UtilityEntity* target) {
    return target == nullptr ? nullptr : target->GetEntityFacade();
}

} // namespace

const std::string& ConsiderationContext::GetConsiderationName() const {
    return NameOf(consideration);
}
Common::IEntityFacade* ConsiderationContext::GetTargetFacade() const {
    return FacadeOf(target);
}

const std::string& InputNormalizationContext::GetInputNormalizationName() const {
    return NameOf(inputNormalization);
}
const std::string& InputNormalizationContext::GetConsiderationName() const {
    return NameOf(consideration);
}
Common::IEntityFacade* InputNormalizationContext::GetTargetFacade() const {
    return FacadeOf(target);
}

const std::string& InputContext::GetInputName() const {
    return NameOf(input);
}
const std::string& InputContext::GetInputNormalizationName() const {
    return NameOf(inputNormalization);
}
const std::string& InputContext::GetConsiderationName() const {
    return NameOf(consideration);
}
Common::IEntityFacade* InputContext::GetTargetFacade() const {
    return FacadeOf(target);
}

} // namespace Vantorel::Cognara
