#pragma once

#include "vantorel/platform/json/Serializer.h"

#include <vector>

namespace Vantorel::Common {

/// Which members documents hold: of a data-contract type exactly its data members under their
/// data-member names, of any other type its public fields; never properties, which reflection here
/// does not describe. Base classes first.
class JsonContractResolver {
public:
    static std::vector<const Platform::Field*> GetWrittenMembers(const Platform::Type& type) {
        return Platform::Json::GetWrittenFields(type);
    }
};

} // namespace Vantorel::Common
