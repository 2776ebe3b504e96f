#pragma once

#include "vantorel/platform/reflection/Attribute.h"
#include "vantorel/platform/reflection/Value.h"

#include <string>
#include <utility>

/// Descriptive records that classes and fields attach at registration, for the editor's menus and
/// layout. Each holds what its constructor was given and does nothing else.
namespace Vantorel::Common::Attributes {

/// Groups a class in the type menus; not inherited by subclasses.
using CategoryAttribute = Platform::CategoryAttribute;

/// Puts a field into a boxed group of that name in the object editor.
class BoxGroupAttribute : public Platform::Attribute {
public:
    explicit BoxGroupAttribute(std::string groupName)
        : groupName(std::move(groupName)) {}
    std::string groupName;
};

/// Puts a field into a foldout group of that name in the object editor; wins over a box group.
class FoldoutGroupAttribute : public Platform::Attribute {
public:
    explicit FoldoutGroupAttribute(std::string groupName)
        : groupName(std::move(groupName)) {}
    std::string groupName;
};

/// Shows a field only while the field `fieldName` holds `fieldValue`, or, with no value (empty), is true.
class ShowIfAttribute : public Platform::Attribute {
public:
    explicit ShowIfAttribute(std::string fieldName)
        : fieldName(std::move(fieldName)) {}
    ShowIfAttribute(std::string fieldName, Platform::Value fieldValue)
        : fieldName(std::move(fieldName))
        , fieldValue(std::move(fieldValue)) {}
    std::string fieldName;
    Platform::Value fieldValue;
};

/// Hides a field while the field `fieldName` holds `fieldValue`, or, with no value (empty), is true.
class HideIfAttribute : public Platform::Attribute {
public:
    explicit HideIfAttribute(std::string fieldName)
        : fieldName(std::move(fieldName)) {}
    HideIfAttribute(std::string fieldName, Platform::Value fieldValue)
        : fieldName(std::move(fieldName))
        , fieldValue(std::move(fieldValue)) {}
    std::string fieldName;
    Platform::Value fieldValue;
};

/// The intended range of a numeric field; advisory only.
class RangeAttribute : public Platform::Attribute {
public:
    RangeAttribute(float min, float max)
        : min(min)
        , max(max) {}
    float min;
    float max;
};

/// The class's former name and namespace (empty when unchanged). Recorded only: documents that name
/// a class by a former name do not load it.
class ClassFormerlySerializedAsAttribute : public Platform::Attribute {
public:
    ClassFormerlySerializedAsAttribute(std::string oldClassName, std::string oldNamespace)
        : oldClassName(std::move(oldClassName))
        , oldNamespace(std::move(oldNamespace)) {}
    std::string oldClassName;
    std::string oldNamespace;
};

/// The field's former stored name. Recorded only: values stored under it are not read.
class FieldFormerlySerializedAsAttribute : public Platform::Attribute {
public:
    explicit FieldFormerlySerializedAsAttribute(std::string oldFieldName)
        : oldFieldName(std::move(oldFieldName)) {}
    std::string oldFieldName;
};

} // namespace Vantorel::Common::Attributes
