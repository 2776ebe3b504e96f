/*
 * Scores one pass of an intelligence over a world in plain float arithmetic and records every raw
 * input, normalized value and curve score on the way. The constructor turns a JSON document into
 * named containers whose items point at each other: makers to decisions, decisions to
 * considerations and filters, considerations to normalizations, normalizations to inputs. A pass
 * fills the filters' target lists first, then walks the makers and pulls values up that chain on
 * demand. The items carry their own per-pass caches, so each scored pass ends with a reset before
 * the next begins. Trace lines are pushed while values are computed, which makes call order and
 * cache hits part of the result.
 */
#include "decision/differential/ReferenceScorer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// Everything here follows the written scoring rules step by step, in 32-bit float arithmetic in the
// order the rules give; only pow, exp, log and sin run in double. The per-pass caches are emptied
// after every pass, as the intelligence empties its members' caches.

namespace Vantorel::Cognara::Testing::Differential {
namespace {

// Negative on purpose: entity indices start at 0 and the caches store per target only when target
// >= 0, so a call without a target never lands in a target map.
constexpr int NoTarget = -1;

enum class Kind { Bool, Int, Float };

// Kind tells which member counts; the others keep their zero defaults. It is no union, so code
// such as Formula may read f and i before it has looked at the type.
struct Value {
    Kind kind = Kind::Float;
    bool b = false;
    std::int32_t i = 0;
    float f = 0.0f;
};

// JSON has no literals for NaN and the infinities, so they arrive as three fixed strings and any
// other string throws. Numbers are read as double and then narrowed, so 0.1 becomes the float
// nearest to it.
float ReadFloat(const Document& json) {
    if (json.is_string()) {
        const auto text = json.get<std::string>();
        if (text == "NaN") {
            return std::numeric_limits<float>::quiet_NaN();
        }
        if (text == "Infinity") {
            return std::numeric_limits<float>::infinity();
        }
        if (text == "-Infinity") {
            return -std::numeric_limits<float>::infinity();
        }
        throw std::runtime_error("not a float: " + text);
    }
    return static_cast<float>(json.get<double>());
}

// A missing or non-string entry becomes the empty name. TryAdd refuses that name, so a Find with
// it yields null, and a broken link and an absent one end up the same.
std::string ReadName(const Document& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) {
        return {};
    }
    return found->get<std::string>();
}

// The fallback stands in for an absent key only; a key that is present is always converted.
bool ReadBool(const Document& object, const char* key, bool fallback) {
    const auto found = object.find(key);
    return found == object.end() ? fallback : found->get<bool>();
}

/// Named items in the order of adding: items without a name, or with a name taken before, are
/// dropped.
template <class TItem>
class Container {
public:
    // The first item of a name wins, and later links by that name reach it. The index is stored
    // before the push, when items_.size() is still the position the item is about to take, and the
    // name is copied into the map before the item is moved away.
    bool TryAdd(TItem item) {
        if (item.name.empty() || byName_.count(item.name) != 0) {
            return false;
        }
        byName_.emplace(item.name, items_.size());
        items_.push_back(std::make_unique<TItem>(std::move(item)));
        return true;
    }
    // The pointer stays valid while the container grows, because the vector moves unique_ptrs and
    // not the items. The links between items depend on that. The item is mutable even through a
    // const container, which lets callers write its caches.
    TItem* Find(const std::string& name) const {
        const auto found = byName_.find(name);
        return found == byName_.end() ? nullptr : items_[found->second].get();
    }
    const std::vector<std::unique_ptr<TItem>>& Items() const { return items_; }

private:
    std::map<std::string, std::size_t> byName_;
    std::vector<std::unique_ptr<TItem>> items_;
};

/// The items that `names` refers to, in order; unknown names and repeats are skipped.
template <class TItem>
std::vector<TItem*> Resolve(const Document& names, const Container<TItem>& container) {
    std::vector<TItem*> resolved;
    std::set<std::string> taken;
    for (const auto& name : names) {
        if (!name.is_string()) {
            continue;
        }
        const auto text = name.get<std::string>();
        auto* item = container.Find(text);
        // The lookup comes before the insert, so unknown names are not even remembered. With A and
        // B in the container, the list A, X, A, B resolves to A, B.
        if (item != nullptr && taken.insert(text).second) {
            resolved.push_back(item);
        }
    }
    return resolved;
}

struct Variable {
    std::string name;
    Value value;
};

// The type must match one of the three names in full. Any other type throws, so a document is not
// scored with a default standing in for a value that could not be read.
Value ReadVariableValue(const std::string& type, const Document& json) {
    Value value;
    if (type == "Vantorel.Common.FloatVariable") {
        value.kind = Kind::Float;
        value.f = ReadFloat(json.at("Value"));
    } else if (type == "Vantorel.Common.IntVariable") {
        value.kind = Kind::Int;
        value.i = json.at("Value").get<std::int32_t>();
    } else if (type == "Vantorel.Common.BoolVariable") {
        value.kind = Kind::Bool;
        value.b = json.at("Value").get<bool>();
    } else {
        throw std::runtime_error("unexpected variable " + type);
    }
    return value;
}

/// A variable reference's value: the blackboard variable of that name and exactly that value type
/// when the reference is a blackboard reference, else the constant.
Value ReadReference(const Document& json, Kind kind, const Container<Variable>& blackboard) {
    // The constant is read even for a blackboard reference, since it is the fallback; the Value
    // entry is therefore needed in both cases.
    Value constant;
    constant.kind = kind;
    const auto& stored = json.at("Value");
    switch (kind) {
    case Kind::Float:
        constant.f = ReadFloat(stored);
        break;
    case Kind::Int:
        constant.i = stored.get<std::int32_t>();
        break;
    case Kind::Bool:
        constant.b = stored.get<bool>();
        break;
    }
    if (json.at("ReferenceType").get<int>() != 1) {
        return constant;
    }
    const auto name = ReadName(json, "Name");
    const Variable* variable = name.empty() ? nullptr : blackboard.Find(name);
    // Kinds are compared, not converted: a Float reference that names an Int variable gets the
    // stored constant. The lookup happens once, at load time, so scoring no longer touches the
    // blackboard.
    return variable != nullptr && variable->value.kind == kind ? variable->value : constant;
}

/// The context that travels down the chain: only the target matters to scoring.
struct Evaluation {
    int target = NoTarget;
};

/// Per-pass answer of a member by its own flags: once per pass, once per registered target, or
/// freshly on every call.
template <class TResult>
struct PassCache {
    // This flag takes precedence: when it is set, enableCachePerTarget is not looked at.
    bool hasNoTarget = false;
    bool enableCachePerTarget = false;
    // Empty means not yet computed in this pass; ResetPass empties it again.
    std::optional<TResult> noTargetResult;
    std::map<int, TResult> targetResults;

