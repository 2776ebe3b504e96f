/*
 * Registers the vector and colour structs with the shared type registry, once per process, giving
 * each a full name and its component fields.
 */
#include "vantorel/platform/reflection/PlatformTypes.h"

#include "vantorel/platform/core/Vectors.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

namespace Vantorel::Platform {

void RegisterPlatformTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the registrations, so a call made while they run returns at once.
    registered = true;
    auto& types = TypeRegistry::Instance();
    // Names are given as text beside the member pointers, so renaming a C++ member does not change
    // its registered name.
    types.Struct<Vector2>("Vantorel.Platform.Vector2").Field("x", &Vector2::x).Field("y", &Vector2::y);
    types.Struct<Vector3>("Vantorel.Platform.Vector3")
        .Field("x", &Vector3::x)
        .Field("y", &Vector3::y)
        .Field("z", &Vector3::z);
    types.Struct<Vector2Int>("Vantorel.Platform.Vector2Int")
        .Field("x", &Vector2Int::x)
        .Field("y", &Vector2Int::y);
    types.Struct<Vector3Int>("Vantorel.Platform.Vector3Int")
        .Field("x", &Vector3Int::x)
        .Field("y", &Vector3Int::y)
        .Field("z", &Vector3Int::z);
    types.Struct<Color>("Vantorel.Platform.Color")
        .Field("r", &Color::r)
        .Field("g", &Color::g)
        .Field("b", &Color::b)
        .Field("a", &Color::a);
}

} // namespace Vantorel::Platform
