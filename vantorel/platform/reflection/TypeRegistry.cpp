/*
 * Owns the one description per C++ type and indexes the named ones by full name. `GetOrCreate`
 * makes an entry on first mention, and `BeginRegistration` later completes that same object, so
 * pointers handed out earlier stay valid. A base has to be registered before the classes derived
 * from it, because `SetBase` rejects one that is not yet a class.
 */
#include "vantorel/platform/reflection/TypeRegistry.h"

#include <stdexcept>

namespace Vantorel::Platform {

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

TypeRegistry::TypeRegistry() = default;
TypeRegistry::~TypeRegistry() = default;

const Type& TypeRegistry::GetOrCreate(std::type_index cppType, void (*describe)(Type&)) {
    auto found = byCppType_.find(cppType);
    if (found != byCppType_.end()) {
        return *found->second;
    }
    // Inserted before it is described, so that describing may name the type's own elements.
    auto& type = byCppType_.emplace(cppType, std::unique_ptr<Type>(new Type(cppType))).first->second;
    if (describe != nullptr) {
        // Describing can re-enter this method for an element type and insert further entries. The
        // `type` reference survives that, since an `unordered_map` does not move its elements when
        // it rehashes.
        describe(*type);
        // Primitives receive their names while being described and never pass through
        // `BeginRegistration`, so they are indexed here.
        if (type->IsPrimitive()) {
            byName_.emplace(type->fullName_, type.get());
            named_.push_back(type.get());
        }
    }
    return *type;
}

// Two arguments give, for instance, "Ns.Pair`2[System.Int32,System.Single]", with no space after
// the comma. The names are read now, so an argument named later does not change the result.
std::string TypeRegistry::ComposeGenericName(std::string_view definition,
                                             std::span<const Type* const> arguments) {
    std::string name(definition);
    name += '[';
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) {
            name += ',';
        }
        name += arguments[i]->GetFullName();
    }
    name += ']';
    return name;
}

Type& TypeRegistry::BeginRegistration(const Type& described, const TypeName& name, TypeKind kind) {
    auto& type = const_cast<Type&>(described); // NOLINT: the registry owns every type it describes
    // Also rejects types whose kind was set by describing, such as `std::string`. Both checks run
    // before the first write, so a refused registration changes nothing.
    if (type.IsRegistered()) {
        throw std::logic_error("type registered twice: " + name.fullName);
    }
    if (name.fullName.empty() || byName_.contains(name.fullName)) {
        throw std::logic_error("type name empty or taken: " + name.fullName);
    }
    type.kind_ = kind;
    type.fullName_ = name.fullName;
    type.genericDefinition_ = name.definition;
    type.genericArguments_ = name.arguments;
    byName_.emplace(type.fullName_, &type);
    named_.push_back(&type);
    return type;
}

void TypeRegistry::SetBase(Type& type, const Type& base) {
    if (base.GetKind() != TypeKind::Class) {
        throw std::logic_error("register the base of " + type.GetFullName() + " first");
    }
    type.base_ = &base;
    // Each ancestor records the new type, not just the direct base: with C deriving from B and B
    // from A, registering C adds it to both B and A.
    for (const Type* ancestor = &base; ancestor != nullptr; ancestor = ancestor->base_) {
        const_cast<Type*>(ancestor)->derived_.push_back(&type); // NOLINT: owned by this registry
    }
}

void TypeRegistry::AddField(Type& type, std::unique_ptr<Field> field) {
    type.fields_.push_back(std::move(field));
}

const Type* TypeRegistry::FindByName(std::string_view fullName) const {
    // The map is keyed by `std::string` without transparent hashing, so the view has to be copied
    // for the lookup.
    auto found = byName_.find(std::string(fullName));
    return found == byName_.end() ? nullptr : found->second;
}

const Type* TypeRegistry::FindGeneric(std::string_view definition,
                                      std::span<const Type* const> arguments) const {
    for (const auto& [cppType, type] : byCppType_) {
        // Arguments are compared by address, which works because each C++ type has a single
        // description. The four-iterator `std::equal` also rejects lists of different length.
        // Vectors are found here once mentioned, although they are not in the name index.
        if (type->IsRegistered() && type->genericDefinition_ == definition &&
            std::equal(type->genericArguments_.begin(), type->genericArguments_.end(), arguments.begin(),
                       arguments.end())) {
            return type.get();
        }
    }
    return nullptr;
}

} // namespace Vantorel::Platform