    template <class TFresh>
    TResult Answer(int target, TFresh&& fresh) {
        // The first caller settles the answer for the whole pass. If fresh depends on a target,
        // the value computed for the first one, say entity 3, is also handed out when entity 5
        // asks.
        if (hasNoTarget) {
            if (!noTargetResult) {
                noTargetResult = fresh();
            }
            return *noTargetResult;
        }
        if (enableCachePerTarget) {
            if (target >= 0) {
                const auto found = targetResults.find(target);
                if (found != targetResults.end()) {
                    return found->second;
                }
            }
            // A call without a target is computed anew each time, even with per-target caching on,
            // and leaves nothing behind in the map.
            TResult result = fresh();
            if (target >= 0) {
                targetResults.emplace(target, result);
            }
            return result;
        }
        return fresh();
    }
};

// Borrowed pointers, both set by PassRun's constructor before anything is scored. The trace
// belongs to the PassResult being filled.
struct Scene {
    const WorldDescription* world = nullptr;
    std::vector<std::string>* trace = nullptr;
};

enum class InputType { BasicFloat, BasicInt, BasicBool, DistanceToTarget };

struct Input {
    std::string name;
    InputType type = InputType::BasicFloat;
    // Holds the value for the three basic types, with any blackboard reference already resolved. A
    // distance input leaves it untouched and computes its value in Fresh.
    Value constant;
    PassCache<Value> cache;

    // DistanceToTarget falls under the default and counts as Float. Normalization::Fresh compares
    // this kind with its own before it asks for a value.
    Kind ValueKind() const {
        switch (type) {
        case InputType::BasicInt:
            return Kind::Int;
        case InputType::BasicBool:
            return Kind::Bool;
        default:
            return Kind::Float;
        }
    }

    /// The horizontal distance between the agent and the target. The rules leave a distance without
    /// a target open; the library answers 0 there.
    static Value Distance(const Scene& scene, int target) {
        Value value;
        value.kind = Kind::Float;
        if (target == NoTarget) {
            return value;
        }
        // Both agentIndex and target must be valid positions in entities. The y coordinate plays
        // no part: offsets of 3 in x and 4 in z give 5 at any height.
        const auto& a = scene.world->entities[static_cast<std::size_t>(scene.world->agentIndex)];
        const auto& t = scene.world->entities[static_cast<std::size_t>(target)];
        const float dx = a.x - t.x;
        const float dz = a.z - t.z;
        value.f = std::sqrt(dx * dx + dz * dz);
        return value;
    }

    // The trace line is written here and not in RawInput, so an input answered from its cache adds
    // no line. Normalizations and considerations differ: they add a line on every call, cached or
    // not.
    Value Fresh(const Scene& scene, const Evaluation& evaluation) {
        Value value = constant;
        if (type == InputType::DistanceToTarget) {
            value = Distance(scene, evaluation.target);
        }
        switch (value.kind) {
        case Kind::Float:
            scene.trace->push_back(TraceFloat('I', name, value.f));
            break;
        case Kind::Int:
            scene.trace->push_back(TraceInt(name, value.i));
            break;
        case Kind::Bool:
            scene.trace->push_back(TraceBool(name, value.b));
            break;
        }
        return value;
    }

