#pragma once

#include <string>
#include <utility>

namespace Vantorel::Platform {

/// A descriptive record attached to a reflected type or field. Attributes are immutable once attached
/// and shared by every instance of the type.
class Attribute {
public:
    Attribute() = default;
    Attribute(const Attribute&) = default;
    Attribute& operator=(const Attribute&) = default;
    virtual ~Attribute();
};

/// Groups a type in the editor's type menus. Not inherited: a subclass states its own category.
class CategoryAttribute : public Attribute {
public:
    explicit CategoryAttribute(std::string category)
        : category(std::move(category)) {}
    std::string category;
};

/// A name under which an engine setting was stored before; loading reads a value stored under it.
class FormerNameAttribute : public Attribute {
public:
    explicit FormerNameAttribute(std::string name)
        : name(std::move(name)) {}
    std::string name;
};

} // namespace Vantorel::Platform
