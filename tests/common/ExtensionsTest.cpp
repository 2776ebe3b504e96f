/*
 * Checks the small helpers apart from any world or scene: moving list items, filtering nulls,
 * seeded random draws, joining text and the context owner. Exact results are pinned for things
 * like the first draw of a seed or the written form of a number, while other tests check limits
 * and error messages. The context tests record calls in a list, because there the order of hook
 * and handlers is what matters.
 */
#include "vantorel/common/ContextOwner.h"
#include "vantorel/common/extensions/ListExtension.h"
#include "vantorel/common/extensions/Random.h"
#include "vantorel/common/extensions/RandomExtension.h"
#include "vantorel/common/extensions/StringExtension.h"
#include "vantorel/platform/core/Handle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantorel::Common::Extensions {
namespace {

TEST(ListExtension, MoveCountsTheDestinationAfterTheRemoval) {
    struct Case {
        std::size_t source;
        std::size_t dest;
        std::string expected;
    };
    // Moving 1 to 3 takes B out of ABCD, leaving ACD, and puts it at index 3 of that: ACDB. Moving
    // 3 to 1 takes D out and puts it before B: ADBC.
    const Case cases[] = {
        {1, 3, "ACDB"}, {3, 1, "ADBC"}, {2, 2, "ABCD"}, {0, 3, "BCDA"}, {3, 0, "DABC"}, {0, 1, "BACD"},
    };
    for (const Case& c : cases) {
        std::vector<char> list{'A', 'B', 'C', 'D'};
        ListExtension::Move(list, c.source, c.dest);
        EXPECT_EQ(std::string(list.begin(), list.end()), c.expected) << c.source << " to " << c.dest;
    }
}

TEST(ListExtension, MoveOutsideTheListThrowsAndKeepsTheList) {
    // Elements that can only be moved show two things: Move makes no copies, and a refused call
    // takes nothing out, or a pointer would be missing afterwards.
    std::vector<std::unique_ptr<int>> list;
    list.push_back(std::make_unique<int>(1));
    list.push_back(std::make_unique<int>(2));
    // Index 2 is one past the end and is refused as a destination too, so Move cannot be used to
    // append; equal indices such as 5 and 5 are checked like any others.
    EXPECT_THROW(ListExtension::Move(list, 0, 2), std::out_of_range);
    EXPECT_THROW(ListExtension::Move(list, 2, 0), std::out_of_range);
    EXPECT_THROW(ListExtension::Move(list, 5, 5), std::out_of_range);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(*list[0], 1);
    EXPECT_EQ(*list[1], 2);

    std::vector<int> empty;
    EXPECT_THROW(ListExtension::Move(empty, 0, 0), std::out_of_range);
}

struct Thing : Platform::Object {
    explicit Thing(char thingName)
        : name(thingName) {}
    char name;
};

const Thing* Pointer(const Thing* thing) {
    return thing;
}
const Thing* Pointer(const Platform::Handle<Thing>& handle) {
    return handle.Get();
}

// The names of the things, with '?' for a null that was let through.
std::string Names(auto&& items) {
    std::string names;
    for (const auto& item : items) {
        const Thing* thing = Pointer(item);
        names += thing != nullptr ? thing->name : '?';
    }
    return names;
}

TEST(ListExtension, GetNotNullItemsSkipsNullsLazily) {
    Thing a('A');
    Thing b('B');
    std::vector<Thing*> list{&a, nullptr, &b};
    auto items = ListExtension::GetNotNullItems(list);
    list[1] = &b; // read when iterated, not when the view is made
    EXPECT_EQ(Names(items), "ABB");

    auto gone = std::make_unique<Thing>('C');
    std::vector<Platform::Handle<Thing>> handles{&a, gone.get(), nullptr, &b};
    // The handle was taken while C lived. Once C is destroyed it counts as null, so C is skipped
    // just like the plain null entry.
    gone.reset();
    EXPECT_EQ(Names(ListExtension::GetNotNullItems(handles)), "AB");
}

TEST(Random, IsDeterministicForASeedOnEveryDevice) {
    Random first(42);
    Random second(42);
    // The first draw of seed 42, fixed so that a change of generator or of draw shows.
    EXPECT_EQ(first.NextDouble(), 0.75515553295453897);
    EXPECT_EQ(second.NextDouble(), 0.75515553295453897);
    for (int i = 0; i < 1000; ++i) {
        const double draw = first.NextDouble();
        ASSERT_EQ(draw, second.NextDouble());
        ASSERT_GE(draw, 0.0);
        ASSERT_LT(draw, 1.0);
    }
}

TEST(RandomExtension, DrawsWithinTheBounds) {
    Random rand(7);
    for (int i = 0; i < 1000; ++i) {
        const double d = RandomExtension::NextDouble(rand, -2.0, 3.0);
        ASSERT_GE(d, -2.0);
        ASSERT_LT(d, 3.0);
        const float f = RandomExtension::NextFloat(rand, 0.5f, 0.75f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 0.75f); // rounding to float may reach the upper bound
    }
    EXPECT_EQ(RandomExtension::NextFloat(rand, 2, 2), 2.0f);
    EXPECT_EQ(RandomExtension::NextDouble(rand, -1, -1), -1.0);
}

TEST(RandomExtension, RefusesAnInvertedRange) {
    Random rand(7);
    const std::string message = "'minValue' must be smaller than or equal to maxValue.";
    try {
        RandomExtension::NextFloat(rand, 3, 1);
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(error.what(), message);
    }
    try {
        // As a float 1e-300 would round to 0 and the range would pass, so this error shows that
        // NextDouble compares its bounds as doubles.
        RandomExtension::NextDouble(rand, 1e-300, 0);
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(error.what(), message);
    }
    // Checked in float: bounds that round to the same float are not inverted.
    EXPECT_EQ(RandomExtension::NextFloat(rand, 1.0f, 1.0f), 1.0f);
}

TEST(StringExtension, FastConcatStartsEmptyEveryCall) {
    EXPECT_EQ(StringExtension::FastConcat("a", "b", "c"), "abc");
    EXPECT_EQ(StringExtension::FastConcat("d", "e"), "de");
    EXPECT_EQ(StringExtension::FastConcat("a", "b", "c", "d"), "abcd");
    EXPECT_EQ(StringExtension::FastConcat("a", "b", "c", "d", "e"), "abcde");
    const std::string longText(1000, 'x');
    EXPECT_EQ(StringExtension::FastConcat(longText, "y").size(), 1001u);
    // Comes right after a result of 1001 characters, so any text left over from that call would
    // show.
    EXPECT_EQ(StringExtension::FastConcat("", ""), "");
}

TEST(StringExtension, FastConcatWritesNumbersInTheirDefaultForm) {
    EXPECT_EQ(StringExtension::FastConcat("n=", -7), "n=-7");
    EXPECT_EQ(StringExtension::FastConcat("n=", std::numeric_limits<std::uint32_t>::max()), "n=4294967295");
    // The lowest value has no positive counterpart in 64 bits, so negating it before writing the
    // digits would overflow.
    EXPECT_EQ(StringExtension::FastConcat("n=", std::numeric_limits<std::int64_t>::min()),
              "n=-9223372036854775808");
    // Written from the float itself; widened to double first, 0.1f would come out as
    // 0.10000000149011612.
    EXPECT_EQ(StringExtension::FastConcat("f=", 0.1f), "f=0.1");
    EXPECT_EQ(StringExtension::FastConcat("f=", 1e-5f), "f=1e-05");
    EXPECT_EQ(StringExtension::FastConcat("d=", 0.1), "d=0.1");
    // Sixteen digits are the fewest that read back as the same double.
    EXPECT_EQ(StringExtension::FastConcat("d=", 1.0 / 3.0), "d=0.3333333333333333");
    EXPECT_EQ(StringExtension::FastConcat("d=", -std::numeric_limits<double>::infinity()), "d=-Infinity");
    EXPECT_EQ(StringExtension::FastConcat("f=", std::numeric_limits<float>::quiet_NaN()), "f=NaN");
}

class RecordingOwner : public ContextOwner<int> {
public:
    // Not owned, and null until a test sets it. The hook uses it without a check, so it has to be
    // set before the first SetContext.
    std::vector<std::string>* calls = nullptr;
    void OnContextChanged(const int& context) override {
        calls->push_back("hook " + std::to_string(context));
    }
};

TEST(ContextOwner, EverySetCallsTheHookThenTheEvent) {
    std::vector<std::string> calls;
    RecordingOwner owner;
    owner.calls = &calls;
    auto subscription = owner.ContextChanged().Subscribe(
        [&](const int& context) { calls.push_back("event " + std::to_string(context)); });
    owner.SetContext(3);
    owner.SetContext(3);
    EXPECT_EQ(owner.GetContext(), 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"hook 3", "event 3", "hook 3", "event 3"}));
}