    Value RawInput(const Scene& scene, const Evaluation& evaluation) {
        return cache.Answer(evaluation.target, [&] { return Fresh(scene, evaluation); });
    }
};

enum class NormalizationType {
    BasicBool,
    BasicFloat,
    BasicInt,
    DivideByMaxFloat,
    DivideByMaxInt,
    InRangeFloat,
    InRangeInt,
    IsInRangeFloat,
    IsInRangeInt,
    GreaterOrEqualFloat,
    GreaterOrEqualInt,
    LessOrEqualFloat,
    LessOrEqualInt,
    IsInCooldown,
};

// Ties a class name in the document to its formula and to the kind of raw value that formula
// reads. The same kind is used to read the limits.
struct NormalizationClass {
    const char* type;
    NormalizationType normalization;
    Kind kind;
};

// The lookup needs an exact match and the names are distinct, so the order of the rows has no
// effect. A new formula needs a row here, an enumerator and a case in Formula.
constexpr NormalizationClass NormalizationClasses[] = {
    {"Vantorel.Cognara.BasicNormalizationBool", NormalizationType::BasicBool, Kind::Bool},
    {"Vantorel.Cognara.BasicNormalizationFloat", NormalizationType::BasicFloat, Kind::Float},
    {"Vantorel.Cognara.BasicNormalizationInt", NormalizationType::BasicInt, Kind::Int},
    {"Vantorel.Cognara.DivideByMaxValueNormalizationFloat", NormalizationType::DivideByMaxFloat, Kind::Float},
    {"Vantorel.Cognara.DivideByMaxValueNormalizationInt", NormalizationType::DivideByMaxInt, Kind::Int},
    {"Vantorel.Cognara.InRangeNormalizationFloat", NormalizationType::InRangeFloat, Kind::Float},
    {"Vantorel.Cognara.InRangeNormalizationInt", NormalizationType::InRangeInt, Kind::Int},
    {"Vantorel.Cognara.IsInRangeNormalizationFloat", NormalizationType::IsInRangeFloat, Kind::Float},
    {"Vantorel.Cognara.IsInRangeNormalizationInt", NormalizationType::IsInRangeInt, Kind::Int},
    {"Vantorel.Cognara.IsGreaterThanOrEqualToValueNormalizationFloat", NormalizationType::GreaterOrEqualFloat,
     Kind::Float},
    {"Vantorel.Cognara.IsGreaterThanOrEqualToValueNormalizationInt", NormalizationType::GreaterOrEqualInt,
     Kind::Int},
    {"Vantorel.Cognara.IsLessThanOrEqualToValueNormalizationFloat", NormalizationType::LessOrEqualFloat,
     Kind::Float},
    {"Vantorel.Cognara.IsLessThanOrEqualToValueNormalizationInt", NormalizationType::LessOrEqualInt,
     Kind::Int},
    {"Vantorel.Cognara.IsInCooldownNormalization", NormalizationType::IsInCooldown, Kind::Float},
};

// Keeps the low 32 bits, which gives two's complement wrap-around without the undefined behaviour
// of signed overflow. For example, 2147483647 - (-1) is 2147483648 in 64 bits and wraps to
// -2147483648.
std::int32_t Wrap(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

struct Normalization {
    std::string name;
    NormalizationType type = NormalizationType::BasicFloat;
    Kind kind = Kind::Float;
    // Null when the document names no known input; Fresh then works on a zero value. The
    // intelligence's container owns the input.
    Input* input = nullptr;
    /// The limits that the class has, already resolved against the blackboard.
    Value minValue;
    Value maxValue;
    // The threshold of the one-sided comparisons, and the cooldown duration for IsInCooldown.
    Value value;
    PassCache<float> cache;

    // The result is not limited yet, so dividing 15 by a maximum of 10 gives 1.5 here; Fresh
    // clamps it to 1.
    float Formula(const Value& raw) const {
        const float f = raw.f;
        const std::int32_t i = raw.i;
        switch (type) {
        case NormalizationType::BasicBool:
            return raw.b ? 1.0f : 0.0f;
        case NormalizationType::BasicFloat:
            return f;
        case NormalizationType::BasicInt:
            return static_cast<float>(i);
        case NormalizationType::DivideByMaxFloat:
            // A maximum of zero answers 0 instead of an infinity or NaN that would travel on into
            // the curve.
            return maxValue.f == 0.0f ? 0.0f : f / maxValue.f;
        case NormalizationType::DivideByMaxInt:
            return maxValue.i == 0 ? 0.0f : static_cast<float>(i) / static_cast<float>(maxValue.i);
        case NormalizationType::InRangeFloat: {
            const float range = maxValue.f - minValue.f;
            // An empty or reversed range answers 0. With limits 10 and 20, a raw 15 gives 5 / 10 =
            // 0.5, and a raw 25 gives 1.5, which is clamped later.
            return range <= 0.0f ? 0.0f : (f - minValue.f) / range;
        }
        case NormalizationType::InRangeInt: {
            // The difference wraps in 32 bits, so limits very far apart can produce a negative
            // range, which the next test answers with 0 just like an empty one.
            const std::int32_t range = Wrap(std::int64_t{maxValue.i} - minValue.i);
            if (range < 1) {
                return 0.0f;
            }
            return static_cast<float>(Wrap(std::int64_t{i} - minValue.i)) / static_cast<float>(range);
        }
        case NormalizationType::IsInRangeFloat:
            // Both limits are inclusive. A NaN on either side fails the comparison and gives 0.
            return minValue.f <= f && f <= maxValue.f ? 1.0f : 0.0f;
        case NormalizationType::IsInRangeInt:
            return minValue.i <= i && i <= maxValue.i ? 1.0f : 0.0f;
        case NormalizationType::GreaterOrEqualFloat:
            return f >= value.f ? 1.0f : 0.0f;
        case NormalizationType::GreaterOrEqualInt:
            return i >= value.i ? 1.0f : 0.0f;
        // The cooldown is the same test against a differently named limit: with a duration of 5, a
        // raw 5 still gives 1 and a raw 5.5 gives 0.
        case NormalizationType::LessOrEqualFloat:
        case NormalizationType::IsInCooldown:
            return f <= value.f ? 1.0f : 0.0f;
        case NormalizationType::LessOrEqualInt:
            return i <= value.i ? 1.0f : 0.0f;
        }
        return 0.0f;
    }

    float Fresh(const Scene& scene, const Evaluation& evaluation) const {
        // Stays a zero of the right kind when the input is missing or delivers another kind. In
        // that case the input is not asked at all, so it adds no trace line either.
        Value raw;
        raw.kind = kind;
        if (input != nullptr && input->ValueKind() == kind) {
            raw = input->RawInput(scene, evaluation);
        }
        const float formula = Formula(raw);
        // A NaN fails both comparisons and is returned as it is. Whatever NaN remains after the
        // curve is turned into 0 by Sanitize.
        if (formula < 0.0f) {
            return 0.0f;
        }
        if (formula > 1.0f) {
            return 1.0f;
        }
        return formula;
    }

    float NormalizedInput(const Scene& scene, const Evaluation& evaluation) {
        const float normalized = cache.Answer(evaluation.target, [&] { return Fresh(scene, evaluation); });
        scene.trace->push_back(TraceFloat('N', name, normalized));
        return normalized;
    }
};

// The type selects the formula in Evaluate. Slope and both shifts matter to each of the types 0 to
// 5; the exponent is read by 1, 2 and 4 only.
struct Curve {
    int type = 0;
    float slope = 0.0f;
    float exponent = 0.0f;
    float xShift = 0.0f;
    float yShift = 0.0f;
};

// Brings the curve's result into 0 to 1, with NaN counted as 0. Negative zero is not below 0 and
// keeps its sign, which shows up in DescribeFloat's bit pattern.
float Sanitize(float y) {
    if (y == std::numeric_limits<float>::infinity()) {
        return 1.0f;
    }
    if (y == -std::numeric_limits<float>::infinity()) {
        return 0.0f;
    }
    if (y < 0.0f) {
        return 0.0f;
    }
    if (std::isnan(y)) {
        return 0.0f;
    }
    if (y > 1.0f) {
        return 1.0f;
    }
    return y;
}

// The argument is finished in float and widened just for the call, and the answer is rounded back
// at once. Carrying the double further would change the last bits of later steps.
float InDouble(double (*function)(double), float argument) {
    return static_cast<float>(function(static_cast<double>(argument)));
}

// The grouping of the operations is part of the rules, because float arithmetic is not
// associative. Reordering a term that is equal on paper can change the result in its last bit.
float Evaluate(float x, const Curve& curve) {
    constexpr float logisticPrecision = 0.01f;
    float y = 0.0f;
    switch (curve.type) {
    case 0:
        y = curve.slope * (x - curve.xShift) + curve.yShift;
        break;
    case 1:
        // A negative base with a fractional exponent makes pow return NaN, which ends as 0. With x
        // 0.2, shift 0.5 and exponent 0.5, the base is -0.3 and the score is 0.
        y = curve.slope * static_cast<float>(std::pow(static_cast<double>(x - curve.xShift),
                                                      static_cast<double>(curve.exponent))) +
            curve.yShift;
        break;
    case 2: {
        // With slope 1, exponent 1 and no shifts, x = 0.5 gives e = 1 and r = 0.5. At x = 1, e is
        // about 0.0067 and r about 0.9933, which is above 0.99 and snaps to 1; at x = 0, r is
        // about 0.0067 and snaps to 0. The snapping lets the curve reach both ends.
        const float e = InDouble(std::exp, (curve.exponent * -10.0f) * ((x - 0.5f) - curve.xShift));
        const float r = curve.slope / (e + 1.0f) + curve.yShift;
        if (r < logisticPrecision) {
            y = 0.0f;
        } else if (r > 1.0f - logisticPrecision) {
            y = 1.0f;
        } else {
            y = r;
        }
        break;
    }
    case 3: {
        // At u = 0.5 the logarithm is 0 and the curve passes through 0.5. With a positive slope, u
        // = 0 gives minus infinity and ends as 0, and u = 1 gives plus infinity and ends as 1.
        // Outside that span the logarithm's argument is negative, so the NaN ends as 0.
        const float u = x - curve.xShift;
        y = curve.slope * InDouble(std::log, u / (1.0f - u)) / 5.0f + 0.5f + curve.yShift;
        break;
    }
    case 4: {
        // A bell around x = 0.5 + xShift. With slope 1, exponent 1 and no shifts it is 1 at x =
        // 0.5 and exp(-7.5), about 0.00055, at x = 0 and x = 1.
        const float u = (x - curve.xShift) - 0.5f;
        y = curve.slope * InDouble(std::exp, u * ((curve.exponent * -30.0f) * u)) + curve.yShift;
        break;
    }
    case 5:
        // One full period over x from 0 to 1, centred on 0.5. With slope 1 and no shifts, x = 0.25
        // gives 1 and x = 0.75 gives 0.
        y = (curve.slope * 0.5f) * InDouble(std::sin, (x - curve.xShift) * 6.2831855f) + 0.5f + curve.yShift;
        break;
    default:
        // An unknown curve type scores 0 and does not throw.
        return 0.0f;
    }
    return Sanitize(y);
}

struct Consideration {
    std::string name;
    Normalization* normalization = nullptr;
    Curve curve;
    PassCache<float> cache;

    float Fresh(const Scene& scene, const Evaluation& evaluation) const {
        // A missing normalization counts as 0, but the curve still runs. A linear curve with slope
        // 1, xShift 0 and yShift 0.3 then scores 0.3.
        const float normalized =
            normalization != nullptr ? normalization->NormalizedInput(scene, evaluation) : 0.0f;
        return Evaluate(normalized, curve);
    }

    float Score(const Scene& scene, const Evaluation& evaluation) {
        const float score = cache.Answer(evaluation.target, [&] { return Fresh(scene, evaluation); });
        scene.trace->push_back(TraceFloat('C', name, score));
        return score;
    }
};

struct TargetFilter {
    std::string name;
    bool keepsAgents = false; // else keeps everything but the intelligence's own agent
    // Entity indices in ascending order, filled once at the start of a pass and shared by the
    // decisions that use this filter. FilterTargets appends, so without the reset a later pass
    // would still see the old entries.
    std::vector<int> targetCache;

    // With keepsAgents the intelligence's own entity passes too if it is marked as an agent.
    bool Accepts(const WorldDescription& world, int entity) const {
        return keepsAgents ? world.entities[static_cast<std::size_t>(entity)].isAgent
                           : entity != world.agentIndex;
    }
};

// A discarded result has score 0 because scoring stopped early, not because its considerations
// multiplied to 0.
struct DecisionResult {
    bool discarded = false;
    float score = 0.0f;
};

struct Settings {
    bool enableCompensationFactor = true;
    float momentumBonus = 1.1f;
};

// The considerations and filters are borrowed from the intelligence's containers, so several
// decisions can share one item and its cache.
struct Decision {
    std::string name;
    float weight = 1.0f;
    // ReadIntelligence copies this flag into cache.hasNoTarget and the two must agree: Result
    // branches on this one, while PassCache::Answer looks at its own.
    bool hasNoTarget = false;
    bool keepRunningUntilFinished = false;
    std::vector<Consideration*> considerations;
    std::vector<TargetFilter*> targetFilters;
    PassCache<DecisionResult> cache;

    // Grows with the number of considerations: 0 for one, 0.5 for two, 0.75 for four. The list
    // must not be empty, which Fresh checks before calling.
    float CompensationFactor() const { return 1.0f - 1.0f / static_cast<float>(considerations.size()); }

    DecisionResult Fresh(const Scene& scene, const Settings& settings, float minToBeat, int target) const {
        DecisionResult result;
        // Without considerations the decision scores 0 whatever its weight, and does not count as
        // discarded.
        if (considerations.empty()) {
            return result;
        }
        const float compensationFactor = CompensationFactor();
        float w = weight;
        // The bar is tested before each consideration, so a discarded decision leaves its
        // remaining considerations unscored and out of the trace. The product after the last one
        // is not tested here; the callers compare it.
        for (auto* consideration : considerations) {
            // Written as the negation so that a NaN product never discards.
            if (w <= 0.0f || w <= minToBeat) {
                w = 0.0f;
                result.discarded = true;
                break;
            }
            float s = consideration->Score(scene, Evaluation{target});
            if (settings.enableCompensationFactor) {
                // Lifts scores between 0 and 1 to make up for multiplying many factors, and leaves
                // 0 and 1 unchanged. With two considerations at 0.5, each becomes 0.5 + 0.5 * (0.5
                // * 0.5) = 0.625, and the product is 0.390625 instead of 0.25.
                s = s + s * ((1.0f - s) * compensationFactor);
            }
            w = w * s;
        }
        result.score = w;
        return result;
    }

    DecisionResult Result(const Scene& scene, const Settings& settings, float minToBeat, int target) {
        const auto fresh = [&] { return Fresh(scene, settings, minToBeat, target); };
        // The first answer of the pass is kept here, discarded or not, and the bars of later calls
        // no longer matter.
        if (hasNoTarget) {
            return cache.Answer(target, fresh);
        }
        if (!cache.enableCachePerTarget) {
            return fresh();
        }
        // Only results that were not discarded are kept for the pass.
        if (target >= 0) {
            const auto found = cache.targetResults.find(target);
            if (found != cache.targetResults.end()) {
                return found->second;
            }
        }
        const auto result = fresh();
        // Being discarded depends on the caller's bar, so such a result says nothing about a call
        // with another bar. A complete score does not depend on it and can be reused.
        if (!result.discarded && target >= 0) {
            cache.targetResults.emplace(target, result);
        }
        return result;
    }
};

// Score is the plain product and finalScore includes the momentum bonus; comparisons between
// candidates use finalScore.
struct Candidate {
    Decision* decision = nullptr;
    int target = NoTarget;
    float score = 0.0f;
    float finalScore = 0.0f;
    bool discarded = false;
};

// The order of the decisions matters: each one raises the bar for those after it, and an equal
// score does not displace an earlier one. Makers may share decisions, and with them the cached
// results.
struct DecisionMaker {
    std::string name;
    std::vector<Decision*> decisions;
};

} // namespace

namespace Detail {

// Owns every item. The links between items are raw pointers into these containers, so removing or
// replacing an item would leave the others pointing at freed memory.
struct ReferenceIntelligence {
    Settings settings;
    Container<Variable> blackboard;
    Container<Input> inputs;
    Container<Normalization> normalizations;
    Container<Consideration> considerations;
    Container<TargetFilter> targetFilters;
    Container<Decision> decisions;
    Container<DecisionMaker> decisionMakers;

