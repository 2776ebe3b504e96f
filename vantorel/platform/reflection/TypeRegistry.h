#pragma once

#include "vantorel/platform/reflection/Field.h"
#include "vantorel/platform/reflection/TypeOf.h"
#include "vantorel/platform/reflection/Value.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vantorel::Platform {

namespace Json {
class Converter;
}

/// A type's full name, and for a closed generic type its definition and arguments.
struct TypeName {
    TypeName(const char* name) // NOLINT(google-explicit-constructor): names read as plain text
        : fullName(name) {}
    TypeName(std::string_view name) // NOLINT(google-explicit-constructor)
        : fullName(name) {}
    TypeName(std::string name) // NOLINT(google-explicit-constructor)
        : fullName(std::move(name)) {}

    std::string fullName;
    std::string definition;
    std::vector<const Type*> arguments;
};

template <class T>
class TypeBuilder;

/// Every type a document, the engine's storage or the editor can name. Registration is an explicit
/// call at start-up (each subsystem's Register...Types()); nothing registers itself.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    /// Registers a class derived from `Object`; `Base` (a registered class) or void.
    template <class T, class Base = void>
    TypeBuilder<T> Class(const TypeName& name);
    /// Registers a value type with fields.
    template <class T>
    TypeBuilder<T> Struct(const TypeName& name);
    /// Registers an enumeration, written as its integer value.
    template <class T>
    TypeBuilder<T> Enum(const TypeName& name);

    /// The name of `definition` closed over the arguments: "Ns.Name`1[System.Single]".
    template <class... Args>
    static TypeName Generic(std::string_view definition) {
        TypeName name(std::string{});
        name.definition = definition;
        name.arguments = {&TypeOf<Args>()...};
        name.fullName = ComposeGenericName(definition, name.arguments);
        return name;
    }

    /// The registered type of that exact full name, or null.
    [[nodiscard]] const Type* FindByName(std::string_view fullName) const;
    /// The registered or known closed generic type of that definition and arguments, or null.
    [[nodiscard]] const Type* FindGeneric(std::string_view definition,
                                          std::span<const Type* const> arguments) const;
    /// Named types in registration order.
    [[nodiscard]] std::span<const Type* const> GetTypes() const { return named_; }

    /// The description of a C++ type, made on first mention.
    const Type& GetOrCreate(std::type_index cppType, void (*describe)(Type&));

private:
    template <class T>
    friend class TypeBuilder;

    TypeRegistry();
    ~TypeRegistry();

    static std::string ComposeGenericName(std::string_view definition,
                                          std::span<const Type* const> arguments);
    Type& BeginRegistration(const Type& type, const TypeName& name, TypeKind kind);
    void SetBase(Type& type, const Type& base);
    void AddField(Type& type, std::unique_ptr<Field> field);

    std::unordered_map<std::type_index, std::unique_ptr<Type>> byCppType_;
    std::unordered_map<std::string, const Type*> byName_;
    std::vector<const Type*> named_;
};

/// Adds fields, attributes, callbacks and a converter to a type being registered.
template <class T>
class TypeBuilder {
public:
    /// A public field, read and written under its own name by types that are not data contracts.
    template <class M, class C, class... A>
    TypeBuilder& Field(std::string name, M C::*member, A&&... attributes) {
        return AddField(std::move(name), FieldRole::Public, member, std::forward<A>(attributes)...);
    }
    /// A field written under a data-member name by data-contract types, whatever its access.
    template <class M, class C, class... A>
    TypeBuilder& DataMember(std::string name, M C::*member, A&&... attributes) {
        return AddField(std::move(name), FieldRole::DataMember, member, std::forward<A>(attributes)...);
    }
    /// A setting that the engine stores for a component or an asset.
    template <class M, class C, class... A>
    TypeBuilder& Setting(std::string name, M C::*member, A&&... attributes) {
        return AddField(std::move(name), FieldRole::Setting, member, std::forward<A>(attributes)...);
    }

    /// Names one value of an enumeration, for the editor's choices.
    TypeBuilder& Enumerator(std::string name, T value) {
        static_assert(std::is_enum_v<T>, "only enumerations have enumerators");
        type_.enumerators_.push_back({std::move(name), static_cast<std::int64_t>(value)});
        return *this;
    }