TEST(ContextOwner, HandlersSeeTheValueOfTheirSetWhateverEarlierHandlersDo) {
    auto owner = std::make_unique<ContextOwner<std::string>>();
    std::vector<std::string> seen;
    auto resets = owner->ContextChanged().Subscribe([&](const std::string& context) {
        if (context == "first") {
            owner->SetContext("second");
        }
    });
    auto records =
        owner->ContextChanged().Subscribe([&](const std::string& context) { seen.push_back(context); });
    // Setting "first" runs resets, which sets "second" and so notifies records with it before the
    // outer round goes on. Records then gets "first", the value of that outer round, while the
    // owner keeps "second".
    owner->SetContext("first");
    EXPECT_EQ(seen, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(owner->GetContext(), "second");

    seen.clear();
    // Destroys the owner in the middle of the round. The handler after it still has to run with
    // "last", so neither the handler list nor the value passed on may depend on the owner being
    // alive.
    auto destroys = owner->ContextChanged().Subscribe([&](const std::string&) { owner.reset(); });
    auto recordsLast =
        owner->ContextChanged().Subscribe([&](const std::string& context) { seen.push_back(context); });
    owner->SetContext("last");
    EXPECT_EQ(seen, (std::vector<std::string>{"last", "last"}));
    EXPECT_EQ(owner, nullptr);
}

} // namespace
} // namespace Vantorel::Common::Extensions