    /// What the intelligence resets after every pass: filters, inputs, normalizations,
    /// considerations and decisions.
    void ResetPass() {
        for (const auto& filter : targetFilters.Items()) {
            filter->targetCache.clear();
        }
        // The blackboard and the makers hold nothing that a pass changes and are left out. Filters
        // are cleared separately because they have a target list and no PassCache.
        ResetCaches(inputs);
        ResetCaches(normalizations);
        ResetCaches(considerations);
        ResetCaches(decisions);
    }

private:
    template <class TItem>
    static void ResetCaches(const Container<TItem>& container) {
        for (const auto& item : container.Items()) {
            // Only the answers go; the two flags next to them come from the document and must
            // survive.
            item->cache.noTargetResult.reset();
            item->cache.targetResults.clear();
        }
    }
};

} // namespace Detail

namespace {

using Intelligence = Detail::ReferenceIntelligence;

Input ReadInput(const Document& json, const Container<Variable>& blackboard) {
    Input input;
    input.name = ReadName(json, "Name");
    const auto type = json.at("$type").get<std::string>();
    if (type == "Vantorel.Cognara.BasicInputFloat") {
        input.type = InputType::BasicFloat;
        input.constant = ReadReference(json.at("InputValue"), Kind::Float, blackboard);
    } else if (type == "Vantorel.Cognara.BasicInputInt") {
        input.type = InputType::BasicInt;
        input.constant = ReadReference(json.at("InputValue"), Kind::Int, blackboard);
    } else if (type == "Vantorel.Cognara.BasicInputBool") {
        input.type = InputType::BasicBool;
        input.constant = ReadReference(json.at("InputValue"), Kind::Bool, blackboard);
    } else if (type == "Vantorel.Cognara.Lib.DistanceToTargetInput") {
        input.type = InputType::DistanceToTarget;
    } else {
        throw std::runtime_error("unexpected input " + type);
    }
    // Absent flags mean false, and with both false the input is computed and traced on every call.
    input.cache.hasNoTarget = ReadBool(json, "HasNoTarget", false);
    input.cache.enableCachePerTarget = ReadBool(json, "EnableCachePerTarget", false);
    return input;
}

Normalization ReadNormalization(const Document& json, const Intelligence& intelligence) {
    Normalization normalization;
    normalization.name = ReadName(json, "Name");
    const auto type = json.at("$type").get<std::string>();
    const NormalizationClass* found = nullptr;
    for (const auto& candidate : NormalizationClasses) {
        if (type == candidate.type) {
            found = &candidate;
        }
    }
    if (found == nullptr) {
        throw std::runtime_error("unexpected normalization " + type);
    }
    normalization.type = found->normalization;
    normalization.kind = found->kind;
    // An absent limit becomes a zero of the class's kind. That is harmless for limits the formula
    // does not read, while a comparison without its Value entry compares against 0.
    const auto limit = [&](const char* key) {
        const auto entry = json.find(key);
        if (entry == json.end()) {
            Value none;
            none.kind = found->kind;
            return none;
        }
        return ReadReference(*entry, found->kind, intelligence.blackboard);
    };
    normalization.minValue = limit("MinValue");
    normalization.maxValue = limit("MaxValue");
    // The cooldown's limit has its own key but lands in the same field, which is why Formula can
    // treat it like LessOrEqualFloat.
    normalization.value =
        limit(found->normalization == NormalizationType::IsInCooldown ? "CooldownDuration" : "Value");
    normalization.input = intelligence.inputs.Find(ReadName(json, "Input"));
    normalization.cache.hasNoTarget = ReadBool(json, "HasNoTarget", false);
    normalization.cache.enableCachePerTarget = ReadBool(json, "EnableCachePerTarget", false);
    return normalization;
}

Consideration ReadConsideration(const Document& json, const Intelligence& intelligence) {
    Consideration consideration;
    consideration.name = ReadName(json, "Name");
    // An unknown name gives null here, which Fresh scores as an input of 0.
    consideration.normalization = intelligence.normalizations.Find(ReadName(json, "InputNormalization"));
    const auto& curve = json.at("ResponseCurve");
    consideration.curve.type = curve.at("Type").get<int>();
    consideration.curve.slope = ReadFloat(curve.at("Slope"));
    consideration.curve.exponent = ReadFloat(curve.at("Exponent"));
    consideration.curve.xShift = ReadFloat(curve.at("XShift"));
    consideration.curve.yShift = ReadFloat(curve.at("YShift"));
    consideration.cache.hasNoTarget = ReadBool(json, "HasNoTarget", false);
    consideration.cache.enableCachePerTarget = ReadBool(json, "EnableCachePerTarget", false);
    return consideration;
}

// The sections are read in dependency order, because each links by name to items that must already
// be in their containers. Reading decisions before considerations, for example, would silently
// leave their lists empty.
std::unique_ptr<Intelligence> ReadIntelligence(const Document& document) {
    auto intelligence = std::make_unique<Intelligence>();
    // The value is read before TryAdd looks at the name, so an unknown type throws even for a
    // variable that would be dropped.
    for (const auto& json : document.at("Blackboard")) {
        intelligence->blackboard.TryAdd(
            Variable{ReadName(json, "Name"), ReadVariableValue(json.at("$type").get<std::string>(), json)});
    }
    for (const auto& json : document.at("Inputs")) {
        auto input = ReadInput(json, intelligence->blackboard);
        intelligence->inputs.TryAdd(std::move(input));
    }
    for (const auto& json : document.at("InputNormalizations")) {
        auto normalization = ReadNormalization(json, *intelligence);
        intelligence->normalizations.TryAdd(std::move(normalization));
    }
    for (const auto& json : document.at("Considerations")) {
        auto consideration = ReadConsideration(json, *intelligence);
        intelligence->considerations.TryAdd(std::move(consideration));
    }
    for (const auto& json : document.at("TargetFilters")) {
        TargetFilter filter;
        filter.name = ReadName(json, "Name");
        const auto type = json.at("$type").get<std::string>();
        // Checked first, so that keepsAgents being false below can only mean the OtherFilter.
        if (type != "Vantorel.Cognara.AgentFilter" && type != "Vantorel.Cognara.OtherFilter") {
            throw std::runtime_error("unexpected target filter " + type);
        }
        filter.keepsAgents = type == "Vantorel.Cognara.AgentFilter";
        intelligence->targetFilters.TryAdd(std::move(filter));
    }
    for (const auto& json : document.at("Decisions")) {
        Decision decision;
        decision.name = ReadName(json, "Name");
        decision.weight = json.contains("Weight") ? ReadFloat(json.at("Weight")) : 1.0f;
        decision.hasNoTarget = ReadBool(json, "HasNoTarget", false);
        decision.cache.hasNoTarget = decision.hasNoTarget;
        decision.cache.enableCachePerTarget = ReadBool(json, "EnableCachePerTarget", false);
        decision.keepRunningUntilFinished = ReadBool(json, "KeepRunningUntilFinished", false);
        // The compensation factor counts the resolved considerations, not the listed ones. Three
        // entries with one unknown name leave two, and the factor is 0.5.
        decision.considerations = Resolve(json.at("Considerations"), intelligence->considerations);
        decision.targetFilters = Resolve(json.at("TargetFilters"), intelligence->targetFilters);
        intelligence->decisions.TryAdd(std::move(decision));
    }
    for (const auto& json : document.at("DecisionMakers")) {
        DecisionMaker maker;
        maker.name = ReadName(json, "Name");
        maker.decisions = Resolve(json.at("Decisions"), intelligence->decisions);
        intelligence->decisionMakers.TryAdd(std::move(maker));
    }
    intelligence->settings.enableCompensationFactor = ReadBool(document, "EnableCompensationFactor", true);
    intelligence->settings.momentumBonus =
        document.contains("MomentumBonus") ? ReadFloat(document.at("MomentumBonus")) : 1.1f;
    return intelligence;
}

/// The entities that passed every filter of the decision, in the order of the last filter's cache.
std::vector<int> FilteredTargets(const Decision& decision) {
    // Needs at least one filter, which MakeDecision makes sure of. The result is an intersection:
    // with lists 0, 2, 3 and 1, 2, 3 it is 2, 3.
    std::vector<int> kept;
    for (const int entity : decision.targetFilters.front()->targetCache) {
        if (std::find(kept.begin(), kept.end(), entity) == kept.end()) {
            kept.push_back(entity);
        }
    }
    for (std::size_t index = 1; index < decision.targetFilters.size(); ++index) {
        std::vector<int> next;
        for (const int entity : decision.targetFilters[index]->targetCache) {
            const bool inSet = std::find(kept.begin(), kept.end(), entity) != kept.end();
            if (inSet && std::find(next.begin(), next.end(), entity) == next.end()) {
                next.push_back(entity);
            }
        }
        // Each further filter narrows the set left by the ones before it, so one empty list leaves
        // no targets.
        kept = std::move(next);
    }
    return kept;
}

// State of a single pass. It holds references to the caller's objects, so it must not outlive the
// call that creates it.
class PassRun {
public:
    PassRun(Intelligence& intelligence, const WorldDescription& world,
            const std::optional<RunningDecision>& running, PassResult& result)
        : intelligence_(intelligence)
        , world_(world)
        , running_(running)
        , result_(result) {
        scene_.world = &world_;
        scene_.trace = &result_.trace;
    }

