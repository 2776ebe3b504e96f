#include "vantorel/common/persistence/DataSerializer.h"

#include "vantorel/common/persistence/DataSerializationBinder.h"
#include "vantorel/platform/json/Error.h"
#include "vantorel/platform/json/Text.h"

#include <memory>
#include <string>

namespace Vantorel::Common {

namespace {

/// The tree of the text parsed last. Every running copy of an asset reads the same text, one agent
/// after another, and the tree of a text is the same each time: only a new text is parsed. Each
/// thread keeps its own, so nothing is shared or locked; the reader holds the tree it was given.
std::shared_ptr<const Platform::Json::Node> ParseReusingLast(std::string_view text,
                                                             Platform::Json::ParseError* error) {
    thread_local std::string lastText;
    thread_local std::shared_ptr<const Platform::Json::Node> lastTree;
    if (lastTree && lastText == text) {
        return lastTree;
    }
    auto parsed = Platform::Json::Parse(text, error);
    if (!parsed) {
        return nullptr;
    }
    lastTree = std::make_shared<const Platform::Json::Node>(std::move(*parsed));
    lastText.assign(text);
    return lastTree;
}

} // namespace

Platform::Json::Settings DataSerializer::MakeSettings(const Platform::SerializationContext& context) {
    Platform::Json::Settings settings;
    settings.context = context;
    settings.resolveType = [](std::string_view typeName) {
        return DataSerializationBinder::BindToType({}, typeName);
    };
    return settings;
}

bool DataSerializer::TrySerialize(const Platform::Object* model,
                                  const Platform::SerializationContext& context,
                                  std::string& serializedModel) {
    serializedModel.clear();
    if (model == nullptr) {
        return false;
    }
    try {
        Platform::Json::Writer writer(MakeSettings(context));
        serializedModel = Platform::Json::Print(writer.WriteObject(*model));
        return true;
    } catch (const Platform::Json::Error&) {
        serializedModel.clear();
        return false;
    }
}

bool DataSerializer::TryDeserialize(std::string_view json, const Platform::SerializationContext& context,
                                    const Platform::Type& type, std::shared_ptr<Platform::Object>& model,
                                    std::string* reason) {
    model.reset();
    auto fail = [reason](std::string why) {
        if (reason != nullptr) {
            *reason = std::move(why);
        }
        return false;
    };
    if (json.empty()) {
        return fail("the text is empty");
    }
    Platform::Json::ParseError parseError;
    const auto node = ParseReusingLast(json, &parseError);
    if (!node) {
        return fail(parseError.Describe());
    }
    try {
        Platform::Json::Reader reader(MakeSettings(context));
        model = reader.ReadObject(*node, type);
        return true;
    } catch (const Platform::Json::Error& error) {
        model.reset();
        return fail(error.what());
    }
}

std::string DataSerializer::Format(std::string_view serializedModel) {
    Platform::Json::ParseError error;
    const auto node = Platform::Json::Parse(serializedModel, &error);
    if (!node) {
        throw Platform::Json::Error(error.Describe());
    }
    return Platform::Json::Print(*node, /*indented=*/true);
}

} // namespace Vantorel::Common
