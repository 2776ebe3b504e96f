/*
 * Turns a seed into a random decision document and a world to score it in, the same on each run.
 * The Generator draws from one Random, so the order of the draws is part of what a seed means:
 * adding, removing or moving one changes the documents that later draws produce. Sections are
 * built from the inputs up to the decision makers, and each records its names for the next to
 * refer to. Missing names, repeated names, mismatched types and edge values are mixed in at low
 * odds, so most of a document still scores. DescribeWorld prints the world for failure reports.
 */
#include "decision/differential/DocumentGenerator.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace Vantorel::Cognara::Testing::Differential {
namespace {

/// splitmix64: the same numbers from the same seed everywhere.
class Random {
public:
    // Any seed will do, zero included, because Next adds its constant to the state before mixing.
    explicit Random(std::uint64_t seed)
        : state_(seed) {}

    // Works on unsigned numbers, where the overflow of the sum and the products wraps by
    // definition, so the sequence does not depend on the platform.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    /// 0 to count - 1.
    int Below(int count) { return static_cast<int>(Next() % static_cast<std::uint64_t>(count)); }
    /// low to high, both included.
    int Between(int low, int high) { return low + Below(high - low + 1); }
    // Takes one draw whatever the outcome. 0 is never true and 100 always is, since the draw lies
    // between 0 and 99.
    bool Chance(int percent) { return Below(100) < percent; }
    // The list must not be empty, as Below would then take a remainder by zero. The result refers
    // into the list, so a caller that goes on to change the list needs a copy.
    template <class T>
    const T& Pick(const std::vector<T>& values) {
        return values[static_cast<std::size_t>(Below(static_cast<int>(values.size())))];
    }
    // Returns by value because the braced list ends with the calling expression. Its elements are
    // all computed before the pick, so a random element in the list uses up its draws even when
    // another one is chosen.
    template <class T>
    T Pick(std::initializer_list<T> values) {
        return values.begin()[Below(static_cast<int>(values.size()))];
    }

private:
    std::uint64_t state_;
};

constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

/// Floats are written exactly (a float widened to double prints back to the same float); NaN and
/// the infinities as the document format spells them.
Document FloatJson(float value) {
    // Tested before anything else and written as text, because JSON numbers have no form for NaN
    // or the infinities.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0.0f ? "Infinity" : "-Infinity";
    }
    return static_cast<double>(value);
}

/// A float on a coarse grid in [-scale, scale], a float with random low bits, or a small special.
float RandomFloat(Random& random, float scale) {
    // Eight equal cases: one gives a common constant, three the grid, and the remaining four the
    // random low bits.
    switch (random.Below(8)) {
    case 0:
        return random.Pick({0.0f, 1.0f, 0.5f, -1.0f, 2.0f, 0.25f, 0.75f, -0.5f});
    case 1:
    case 2:
    case 3:
        // Steps of a thousandth of the scale: -250 with a scale of 10 gives -2.5. The cast comes
        // before the division, which would otherwise be done in integers and lose the fraction.
        return static_cast<float>(random.Between(-1000, 1000)) / 1000.0f * scale;
    default: {
        // The shift keeps the top 24 bits, as many as a float holds exactly, so the quotient never
        // rounds up to 1. For example 12582912 gives 0.75, and with a scale of 60 the result is
        // (1.5 - 1) * 60 = 30.
        const auto bits = static_cast<float>(random.Next() >> 40) / 16777216.0f; // [0, 1)
        return (bits * 2.0f - 1.0f) * scale;
    }
    }
}

/// Now and then a float at an edge: NaN, an infinity, -0, a subnormal, the smallest normal float, the
/// largest, or one just below it.
float EdgeFloat(Random& random) {
    return random.Pick(
        {NaN, Infinity, -Infinity, -0.0f, 1e-40f, -1e-40f, std::numeric_limits<float>::max(),
         -std::numeric_limits<float>::max(), std::nextafter(std::numeric_limits<float>::max(), 0.0f),
         -std::nextafter(std::numeric_limits<float>::max(), 0.0f), std::numeric_limits<float>::min()});
}