    void Run() {
        // Has to come before any scoring, since FilteredTargets reads the lists filled here.
        FilterTargets();
        float bar = 0.0f;
        const DecisionMaker* bestMaker = nullptr;
        float bestMakerScore = 0.0f;
        std::optional<Candidate> bestDecision;
        for (const auto& maker : intelligence_.decisionMakers.Items()) {
            MakerScore makerScore;
            makerScore.maker = maker->name;
            // The best score so far is the bar for the next maker, so whether a decision is
            // discarded depends on the makers before it.
            const auto candidate = MakeDecision(*maker, bar);
            if (candidate) {
                makerScore.bestDecision = candidate->decision->name;
                makerScore.score = candidate->finalScore;
            }
            result_.makers.push_back(makerScore);
            // Strictly greater, so a tie stays with the earlier maker and a NaN never wins. Scores
            // 0.4, 0.7 and 0.7 make the second maker the winner.
            if (makerScore.score > bar) {
                bestMaker = maker.get();
                bestMakerScore = makerScore.score;
                bestDecision = candidate;
                bar = makerScore.score;
            }
            // The first maker becomes the winner even with a score of 0, so a pass with makers
            // always names one. The bar stays put, and a later maker takes over only with a score
            // above it.
            if (bestMaker == nullptr) {
                bestMaker = maker.get();
                bestMakerScore = makerScore.score;
                bestDecision = candidate;
            }
        }
        if (bestMaker != nullptr) {
            result_.winnerMaker = bestMaker->name;
            result_.score = bestMakerScore;
            // The winning maker may have no decision, namely when its list is empty; the decision
            // then stays unset in the result.
            if (bestDecision) {
                result_.winnerDecision = bestDecision->decision->name;
                result_.winnerTarget = bestDecision->target;
            }
        }
    }

private:
    void FilterTargets() {
        for (int entity = 0; entity < static_cast<int>(world_.entities.size()); ++entity) {
            for (const auto& filter : intelligence_.targetFilters.Items()) {
                if (filter->Accepts(world_, entity)) {
                    filter->targetCache.push_back(entity);
                }
            }
        }
    }

