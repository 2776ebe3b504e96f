#pragma once

#include "vantorel/decision/scoring/ScoringContexts.h"

#include <cstdint>

namespace Vantorel::Cognara {

namespace Detail {

/// The miss of a per-target answer: computes it and keeps it for `key`. Out of line and reached by a
/// tail call, so that a hit, the common case, saves no registers.
template <class TResult, class TMember, class Fresh>
[[gnu::noinline]] TResult AnswerAndKeep(TMember& member, std::int32_t key, Fresh& fresh) {
    TResult result = fresh();
    member.TryAddResult(key, result);
    return result;
}

} // namespace Detail

/// The one rule by which inputs, input normalizations and considerations answer within a pass: a
/// member marked no-target computes once per pass, one that caches per target once per registered
/// target (no target, or an unregistered one, is never cached), any other on every call. `fresh`
/// computes the answer; the member keeps the no-target result and offers TryGetResult / TryAddResult.
/// A member without an intelligence answers afresh on every call.
template <class TResult, class TMember, class Fresh>
TResult AnswerWithinPass(TMember& member, TResult& noTargetResult, const UtilityEntity* target,
                         Fresh&& fresh) {
    const bool hasNoTarget = member.HasNoTarget();
    if (!hasNoTarget && !member.GetEnableCachePerTarget()) {
        return fresh(); // keeps nothing, so its intelligence need not be asked
    }
    if (member.GetIntelligence() == nullptr) {
        return fresh(); // taken out of its container: no pass resets it, so it keeps nothing
    }
    if (hasNoTarget) {
        if (noTargetResult == TResult::Null()) {
            noTargetResult = fresh();
        }
        return noTargetResult;
    }
    const std::int32_t key = GetTargetKey(target);
    if (TResult result; member.TryGetResult(key, result)) {
        return result;
    }
    return Detail::AnswerAndKeep<TResult>(member, key, fresh);
}

} // namespace Vantorel::Cognara