/// As RandomFloat, and now and then a float at an edge.
float RandomLimitFloat(Random& random, float scale) {
    // The edge is decided first, and only the chosen generator draws further numbers.
    return random.Chance(4) ? EdgeFloat(random) : RandomFloat(random, scale);
}

std::int32_t RandomInt(Random& random) {
    // The extremes and their direct neighbours, where 32-bit sums, differences and negation
    // overflow or only just fit.
    if (random.Chance(8)) {
        return random.Pick(
            {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
             std::numeric_limits<std::int32_t>::min() + 1, std::numeric_limits<std::int32_t>::max() - 1});
    }
    return random.Between(-20, 20);
}

// The order counts: Blackboard and Inputs cast a draw of 0 to 2 straight to a Kind, so moving an
// entry changes the documents of existing seeds.
enum class Kind { Bool, Int, Float };

const char* ReferenceType(Kind kind) {
    switch (kind) {
    case Kind::Bool:
        return "Vantorel.Common.VariableReference`1[System.Boolean]";
    case Kind::Int:
        return "Vantorel.Common.VariableReference`1[System.Int32]";
    case Kind::Float:
        break;
    }
    return "Vantorel.Common.VariableReference`1[System.Single]";
}

// Good for one document. The name lists fill up while it is built, so a second Generate on the
// same object would refer to names of the first document.
class Generator {
public:
    explicit Generator(std::uint64_t seed)
        : random_(seed) {}

    // The seed is only recorded here for the report, since the constructor has already started the
    // random numbers with it.
    GeneratedCase Generate(std::uint64_t seed) {
        GeneratedCase generated;
        generated.seed = seed;
        Document& document = generated.document;
        document["$type"] = "Vantorel.Cognara.CognaraModel";
        document["DataVersion"] = 2;
        document["Blackboard"] = Blackboard();
        // Each section goes into a local first, because the document lists them in another order
        // than they depend on each other. Normalizations need the input names, considerations the
        // normalization names, and decisions the names of considerations and filters.
        const Document inputs = Inputs();
        const Document normalizations = Normalizations();
        const Document considerations = Considerations();
        const Document filters = TargetFilters();
        const Document decisions = Decisions();
        // Can be generated in place: the decision names it refers to are complete by now.
        document["DecisionMakers"] = DecisionMakers();
        document["Decisions"] = decisions;
        document["TargetFilters"] = filters;
        document["Considerations"] = considerations;
        document["EnableCompensationFactor"] = random_.Chance(50);
        document["MomentumBonus"] = FloatJson(random_.Chance(40) ? 1.1f : Momentum());
        document["Inputs"] = inputs;
        document["InputNormalizations"] = normalizations;
        // Drawn last, so a change to the world's draws leaves the document of a seed as it was.
        generated.world = World();
        return generated;
    }

private:
    /// A fresh name, now and then one taken before (the reader keeps the first item of a name).
    std::string Name(const char* prefix, std::vector<std::string>& taken) {
        // The first name of a list is always fresh and costs no draw, as the empty check comes
        // first.
        if (!taken.empty() && random_.Chance(4)) {
            return random_.Pick(taken);
        }
        // Numbered by the distinct names so far, so a repeat leaves no gap: if the second of three
        // inputs repeats, they are called Input0, Input0 and Input1.
        taken.push_back(prefix + std::to_string(taken.size()));
        return taken.back();
    }

    /// A name from `names`, or now and then one that names nothing.
    std::string Reference(const std::vector<std::string>& names, int missingPercent) {
        // "Missing" cannot clash with a generated name, since those all end in a number. An empty
        // list gives it too, without a draw.
        if (names.empty() || random_.Chance(missingPercent)) {
            return "Missing";
        }
        return random_.Pick(names);
    }