    std::optional<Candidate> MakeDecision(const DecisionMaker& maker, float minToBeat) {
        std::optional<Candidate> best;
        float bar = minToBeat;
        for (auto* decision : maker.decisions) {
            Candidate candidate;
            if (decision->hasNoTarget) {
                candidate = Score(*decision, NoTarget, bar);
            } else if (decision->targetFilters.empty()) {
                // Without filters each entity is a target, the agent itself included.
                candidate = ScoreOverTargets(*decision, AllEntities(), bar);
            } else {
                candidate = ScoreOverTargets(*decision, FilteredTargets(*decision), bar);
            }
            // Recorded for each decision the maker lists, also when it was discarded or had no
            // targets.
            result_.decisions.push_back(DecisionScore{maker.name, decision->name, candidate.target,
                                                      candidate.score, candidate.finalScore,
                                                      candidate.discarded});
            if (candidate.finalScore > bar) {
                best = candidate;
                bar = candidate.finalScore;
            }
            // Keeps the first decision as a fallback when nothing has beaten the bar, so the maker
            // returns nothing only if its list is empty.
            if (!best) {
                best = candidate;
            }
        }
        return best;
    }

    std::vector<int> AllEntities() const {
        std::vector<int> all;
        all.reserve(world_.entities.size());
        for (int entity = 0; entity < static_cast<int>(world_.entities.size()); ++entity) {
            all.push_back(entity);
        }
        return all;
    }

