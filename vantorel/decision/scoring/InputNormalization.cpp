/*
 * Implements the parts of a normalization that do not depend on the raw value type: its link to an
 * input and the answers it keeps within a pass. CalculateNormalizedInput passes CalculateFresh as
 * a callback to the pass rules, which run it or return a kept answer. Reset must run between
 * passes, or old answers are served again.
 */
#include "vantorel/decision/scoring/InputNormalization.h"

#include "vantorel/decision/decisions/Cognara.h"
#include "vantorel/decision/scoring/PassRules.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

#include <typeinfo>

namespace Vantorel::Cognara {

InputNormalization::~InputNormalization() = default;

void InputNormalization::SetHasNoTarget(bool hasNoTarget) {
    ChangeNoTargetFlag<InputNormalization>(*this, hasNoTarget_, hasNoTarget, GetContainer());
}

void InputNormalization::SetInput(Input* input) {
    input_ = input;
    // Keeps the typed handle in step: InputNormalizationOf computes from that one, while
    // GetRawInput and GetInputType read input_.
    OnInputChanged(input);
}

InputContainer* InputNormalization::GetInputContainer() const {
    const auto* intelligence = dynamic_cast<const Cognara*>(GetIntelligence());
    return intelligence == nullptr ? nullptr : &intelligence->GetInputs();
}

const Platform::Type* InputNormalization::GetInputType() const {
    const Input* input = input_.Get();
    return input == nullptr ? nullptr
                            : &Platform::TypeRegistry::Instance().GetOrCreate(typeid(*input), nullptr);
}

Platform::Value InputNormalization::GetRawInput() const {
    const Input* input = input_.Get();
    return input == nullptr ? Platform::Value() : input->GetValueObject();
}

InputNormalizationResult
InputNormalization::CalculateNormalizedInput(const InputNormalizationContext& context) {
    InputNormalizationResult result =
        AnswerWithinPass(*this, noTargetResult_, context.target, [&] { return CalculateFresh(context); });
    SetNormalizedInput(result.normalizedInput);
    return result;
}

bool InputNormalization::TryGetResult(std::int32_t targetId, InputNormalizationResult& result) const {
    const Cached* cached = targetResults_.Find(targetId);
    if (cached == nullptr) {
        result = InputNormalizationResult();
        return false;
    }
    // Cached entries hold no owner, so it is set here; without it the result would equal Null(),
    // as equality compares only that pointer.
    result = InputNormalizationResult(const_cast<InputNormalization*>(this));
    result.rawInput = cached->rawInput;
    result.normalizedInput = cached->normalizedInput;
    return true;
}

bool InputNormalization::TryAddResult(std::int32_t targetId, const InputNormalizationResult& result) {
    return targetResults_.TryAdd(targetId, Cached{result.rawInput, result.normalizedInput});
}

void InputNormalization::Reset() noexcept {
    // A null owner makes AnswerWithinPass compute the no-target answer again; normalizedInput_
    // keeps its last value.
    noTargetResult_ = InputNormalizationResult();
    targetResults_.Reset();
}

InputNormalizationContainer::InputNormalizationContainer() = default;
InputNormalizationContainer::~InputNormalizationContainer() = default;

} // namespace Vantorel::Cognara