    /// Identifiers and categories are left out: nothing reads them, and reading keeps the defaults.
    static Document Item(const std::string& type, const std::string& name) {
        Document item;
        item["$type"] = type;
        item["Name"] = name;
        return item;
    }

    Document Blackboard() {
        Document variables = Document::array();
        const int count = random_.Between(0, 4);
        for (int i = 0; i < count; ++i) {
            const auto kind = static_cast<Kind>(random_.Below(3));
            Document variable;
            variable["$type"] = kind == Kind::Float ? "Vantorel.Common.FloatVariable"
                                : kind == Kind::Int ? "Vantorel.Common.IntVariable"
                                                    : "Vantorel.Common.BoolVariable";
            // Picked without regard to earlier picks, so one name can appear twice in a
            // blackboard, even with different types.
            variable["Name"] = random_.Pick(variableNames_);
            variable["Value"] = ValueJson(kind, Scale());
            variables.push_back(variable);
        }
        return variables;
    }

    /// Values near the unit range give scores between 0 and 1; larger ones reach the clamps.
    float Scale() { return random_.Pick({1.0f, 1.0f, 10.0f, 60.0f}); }

    // The scale matters only for floats. Callers still draw it for the other kinds, so the number
    // of draws before this point does not depend on the kind.
    Document ValueJson(Kind kind, float scale) {
        switch (kind) {
        case Kind::Bool:
            return random_.Chance(50);
        case Kind::Int:
            return RandomInt(random_);
        case Kind::Float:
            break;
        }
        // The exact comparison is sound because the scale is one of the literals in Scale. Six in
        // ten such values are thousandths from 0 to 1, 375 giving 0.375, and the rest may be
        // negative or at an edge.
        if (scale == 1.0f && random_.Chance(60)) {
            return FloatJson(static_cast<float>(random_.Between(0, 1000)) / 1000.0f);
        }
        return FloatJson(RandomLimitFloat(random_, scale));
    }

    /// A constant, or a blackboard variable by a name that may be of another type or absent.
    Document VariableReference(Kind kind, float scale) {
        Document reference;
        reference["$type"] = ReferenceType(kind);
        const bool blackboard = random_.Chance(35);
        if (blackboard) {
            reference["Name"] = random_.Pick(variableNames_);
        } else {
            reference["Name"] = nullptr;
        }
        reference["ReferenceType"] = blackboard ? 1 : 0;
        // Written for blackboard references as well, so these carry a constant beside the name of
        // their variable.
        reference["Value"] = ValueJson(kind, scale);
        return reference;
    }

    void Flags(Document& item) {
        item["HasNoTarget"] = random_.Chance(25);
        item["EnableCachePerTarget"] = random_.Chance(35);
    }

    Document Inputs() {
        Document inputs = Document::array();
        const int count = random_.Between(1, 5);
        for (int i = 0; i < count; ++i) {
            // 0 to 2 stand for the Kind of a basic input, while 3 and 4 both give a distance
            // input, which makes up two fifths of the total.
            const int type = random_.Below(5);
            const auto name = Name("Input", inputNames_);
            Document input;
            if (type >= 3) {
                input = Item("Vantorel.Cognara.Lib.DistanceToTargetInput", name);
                Flags(input);
                // emplace leaves an existing entry alone, so a repeated name keeps the type of its
                // first item. Assigning through the index operator would store the last one and
                // break the match with the reader.
                inputKinds_.emplace(name, Kind::Float);
            } else {
                const auto kind = static_cast<Kind>(type);
                input = Item(kind == Kind::Float ? "Vantorel.Cognara.BasicInputFloat"
                             : kind == Kind::Int ? "Vantorel.Cognara.BasicInputInt"
                                                 : "Vantorel.Cognara.BasicInputBool",
                             name);
                Flags(input);
                input["InputValue"] = VariableReference(kind, Scale());
                inputKinds_.emplace(name, kind);
            }
            inputs.push_back(input);
        }
        return inputs;
    }