    Candidate ScoreOverTargets(Decision& decision, const std::vector<int>& targets, float minToBeat) {
        // No targets means that nothing is evaluated or traced: the candidate keeps NoTarget and a
        // score of 0 and is not marked as discarded.
        if (targets.empty()) {
            Candidate unscored;
            unscored.decision = &decision;
            return unscored;
        }
        std::optional<Candidate> best;
        float bar = minToBeat;
        for (const int target : targets) {
            // The bar rises with each better target, so a later and weaker one can be dropped
            // before all its considerations have run.
            const auto candidate = Score(decision, target, bar);
            if (candidate.finalScore > bar) {
                best = candidate;
                bar = candidate.finalScore;
            }
            if (!best) {
                best = candidate;
            }
        }
        // Always set at this point: the list is not empty, and the first target is kept even if it
        // does not beat the bar.
        return *best;
    }

    Candidate Score(Decision& decision, int target, float minToBeat) {
        const auto result = decision.Result(scene_, intelligence_.settings, minToBeat, target);
        Candidate candidate;
        candidate.decision = &decision;
        candidate.target = target;
        candidate.discarded = result.discarded;
        candidate.score = result.score;
        candidate.finalScore = result.score;
        // The bonus needs the same decision and the same target, so switching targets loses it. It
        // is applied after the cache, which keeps the plain score: 0.5 with a bonus of 1.1 becomes
        // 0.55, and the result may exceed 1.
        if (running_ && running_->decision == decision.name && running_->target == target) {
            candidate.finalScore = candidate.finalScore * intelligence_.settings.momentumBonus;
        }
        return candidate;
    }

