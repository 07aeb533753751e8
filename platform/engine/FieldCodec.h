#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "Color.h"
#include "ContentError.h"
#include "GameObject.h"
#include "Quaternion.h"
#include "Ref.h"
#include "RefResolver.h"
#include "Vector2.h"
#include "Vector3.h"

namespace wt {

class Component;
class GameObject;
struct TypeInfo;

template <class T>
class TypeBuilder;

// A plain record authored as a JSON object: a class with a static Describe that is not a component.
template <class T>
concept Record = !std::is_base_of_v<Component, T> && requires(TypeBuilder<T> & b) {
    T::Describe(b);
};

template <class T>
const TypeInfo& RecordInfo();

namespace codec {
// Up to four numbers kept in place: vectors, rotations and colours are read by the thousand.
struct FewFloats {
    float values[4] = {};
    std::size_t count = 0;
    float operator[](std::size_t i) const { return values[i]; }
    std::size_t size() const { return count; }
};
// A list of min to max (at most 4) numbers.
FewFloats Floats(const nlohmann::json& j, std::size_t min, std::size_t max, const char* what);
// A long run of numbers (a terrain's samples) may be authored as one text, "0.5 1.25 2", which
// parses many times faster than a JSON list and takes a fraction of its memory. Each number reads
// as it would in a list; `group` numbers make one element.
std::vector<float> NumbersInText(const std::string& text, std::size_t group, const char* what);
GameObject* ResolveObject(const nlohmann::json& j, const RefResolver& refs);
nlohmann::json WriteRecord(const TypeInfo& info, const void* self);
void ReadRecord(const TypeInfo& info, void* self, const nlohmann::json& j, const RefResolver& refs);
[[noreturn]] void Fail(const std::string& expected, const nlohmann::json& got);
} // namespace codec

// How one field type is written as JSON and read back from authored JSON.
template <class T>
struct FieldCodec {
    static nlohmann::json Write(const T& v) {
        if constexpr (std::is_enum_v<T>)
            return static_cast<int>(v);
        else
            return v;
    }
    static void Read(T& v, const nlohmann::json& j, const RefResolver&) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) codec::Fail("true or false", j);
            v = j.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            if (!j.is_number_integer()) codec::Fail("a whole number", j);
            v = static_cast<T>(j.get<int>());
        } else if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) codec::Fail("a whole number", j);
            v = j.get<T>();
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!j.is_number()) codec::Fail("a number", j);
            v = j.get<T>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string()) codec::Fail("text", j);
            v = j.get<std::string>();
        } else {
            try {
                v = j.get<T>();
            } catch (const nlohmann::json::exception& e) {
                throw ContentError(e.what());
            }
        }
    }
};

template <Record T>
struct FieldCodec<T> {
    static nlohmann::json Write(const T& v) { return codec::WriteRecord(RecordInfo<T>(), &v); }
    static void Read(T& v, const nlohmann::json& j, const RefResolver& refs) {
        codec::ReadRecord(RecordInfo<T>(), &v, j, refs);
    }
};

template <>
struct FieldCodec<Vector3> {
    static nlohmann::json Write(const Vector3& v) { return {v.x, v.y, v.z}; }
    static void Read(Vector3& v, const nlohmann::json& j, const RefResolver&) {
        auto f = codec::Floats(j, 3, 3, "[x, y, z]");
        v = {f[0], f[1], f[2]};
    }
};

template <>
struct FieldCodec<Vector2> {
    static nlohmann::json Write(const Vector2& v) { return {v.x, v.y}; }
    static void Read(Vector2& v, const nlohmann::json& j, const RefResolver&) {
        auto f = codec::Floats(j, 2, 2, "[x, y]");
        v = {f[0], f[1]};
    }
};

// Rotations are authored as Euler degrees [x, y, z] or as a quaternion [x, y, z, w].
template <>
struct FieldCodec<Quaternion> {
    static nlohmann::json Write(const Quaternion& q) {
        Vector3 e = q.eulerAngles();
        return {e.x, e.y, e.z};
    }
    static void Read(Quaternion& q, const nlohmann::json& j, const RefResolver&) {
        auto f = codec::Floats(j, 3, 4, "[x, y, z] degrees or [x, y, z, w]");
        q = f.size() == 3 ? Quaternion::Euler(f[0], f[1], f[2]) : Quaternion{f[0], f[1], f[2], f[3]};
    }
};

template <>
struct FieldCodec<Color> {
    static nlohmann::json Write(const Color& c) { return {c.r, c.g, c.b, c.a}; }
    static void Read(Color& c, const nlohmann::json& j, const RefResolver&) {
        auto f = codec::Floats(j, 3, 4, "[r, g, b] or [r, g, b, a]");
        c = {f[0], f[1], f[2], f.size() == 4 ? f[3] : 1.0f};
    }
};

std::string RefPath(const Object* target);

// References are authored as the object's path; a component reference takes
// the first component of that type on the object.
template <class T>
struct FieldCodec<Ref<T>> {
    static nlohmann::json Write(const Ref<T>& r) {
        if (!r) return nullptr;
        return RefPath(r.get());
    }
    static void Read(Ref<T>& r, const nlohmann::json& j, const RefResolver& refs) {
        GameObject* o = codec::ResolveObject(j, refs);
        if (!o) {
            r = nullptr;
            return;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            r = o;
        } else {
            T* c = o->template GetComponent<T>();
            if (!c) throw ContentError("object '" + j.get<std::string>() + "' has no such component");
            r = c;
        }
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static nlohmann::json Write(const std::vector<T>& v) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : v) out.push_back(FieldCodec<T>::Write(e));
        return out;
    }
    static void Read(std::vector<T>& v, const nlohmann::json& j, const RefResolver& refs) {
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Color>) {
            if (j.is_string()) {
                v = NumbersOf(j.get_ref<const std::string&>());
                return;
            }
        }
        if (!j.is_array()) codec::Fail("a list", j);
        std::vector<T> out(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            try {
                FieldCodec<T>::Read(out[i], j[i], refs);
            } catch (const ContentError& e) {
                throw ContentError("[" + std::to_string(i) + "]: " + e.what());
            }
        }
        v = std::move(out);
    }

private:
    static std::vector<T> NumbersOf(const std::string& text) {
        if constexpr (std::is_same_v<T, float>) {
            return codec::NumbersInText(text, 1, "a list of numbers, or a text of numbers");
        } else { // colours as r g b, one after the other
            std::vector<float> f = codec::NumbersInText(text, 3, "a list of colours, or a text of r g b numbers");
            std::vector<Color> out(f.size() / 3);
            for (std::size_t i = 0; i < out.size(); ++i) out[i] = {f[3 * i], f[3 * i + 1], f[3 * i + 2], 1.0f};
            return out;
        }
    }
};

} // namespace wt