    /// Marks the type a data contract: documents hold exactly its data members.
    TypeBuilder& DataContract() {
        type_.isDataContract_ = true;
        return *this;
    }

    template <class A>
    TypeBuilder& With(A attribute) {
        static_assert(std::derived_from<A, Attribute>, "attributes derive from Platform::Attribute");
        type_.attributes_.push_back(std::make_shared<const A>(std::move(attribute)));
        return *this;
    }
    TypeBuilder& Category(std::string category) { return With(CategoryAttribute(std::move(category))); }

    /// A member function called at `event`; it must be `void Name(const SerializationContext&)`.
    template <class C>
    TypeBuilder& Callback(SerializationEvent event, std::string name,
                          void (C::*method)(const SerializationContext&)) {
        static_assert(std::is_base_of_v<C, T>, "the callback must be a member of the type or of a base");
        SerializationCallback callback{event, std::move(name), &type_, {}};
        callback.invoke = [method](void* instance, const SerializationContext& context) {
            (Detail::InstanceCast<T>(instance)->*method)(context);
        };
        type_.callbacks_.push_back(std::move(callback));
        return *this;
    }
    template <class F>
    TypeBuilder& Callback(SerializationEvent, const std::string&, F) {
        static_assert(sizeof(F) == 0,
                      "a serialization callback is a member 'void Name(const SerializationContext&)'");
        return *this;
    }

    TypeBuilder& Converter(std::shared_ptr<const Json::Converter> converter) {
        type_.converter_ = std::move(converter);
        return *this;
    }

    [[nodiscard]] const Type& GetType() const { return type_; }

private:
    friend class TypeRegistry;

    TypeBuilder(TypeRegistry& registry, Type& type)
        : registry_(registry)
        , type_(type) {}

    template <class M, class C>
    static void* MemberAddress(void* instance, const void* memberPointer) {
        auto member = *static_cast<M C::*const*>(memberPointer);
        return &(Detail::InstanceCast<T>(instance)->*member);
    }

    template <class M, class C, class... A>
    TypeBuilder& AddField(std::string name, FieldRole role, M C::*member, A&&... attributes) {
        static_assert(std::is_base_of_v<C, T>, "the field must be a member of the type or of a base");
        static_assert(!std::derived_from<M, Object>, "hold an object field through std::shared_ptr");
        auto field =
            std::make_unique<Platform::Field>(std::move(name), role, type_, TypeOf<M>(), &MemberAddress<M, C>,
                                              std::make_shared<M C::*>(member));
        (field->AddAttribute(std::make_shared<const std::remove_cvref_t<A>>(std::forward<A>(attributes))),
         ...);
        registry_.AddField(type_, std::move(field));
        return *this;
    }

    TypeRegistry& registry_;
    Type& type_;
};

template <class T, class Base>
TypeBuilder<T> TypeRegistry::Class(const TypeName& name) {
    static_assert(std::derived_from<T, Object>, "a reflected class derives from Platform::Object");
    Type& type = BeginRegistration(TypeOf<T>(), name, TypeKind::Class);
    if constexpr (!std::is_void_v<Base>) {
        static_assert(std::derived_from<T, Base>, "T must derive from Base");
        SetBase(type, TypeOf<Base>());
    }
    return TypeBuilder<T>(*this, type);
}

template <class T>
TypeBuilder<T> TypeRegistry::Struct(const TypeName& name) {
    static_assert(!std::derived_from<T, Object> && std::is_class_v<T>, "a struct is a plain value type");
    static_assert(std::is_default_constructible_v<T> && std::is_copy_constructible_v<T>,
                  "a reflected value type is default-constructible and copyable");
    return TypeBuilder<T>(*this, BeginRegistration(TypeOf<T>(), name, TypeKind::Struct));
}

template <class T>
TypeBuilder<T> TypeRegistry::Enum(const TypeName& name) {
    static_assert(std::is_enum_v<T>, "Enum registers enumerations");
    return TypeBuilder<T>(*this, BeginRegistration(TypeOf<T>(), name, TypeKind::Enum));
}

} // namespace Vantorel::Platform
