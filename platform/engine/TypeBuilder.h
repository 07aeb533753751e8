/*
 * Turns a class's Describe function into a TypeInfo: its base, named fields, callable methods and
 * an optional check. Member pointers are captured in lambdas that hide the class type, so fields
 * can be read and written, and methods called, with JSON values. A method's argument type goes
 * through KindOf when it is declared and through ArgFrom when it is called. RecordInfo runs
 * Describe for a type itself and keeps the finished table.
 */
#pragma once

#include <string>
#include <type_traits>

#include "FieldCodec.h"
#include "Registry.h"

namespace wt {

namespace detail {
template <class A>
constexpr ArgKind KindOf() {
    using D = std::remove_cvref_t<A>;
    // bool has to be tested first: std::is_integral_v is true for it too, so it would otherwise be
    // reported as Int.
    if constexpr (std::is_same_v<D, bool>)
        return ArgKind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
        return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string>)
        return ArgKind::String;
    else if constexpr (std::is_same_v<D, GameObject*>)
        return ArgKind::Object;
    else
        static_assert(sizeof(A) == 0, "a bindable operation takes an int, float, bool, string or object");
}

// Converts a binding's or driver's argument; throws ContentError when it does not fit.
template <class A>
std::remove_cvref_t<A> ArgFrom(const nlohmann::json& arg, const RefResolver* refs) {
    using D = std::remove_cvref_t<A>;
    // An object argument may be null. When the caller gives no resolver, references go through a
    // SceneRefResolver.
    if constexpr (std::is_same_v<D, GameObject*>) {
        if (arg.is_null()) return nullptr;
        SceneRefResolver scenes;
        return codec::ResolveObject(arg, refs ? *refs : scenes);
    } else {
        D value{};
        FieldCodec<D>::Read(value, arg, SceneRefResolver{});
        return value;
    }
}
} // namespace detail

// Declares a class's authored fields and bindable operations, one line each:
//   t.Field("speed", &Jeep::speed);  t.Method("StartEngine", &Jeep::StartEngine);
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        // The lookup runs while T is being described, so B has to be registered before T for the
        // link to find it.
        info_.base = Registry::Find(std::type_index(typeid(B)));
        return *this;
    }

    // C is deduced apart from T because the address of an inherited member has the base class's
    // type. The lambdas cast self from void* straight to T*, with no pointer adjustment, so
    // callers must pass the address of the T object itself.
    template <class C, class V>
    TypeBuilder& Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_.fields.push_back(
            FieldInfo{std::move(name),
                      [member](const void* self) { return FieldCodec<V>::Write(static_cast<const T*>(self)->*member); },
                      [member](void* self, const nlohmann::json& j, const RefResolver& refs) {
                          FieldCodec<V>::Read(static_cast<T*>(self)->*member, j, refs);
                      }});
        return *this;
    }

    // The cast to T& throws std::bad_cast when the component is not a T. Whatever the method
    // returns is dropped.
    template <class C, class R>
    TypeBuilder& Method(std::string name, R (C::*method)()) {
        static_assert(std::is_base_of_v<C, T>);
        info_.methods.push_back(MethodInfo{std::move(name), ArgKind::None,
                                           [method](Component& self, const nlohmann::json&, const RefResolver*) {
                                               (dynamic_cast<T&>(self).*method)();
                                           }});
        return *this;
    }

    template <class C, class R, class A>
    TypeBuilder& Method(std::string name, R (C::*method)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        info_.methods.push_back(
            MethodInfo{std::move(name), detail::KindOf<A>(),
                       [method](Component& self, const nlohmann::json& arg, const RefResolver* refs) {
                           (dynamic_cast<T&>(self).*method)(detail::ArgFrom<A>(arg, refs));
                       }});
        return *this;
    }

    // A type holds one check: a second call replaces the first.
    template <class C>
    TypeBuilder& Check(void (C::*check)()) {
        static_assert(std::is_base_of_v<C, T>);
        info_.check = [check](Component& self) { (dynamic_cast<T&>(self).*check)(); };
        return *this;
    }

private:
    TypeInfo& info_;
};

template <class T>
const TypeInfo& RecordInfo() {
    // A function-local static, so Describe runs on the first call for a given T and later calls
    // share the result.
    static const TypeInfo info = [] {
        TypeInfo i;
        i.type = typeid(T);
        TypeBuilder<T> builder(i);
        T::Describe(builder);
        return i;
    }();
    return info;
}

} // namespace wt