    // The limits are the names of the fields that hold them. Their number also steers
    // Normalizations: two of them are treated as the two ends of a range.
    struct NormalizationClass {
        const char* type;
        Kind kind;
        std::vector<const char*> limits;
    };

    std::string InputFor(Kind kind) {
        std::vector<std::string> matching;
        // The map is walked in the order of the names, which keeps the candidate list, and so the
        // pick, the same on every platform.
        for (const auto& [name, inputKind] : inputKinds_) {
            if (inputKind == kind) {
                matching.push_back(name);
            }
        }
        // Mostly an input of the right type. Otherwise any input may be taken, whatever its type,
        // or none: with a match at hand that last case comes to 20 percent of 25, or 5 percent.
        if (!matching.empty() && random_.Chance(80)) {
            return random_.Pick(matching);
        }
        return Reference(inputNames_, 25);
    }

    Document Normalizations() {
        // The position in this table decides which class a draw selects, so inserting or sorting
        // entries gives existing seeds other documents.
        static const std::vector<NormalizationClass> classes{
            {"Vantorel.Cognara.BasicNormalizationBool", Kind::Bool, {}},
            {"Vantorel.Cognara.BasicNormalizationFloat", Kind::Float, {}},
            {"Vantorel.Cognara.BasicNormalizationInt", Kind::Int, {}},
            {"Vantorel.Cognara.DivideByMaxValueNormalizationFloat", Kind::Float, {"MaxValue"}},
            {"Vantorel.Cognara.DivideByMaxValueNormalizationInt", Kind::Int, {"MaxValue"}},
            {"Vantorel.Cognara.InRangeNormalizationFloat", Kind::Float, {"MinValue", "MaxValue"}},
            {"Vantorel.Cognara.InRangeNormalizationInt", Kind::Int, {"MinValue", "MaxValue"}},
            {"Vantorel.Cognara.IsInRangeNormalizationFloat", Kind::Float, {"MinValue", "MaxValue"}},
            {"Vantorel.Cognara.IsInRangeNormalizationInt", Kind::Int, {"MinValue", "MaxValue"}},
            {"Vantorel.Cognara.IsGreaterThanOrEqualToValueNormalizationFloat", Kind::Float, {"Value"}},
            {"Vantorel.Cognara.IsGreaterThanOrEqualToValueNormalizationInt", Kind::Int, {"Value"}},
            {"Vantorel.Cognara.IsLessThanOrEqualToValueNormalizationFloat", Kind::Float, {"Value"}},
            {"Vantorel.Cognara.IsLessThanOrEqualToValueNormalizationInt", Kind::Int, {"Value"}},
            {"Vantorel.Cognara.IsInCooldownNormalization", Kind::Float, {"CooldownDuration"}},
        };
        Document normalizations = Document::array();
        const int count = random_.Between(1, 6);
        for (int i = 0; i < count; ++i) {
            const auto& chosen = random_.Pick(classes);
            Document normalization = Item(chosen.type, Name("Normalization", normalizationNames_));
            Flags(normalization);
            // A null input is a different case from a name that matches nothing, which InputFor
            // can also return.
            if (random_.Chance(5)) {
                normalization["Input"] = nullptr;
            } else {
                normalization["Input"] = InputFor(chosen.kind);
            }
            // Collected before they are written, because the two ends of a range may still be
            // changed together below.
            std::vector<Document> limits;
            for (std::size_t limit = 0; limit < chosen.limits.size(); ++limit) {
                // Each limit draws its own scale and value, so a minimum above its maximum can
                // also come about here without the swap below.
                limits.push_back(VariableReference(chosen.kind, Scale()));
            }
            if (limits.size() == 2) {
                // Equal and inverted ranges now and then.
                if (chosen.kind == Kind::Int && random_.Chance(10)) {
                    // The upper end is taken from the lower one before that is halved: 7 gives 7 /
                    // 2 + 1 = 4 here and 3 on the next line. In the reverse order 7 would become 3
                    // and then 2, an inverted range. Halving first also leaves room for the + 1 at
                    // the largest integer.
                    limits[1]["Value"] = limits[0]["Value"].get<std::int32_t>() / 2 + 1; // ranges of one
                    limits[0]["Value"] = limits[0]["Value"].get<std::int32_t>() / 2;
                } else if (random_.Chance(12)) {
                    // Only the constants are made equal. A limit that names a blackboard variable
                    // keeps its name and reference type.
                    limits[1]["Value"] = limits[0]["Value"];
                } else if (random_.Chance(20)) {
                    std::swap(limits[0]["Value"], limits[1]["Value"]);
                }
            }
            // Pairs each value with its field name by position, so the table entry decides which
            // limit is the lower one.
            for (std::size_t limit = 0; limit < chosen.limits.size(); ++limit) {
                normalization[chosen.limits[limit]] = limits[limit];
            }
            normalizations.push_back(normalization);
        }
        return normalizations;
    }

