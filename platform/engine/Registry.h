#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

namespace wt {

class Component;
class RefResolver;
template <class T>
std::shared_ptr<T> MakeComponent();

enum class ArgKind { None, Int, Float, Bool, String, Object };

// One authored field; get and set work on a pointer to the declaring class.
struct FieldInfo {
    std::string name;
    std::function<nlohmann::json(const void* self)> get;
    std::function<void(void* self, const nlohmann::json& value, const RefResolver& refs)> set;
};

// One bindable operation: no argument, or one int, float, bool, string or object.
struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component& self, const nlohmann::json& arg, const RefResolver* refs)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    const TypeInfo* base = nullptr;
    std::function<std::shared_ptr<Component>()> create;
    std::function<void*(Component&)> cast; // to the declaring class
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    // Run once the whole file is built, to check what a component's fields name
    // under its object; throws ContentError.
    std::function<void(Component&)> check;

    const FieldInfo* FindField(std::string_view field, const TypeInfo** owner = nullptr) const;
    const MethodInfo* FindMethod(std::string_view method) const;
};

template <class T>
class TypeBuilder;

// Every component class the content, bindings and the driver can name.
class Registry {
public:
    template <class T>
    static const TypeInfo& Register(std::string name);

    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    static const TypeInfo* Of(const Component& c);
    static std::string TypeNameOf(const Component& c);
    static const MethodInfo* FindMethod(const Component& c, std::string_view method);

    // Reads a field; false when the component has no such field.
    static bool GetField(Component& c, std::string_view field, nlohmann::json& out);
    // Writes a field from authored JSON; throws ContentError on a bad value or name.
    static void SetField(Component& c, std::string_view field, const nlohmann::json& value, const RefResolver& refs);
    // The same for a component whose type the caller looked up once (Of(c), or null) for many fields.
    static void SetField(const TypeInfo* type, Component& c, std::string_view field, const nlohmann::json& value,
                         const RefResolver& refs);
    // Calls an operation; throws ContentError on an unknown name or a wrong argument.
    static void Call(Component& c, std::string_view method, const nlohmann::json& arg, const RefResolver* refs);

private:
    static TypeInfo& Add(std::unique_ptr<TypeInfo> info);
};

} // namespace wt

#include "TypeBuilder.h"

namespace wt {

template <class T>
const TypeInfo& Registry::Register(std::string name) {
    if (const TypeInfo* existing = Find(std::type_index(typeid(T)))) return *existing;
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->type = typeid(T);
    if constexpr (!std::is_abstract_v<T>) info->create = [] { return MakeComponent<T>(); };
    info->cast = [](Component& c) -> void* { return dynamic_cast<T*>(&c); };
    TypeBuilder<T> builder(*info);
    T::Describe(builder);
    return Add(std::move(info));
}

} // namespace wt
