/*
 * Keeps the descriptions of component classes, indexed by name and by C++ type, and uses them to
 * read, write or call a component's members by name. A request finds the TypeInfo of the
 * component's dynamic type, searches it and then its bases, and runs the function stored there. A
 * ContentError thrown by that function leaves SetField or Call with the field's or operation's
 * name put in front.
 */
#include "Registry.h"

#include <cxxabi.h>

#include <unordered_map>

#include "Component.h"
#include "ContentError.h"

namespace wt {
namespace {

// Lets the name table be searched with a string_view, without making a string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

struct Tables {
    // Owns the descriptions. The maps hold plain pointers, which stay good as this vector grows
    // because each TypeInfo is its own allocation.
    std::vector<std::unique_ptr<TypeInfo>> types;
    // Hashed: the content loader looks a type up for every component it builds.
    std::unordered_map<std::string, const TypeInfo*, NameHash, std::equal_to<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
};

// Built on first use, so a type can register during static initialization whatever order the
// source files start in.
Tables& tables() {
    static Tables t;
    return t;
}

std::string Demangle(const char* name) {
    int status = 0;
    char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && out ? out : name;
    // The demangler allocates with malloc, so its result needs free, which also accepts the null
    // of a failed call.
    std::free(out);
    // Only what follows the last "::" is kept: "wt::Canvas" becomes "Canvas".
    if (auto colon = result.rfind("::"); colon != std::string::npos) result = result.substr(colon + 2);
    return result;
}

const char* KindName(ArgKind kind) {
    switch (kind) {
    case ArgKind::None: return "no argument";
    case ArgKind::Int: return "a whole number";
    case ArgKind::Float: return "a number";
    case ArgKind::Bool: return "true or false";
    case ArgKind::String: return "text";
    case ArgKind::Object: return "an object path";
    }
    return "?";
}

} // namespace

const FieldInfo* TypeInfo::FindField(std::string_view field, const TypeInfo** owner) const {
    // Starts at the most derived type, so a field described there hides one of the same name in a
    // base.
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const FieldInfo& f : t->fields) {
            if (f.name != field) continue;
            // get and set expect a pointer to the declaring class, so the caller must cast with
            // this type and not with the one it began at.
            if (owner) *owner = t;
            return &f;
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const MethodInfo& m : t->methods)
            if (m.name == method) return &m;
    return nullptr;
}

TypeInfo& Registry::Add(std::unique_ptr<TypeInfo> info) {
    Tables& t = tables();
    TypeInfo& ref = *info;
    // A later type with the same name takes over the lookup by name; the earlier one can still be
    // found by type.
    t.byName[ref.name] = &ref;
    t.byType[ref.type] = &ref;
    t.types.push_back(std::move(info));
    return ref;
}

const TypeInfo* Registry::Find(std::string_view name) {
    auto& m = tables().byName;
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second;
}

const TypeInfo* Registry::Find(std::type_index type) {
    auto& m = tables().byType;
    auto it = m.find(type);
    return it == m.end() ? nullptr : it->second;
}

// typeid on a reference gives the dynamic type, so an unregistered subclass finds nothing even
// when its base is registered.
const TypeInfo* Registry::Of(const Component& c) { return Find(std::type_index(typeid(c))); }

std::string Registry::TypeNameOf(const Component& c) {
    if (const TypeInfo* t = Of(c)) return t->name;
    return Demangle(typeid(c).name());
}

const MethodInfo* Registry::FindMethod(const Component& c, std::string_view method) {
    const TypeInfo* t = Of(c);
    return t ? t->FindMethod(method) : nullptr;
}

bool Registry::GetField(Component& c, std::string_view field, nlohmann::json& out) {
    const TypeInfo* t = Of(c);
    const TypeInfo* owner = nullptr;
    const FieldInfo* f = t ? t->FindField(field, &owner) : nullptr;
    if (!f) {
        // "enabled" works without being described, even on an unregistered type, but a described
        // field of that name wins.
        if (field != "enabled") return false;
        out = c.enabled();
        return true;
    }
    out = f->get(owner->cast(c));
    return true;
}

void Registry::SetField(Component& c, std::string_view field, const nlohmann::json& value, const RefResolver& refs) {
    SetField(Of(c), c, field, value, refs);
}

void Registry::SetField(const TypeInfo* t, Component& c, std::string_view field, const nlohmann::json& value,
                        const RefResolver& refs) {
    const TypeInfo* owner = nullptr;
    const FieldInfo* f = t ? t->FindField(field, &owner) : nullptr;
    if (!f && field == "enabled") {
        if (!value.is_boolean()) throw ContentError("field 'enabled': expected true or false");
        c.SetEnabled(value.get<bool>());
        return;
    }
    if (!f)
        throw ContentError(TypeNameOf(c) + " has no field '" + std::string(field) +
                           "'; content can set only what the class's Describe names with t.Field");
    try {
        f->set(owner->cast(c), value, refs);
    } catch (const ContentError& e) {
        throw ContentError("field '" + std::string(field) + "': " + e.what());
    }
}

void Registry::Call(Component& c, std::string_view method, const nlohmann::json& arg, const RefResolver* refs) {
    const MethodInfo* m = FindMethod(c, method);
    if (!m)
        throw ContentError(TypeNameOf(c) + " has no operation '" + std::string(method) +
                           "'; content can call only what the class's Describe names with t.Method");
    // A null argument passes for an object operation, whose own function then deals with it; for
    // the other kinds that take an argument it is an error here.
    if (m->arg != ArgKind::None && arg.is_null() && m->arg != ArgKind::Object)
        throw ContentError("operation '" + std::string(method) + "' needs " + KindName(m->arg));
    try {
        m->call(c, arg, refs);
    } catch (const ContentError& e) {
        throw ContentError("operation '" + std::string(method) + "': " + e.what());
    }
}

} // namespace wt