    Document Curve() {
        struct Preset {
            int type;
            float slope, exponent, xShift, yShift;
        };
        // Each row reads type, slope, exponent, x shift and y shift. The table covers all six
        // types that the free branch below can draw.
        static const std::vector<Preset> presets{
            {0, 1, 0, 0, 0},    {0, -1, 0, 0, 1},    {0, 0, 0, 0, 0.5f}, {2, 1, 1, 0, 0}, {2, -1, 1, 0, 1},
            {3, 0.5f, 0, 0, 0}, {3, -0.5f, 0, 0, 0}, {1, 1, 4, 1, 0},    {1, 1, 4, 0, 0}, {1, -1, 4, 1, 1},
            {1, -1, 4, 0, 1},   {5, 1, 1, 0, 0},     {5, -1, 1, 0, 0},   {4, 1, 1, 0, 0}, {4, -1, 1, 0, 1},
        };
        Preset curve{};
        if (random_.Chance(50)) {
            curve = random_.Pick(presets);
        } else {
            // The free branch draws each parameter on its own, half the time from common values
            // and half the time from a continuous range, so odd combinations come up that no
            // preset has.
            curve.type = random_.Below(6);
            curve.slope = random_.Chance(50) ? random_.Pick({1.0f, -1.0f, 0.5f, 2.0f, -0.5f})
                                             : RandomFloat(random_, 3.0f);
            curve.exponent = random_.Chance(50) ? random_.Pick({0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 0.5f})
                                                : RandomFloat(random_, 5.0f);
            curve.xShift = random_.Chance(50) ? random_.Pick({0.0f, 0.5f, 1.0f}) : RandomFloat(random_, 1.0f);
            curve.yShift = random_.Chance(50) ? random_.Pick({0.0f, 1.0f, 0.5f}) : RandomFloat(random_, 1.0f);
        }
        if (random_.Chance(5)) {
            // Pointers let one draw choose which parameter is replaced. Since C++17 the right side
            // of an assignment is evaluated first, so the edge value is drawn before the index,
            // and splitting the statement must keep that order.
            float* parameters[] = {&curve.slope, &curve.exponent, &curve.xShift, &curve.yShift};
            *parameters[random_.Below(4)] = EdgeFloat(random_);
        }
        Document json;
        json["$type"] = "Vantorel.Common.InfluenceCurve";
        json["Type"] = curve.type;
        json["Slope"] = FloatJson(curve.slope);
        json["Exponent"] = FloatJson(curve.exponent);
        json["XShift"] = FloatJson(curve.xShift);
        json["YShift"] = FloatJson(curve.yShift);
        return json;
    }

    Document Considerations() {
        Document considerations = Document::array();
        const int count = random_.Between(1, 6);
        for (int i = 0; i < count; ++i) {
            Document consideration;
            consideration["$type"] = "Vantorel.Cognara.ConsiderationModel";
            consideration["Name"] = Name("Consideration", considerationNames_);
            // Now and then the name matches no normalization, so a consideration without a usable
            // input is covered too.
            consideration["InputNormalization"] = Reference(normalizationNames_, 8);
            Flags(consideration);
            consideration["ResponseCurve"] = Curve();
            considerations.push_back(consideration);
        }
        return considerations;
    }

