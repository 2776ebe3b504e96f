/*
 * Answers the name questions of the three scoring contexts by handing the matching pointer to
 * NameOf and returning the reference it gives, with no copy made here. The definitions stand
 * outside the header because the header only forward-declares the member classes, while the
 * includes here bring in their full definitions. No getter tests its pointer, which is none in a
 * default-made context, so what a missing member is called rests with NameOf.
 */
#include "vantorel/decision/scoring/ScoringContexts.h"

#include "vantorel/decision/decisions/Decision.h"
#include "vantorel/decision/decisions/DecisionMaker.h"
#include "vantorel/decision/members/MemberName.h"
#include "vantorel/decision/scoring/Consideration.h"
#include "vantorel/decision/scoring/Input.h"
#include "vantorel/decision/scoring/InputNormalization.h"

namespace Vantorel::Cognara {
// ---- ConsiderationContext

const std::string& ConsiderationContext::GetConsiderationName() const {
    return NameOf(consideration);
}
// In the editor's preview scoring this pointer is none, as the one-argument constructor sets only
// the consideration.
const std::string& ConsiderationContext::GetDecisionName() const {
    return NameOf(decision);
}
const std::string& ConsiderationContext::GetDecisionMakerName() const {
    return NameOf(decisionMaker);
}

// ---- InputNormalizationContext

const std::string& InputNormalizationContext::GetInputNormalizationName() const {
    return NameOf(inputNormalization);
}
const std::string& InputNormalizationContext::GetConsiderationName() const {
    return NameOf(consideration);
}
const std::string& InputNormalizationContext::GetDecisionName() const {
    return NameOf(decision);
}
const std::string& InputNormalizationContext::GetDecisionMakerName() const {
    return NameOf(decisionMaker);
}

// ---- InputContext

const std::string& InputContext::GetInputName() const {
    return NameOf(input);
}
const std::string& InputContext::GetInputNormalizationName() const {
    return NameOf(inputNormalization);
}
const std::string& InputContext::GetConsiderationName() const {
    return NameOf(consideration);
}
const std::string& InputContext::GetDecisionName() const {
    return NameOf(decision);
}
const std::string& InputContext::GetDecisionMakerName() const {
    return NameOf(decisionMaker);
}

} // namespace Vantorel::Cognara
