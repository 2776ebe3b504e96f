#pragma once

namespace Vantorel::Common::Extensions {

/// Home of entity helpers; it has none yet.
class EntityExtension {
public:
    EntityExtension() = default;
};

} // namespace Vantorel::Common::Extensions
