#pragma once

#include "vantorel/common/blackboard/Variable.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/core/Vectors.h"
#include "vantorel/platform/scene/Animator.h"
#include "vantorel/platform/scene/Asset.h"
#include "vantorel/platform/scene/Navigation.h"
#include "vantorel/platform/scene/SceneObject.h"
#include "vantorel/platform/scene/Transform.h"

#include <cstdint>
#include <string>
#include <vector>

// The variable classes that documents name ("Vantorel.Common.FloatVariable"): their names are part of
// the document format. Each makes an empty variable, or one holding a given value, with no name and in
// no container. Engine objects are held by handles: the scene or the asset store owns them.

namespace Vantorel::Common {

class BoolVariable : public VariableOf<bool> {
public:
    using VariableOf::VariableOf;
};

class DoubleVariable : public VariableOf<double> {
public:
    using VariableOf::VariableOf;
};

class FloatVariable : public VariableOf<float> {
public:
    using VariableOf::VariableOf;
};

class IntVariable : public VariableOf<std::int32_t> {
public:
    using VariableOf::VariableOf;
};

class LongVariable : public VariableOf<std::int64_t> {
public:
    using VariableOf::VariableOf;
};

class StringVariable : public VariableOf<std::string> {
public:
    using VariableOf::VariableOf;
};

class ColorVariable : public VariableOf<Platform::Color> {
public:
    using VariableOf::VariableOf;
};

class Vector2Variable : public VariableOf<Platform::Vector2> {
public:
    using VariableOf::VariableOf;
};

class Vector2IntVariable : public VariableOf<Platform::Vector2Int> {
public:
    using VariableOf::VariableOf;
};

class Vector3Variable : public VariableOf<Platform::Vector3> {
public:
    using VariableOf::VariableOf;
};

class Vector3IntVariable : public VariableOf<Platform::Vector3Int> {
public:
    using VariableOf::VariableOf;
};

/// An engine data asset; documents write it as null.
class AssetObjectVariable : public VariableOf<Platform::Handle<Platform::Asset>> {
public:
    using VariableOf::VariableOf;
};

/// Engine data assets; documents write each as null.
class AssetObjectListVariable : public VariableOf<std::vector<Platform::Handle<Platform::Asset>>> {
public:
    using VariableOf::VariableOf;
};

/// A scene object; documents write it as null.
class SceneObjectVariable : public VariableOf<Platform::Handle<Platform::SceneObject>> {
public:
    using VariableOf::VariableOf;
};

class SceneObjectListVariable : public VariableOf<std::vector<Platform::Handle<Platform::SceneObject>>> {
public:
    using VariableOf::VariableOf;
};

class TransformVariable : public VariableOf<Platform::Handle<Platform::Transform>> {
public:
    using VariableOf::VariableOf;
};

/// Waypoints of a patrol, for one.
class TransformListVariable : public VariableOf<std::vector<Platform::Handle<Platform::Transform>>> {
public:
    using VariableOf::VariableOf;
};

class AnimatorVariable : public VariableOf<Platform::Handle<Platform::Animator>> {
public:
    using VariableOf::VariableOf;
};

class NavMeshAgentVariable : public VariableOf<Platform::Handle<Platform::NavMeshAgent>> {
public:
    using VariableOf::VariableOf;
};

} // namespace Vantorel::Common