    Document TargetFilters() {
        Document filters = Document::array();
        const int count = random_.Between(0, 3);
        for (int i = 0; i < count; ++i) {
            const bool agents = random_.Chance(50);
            // Both kinds share one list and its numbering, as in Agents0, Others1. A repeated name
            // is taken as it stands, so an item called Agents0 can be of the other type.
            filters.push_back(Item(agents ? "Vantorel.Cognara.AgentFilter" : "Vantorel.Cognara.OtherFilter",
                                   Name(agents ? "Agents" : "Others", filterNames_)));
        }
        return filters;
    }

    /// Up to `most` names picked from `names` (repeats possible), now and then one that names nothing.
    Document Names(const std::vector<std::string>& names, int least, int most) {
        Document picked = Document::array();
        const int count = random_.Between(least, most);
        for (int i = 0; i < count; ++i) {
            // If no names exist, every entry becomes "Missing", so a caller that wants an empty
            // list in that case has to check first.
            picked.push_back(Reference(names, 4));
        }
        return picked;
    }

    float Momentum() {
        if (random_.Chance(3)) {
            return random_.Pick({NaN, Infinity});
        }
        // The random float is computed while the list is built, so its draws are used on every
        // call that gets here, also when one of the constants wins.
        return random_.Pick({1.0f, 0.5f, 2.0f, 1.25f, 0.0f, RandomFloat(random_, 3.0f)});
    }

    float Weight() {
        if (random_.Chance(4)) {
            return random_.Pick({-1.0f, Infinity, NaN});
        }
        // 1 stands twice in the list and so comes up in two of eight picks. Zero is included, as a
        // decision that multiplies every score away.
        return random_.Pick({0.0f, 1.0f, 1.0f, 2.0f, 0.5f, 1.5f, 3.0f, RandomFloat(random_, 3.0f)});
    }

    Document Decisions() {
        Document decisions = Document::array();
        const int count = random_.Between(1, 6);
        for (int i = 0; i < count; ++i) {
            Document decision;
            decision["$type"] = "Vantorel.Cognara.DecisionModel";
            decision["Name"] = Name("Decision", decisionNames_);
            decision["Weight"] = FloatJson(Weight());
            decision["HasNoTarget"] = random_.Chance(30);
            decision["EnableCachePerTarget"] = random_.Chance(35);
            decision["KeepRunningUntilFinished"] = random_.Chance(25);
            decision["MaxRepeatCount"] = 0;
            // Without this check a document with no filters would still name missing ones, because
            // Names falls back to "Missing" for an empty list.
            decision["TargetFilters"] = filterNames_.empty() ? Document::array() : Names(filterNames_, 0, 2);
            decision["Actions"] = Document::array({LongWait()});
            decision["ActionExecutionMode"] = 0;
            // May be empty, which covers a decision that has no consideration to multiply in.
            decision["Considerations"] = Names(considerationNames_, 0, 4);
            decisions.push_back(decision);
        }
        return decisions;
    }

    /// Every decision waits long enough to still run at the second pass.
    Document LongWait() {
        // Built from constants alone, so it uses no draws and is the same in every document.
        Document wait;
        wait["$type"] = "Vantorel.Cognara.Lib.Wait";
        Document time;
        time["$type"] = ReferenceType(Kind::Float);
        time["Name"] = nullptr;
        time["ReferenceType"] = 0;
        time["Value"] = 1000.0;
        wait["WaitTime"] = time;
        return wait;
    }

