/*
 * Checks that a model gets a random-looking id of its own when it is built, and that reading a
 * stored document replaces that id only when the document has one.
 */
#include "RootModelFixture.h"

#include "vantorel/common/models/Model.h"
#include "vantorel/common/persistence/DataSerializer.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vantorel::Common {
namespace {

class Tagged : public ModelWithId {};

void RegisterTagged() {
    // Makes later calls do nothing, so any test can call this first without registering the name
    // twice.
    static bool registered = false;
    if (!registered) {
        registered = true;
        Fixtures::RegisterRootModelStub();
        Platform::TypeRegistry::Instance().Class<Tagged, ModelWithId>("Tests.Tagged");
    }
}

TEST(ModelWithId, ANewModelHasAFreshStandardGuid) {
    const Tagged first;
    const Tagged second;
    const std::string& id = first.GetId();
    ASSERT_EQ(id.size(), 36u);
    for (std::size_t i = 0; i < id.size(); ++i) {
        // The standard layout is 8-4-4-4-12 digits, which puts hyphens at indexes 8, 13, 18 and
        // 23. Hex digits must be lower case.
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        EXPECT_EQ(id[i] == '-', hyphen) << id;
        if (!hyphen) {
            EXPECT_TRUE((id[i] >= '0' && id[i] <= '9') || (id[i] >= 'a' && id[i] <= 'f')) << id;
        }
    }
    EXPECT_NE(first.GetId(), second.GetId());
    EXPECT_EQ(first.GetAsset(), nullptr);
}

TEST(ModelWithId, AStoredIdIsKeptAndAMissingOneStaysFresh) {
    RegisterTagged();
    std::shared_ptr<Tagged> read;
    ASSERT_TRUE(DataSerializer::TryDeserialize(R"({"$type":"Tests.Tagged","Id":"not a guid"})", {}, read));
    // A stored id is taken as it stands, with no check of its format.
    EXPECT_EQ(read->GetId(), "not a guid");
    EXPECT_EQ(read->GetAsset(), nullptr); // no asset in the context
    ASSERT_TRUE(DataSerializer::TryDeserialize(R"({"$type":"Tests.Tagged"})", {}, read));
    EXPECT_EQ(read->GetId().size(), 36u);
}

} // namespace
} // namespace Vantorel::Common