    Intelligence& intelligence_;
    const WorldDescription& world_;
    const std::optional<RunningDecision>& running_;
    PassResult& result_;
    Scene scene_;
};

} // namespace

ReferenceScorer::ReferenceScorer(const Document& document)
    : intelligence_(ReadIntelligence(document)) {
}

// Defaulted here, after ReferenceIntelligence is defined, because deleting through a
// std::unique_ptr needs the complete type.
ReferenceScorer::~ReferenceScorer() = default;

PassResult ReferenceScorer::Pass(const WorldDescription& world,
                                 const std::optional<RunningDecision>& running) {
    PassResult result;
    // An uninterruptible decision that is still running skips the pass altogether: no scores, no
    // trace, and no cache is touched.
    if (running && running->keepRunningUntilFinished && running->isRunning) {
        result.skipped = true;
        return result;
    }
    PassRun(*intelligence_, world, running, result).Run();
    // The result holds its own copies of names and scores, so clearing the caches does not affect
    // it.
    intelligence_->ResetPass();
    return result;
}

std::optional<RunningDecision> ReferenceScorer::RunningAfterFirstStep(const PassResult& firstPass) const {
    if (!firstPass.winnerDecision) {
        return std::nullopt;
    }
    // The pass must come from this scorer, because the winner's name is looked up in its own
    // decisions and the pointer is used directly.
    const auto* decision = intelligence_->decisions.Find(*firstPass.winnerDecision);
    RunningDecision running;
    running.decision = decision->name;
    running.target = firstPass.winnerTarget;
    // A decision with targets whose context has none fails its first update and ends.
    running.isRunning = decision->hasNoTarget || firstPass.winnerTarget != NoTarget;
    running.keepRunningUntilFinished = decision->keepRunningUntilFinished;
    return running;
}

// The bit pattern separates values that look alike in decimal, and nine significant digits are
// enough to identify a float. All NaNs give the same text, so their differing bits do not count.
// For example, 1.0f becomes 0x3f800000 (1).
std::string DescribeFloat(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    char text[64];
    std::snprintf(text, sizeof text, "0x%08x (%.9g)", std::bit_cast<std::uint32_t>(value),
                  static_cast<double>(value));
    return text;
}

std::string TraceFloat(char kind, const std::string& name, float value) {
    return std::string(1, kind) + " " + name + " " + DescribeFloat(value);
}

std::string TraceInt(const std::string& name, std::int32_t value) {
    return "I " + name + " " + std::to_string(value);
}

std::string TraceBool(const std::string& name, bool value) {
    return "I " + name + (value ? " true" : " false");
}

} // namespace Vantorel::Cognara::Testing::Differential