    Document DecisionMakers() {
        Document makers = Document::array();
        const int count = random_.Between(1, 3);
        // Local, unlike the other name lists, because no other section refers to a decision maker.
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            Document maker;
            maker["$type"] = "Vantorel.Cognara.DecisionMakerModel";
            maker["Name"] = Name("Maker", names);
            // At least one entry, though it may be "Missing", and the same decision can be listed
            // twice or shared between makers.
            maker["Decisions"] = Names(decisionNames_, 1, 5);
            makers.push_back(maker);
        }
        return makers;
    }

    WorldDescription World() {
        WorldDescription world;
        const int count = random_.Between(1, 6);
        // Chosen before the entities are made, so that the loop can force the deciding one to be
        // an agent.
        world.agentIndex = random_.Below(count);
        for (int i = 0; i < count; ++i) {
            WorldEntity entity;
            entity.name = "Entity" + std::to_string(i);
            // The deciding entity takes no draw here, since the condition stops at its first half.
            entity.isAgent = i == world.agentIndex || random_.Chance(40);
            // Within 10 of the origin, so distances fall inside the limits' ranges.
            entity.x = static_cast<float>(random_.Between(-40, 40)) * 0.25f;
            entity.y = RandomFloat(random_, 5.0f);
            // Mostly on the same grid of quarters as x, from -10 to 10. Quarters are exact in a
            // float, so entities can line up exactly and distances can tie. The other values fall
            // between the grid points.
            entity.z = random_.Chance(30) ? RandomFloat(random_, 10.0f)
                                          : static_cast<float>(random_.Between(-40, 40)) * 0.25f;
            world.entities.push_back(entity);
        }
        // Now and then an entity stands where the agent stands.
        if (count > 1 && random_.Chance(15)) {
            // The next entity, wrapping at the end: with six entities and the agent at 5 it is 0.
            // At least two entities are needed, or the agent would be its own neighbour.
            const int other = (world.agentIndex + 1) % count;
            world.entities[static_cast<std::size_t>(other)].x =
                world.entities[static_cast<std::size_t>(world.agentIndex)].x;
            // Only x and z are copied. y stays as drawn, so the two entities may still differ in
            // height.
            world.entities[static_cast<std::size_t>(other)].z =
                world.entities[static_cast<std::size_t>(world.agentIndex)].z;
        }
        return world;
    }

    Random random_;
    // Shared by the variables and the references to them, which is how the two come to match. With
    // so few names, matches and misses are both common.
    const std::vector<std::string> variableNames_{"Alpha", "Beta", "Gamma", "Delta"};
    // This list and the ones below hold distinct names in the order they were made, because Name
    // does not add a repeat.
    std::vector<std::string> inputNames_;
    /// The value type of each input name, as the reader keeps it (the first item of a name).
    std::map<std::string, Kind> inputKinds_;
    std::vector<std::string> normalizationNames_;
    std::vector<std::string> considerationNames_;
    std::vector<std::string> filterNames_;
    std::vector<std::string> decisionNames_;
};

} // namespace

// A new Generator for each call, so no names or random state carry over and a case can be replayed
// from its seed alone.
GeneratedCase GenerateCase(std::uint64_t seed) {
    return Generator(seed).Generate(seed);
}

std::string DescribeWorld(const WorldDescription& world) {
    std::string text;
    for (std::size_t i = 0; i < world.entities.size(); ++i) {
        const auto& entity = world.entities[i];
        char line[200];
        // Nine significant digits are enough to read back the same float, so a reported position
        // can be copied into a test exactly. snprintf cuts off a line that does not fit instead of
        // writing past the buffer.
        std::snprintf(
            line, sizeof line, "  [%zu] %s%s%s at (%.9g, %.9g, %.9g)\n", i, entity.name.c_str(),
            entity.isAgent ? " agent" : "", static_cast<int>(i) == world.agentIndex ? " (deciding)" : "",
            static_cast<double>(entity.x), static_cast<double>(entity.y), static_cast<double>(entity.z));
        text += line;
    }
    return text;
}

} // namespace Vantorel::Cognara::Testing::Differential
