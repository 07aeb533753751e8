#include "FieldCodec.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>

#include "GameObject.h"
#include "Registry.h"

namespace wt {
namespace codec {

void Fail(const std::string& expected, const nlohmann::json& got) {
    throw ContentError("expected " + expected + ", got " + got.dump());
}

FewFloats Floats(const nlohmann::json& j, std::size_t min, std::size_t max, const char* what) {
    assert(max <= std::size(FewFloats{}.values));
    if (!j.is_array() || j.size() < min || j.size() > max) Fail(what, j);
    FewFloats out;
    for (const auto& e : j) {
        if (!e.is_number()) Fail(what, j);
        out.values[out.count++] = e.get<float>();
    }
    return out;
}

std::vector<float> NumbersInText(const std::string& text, std::size_t group, const char* what) {
    std::vector<float> out;
    const char* p = text.data();
    const char* const end = p + text.size();
    for (;;) {
        while (p != end && *p == ' ') ++p;
        if (p == end) break;
        double value = 0;
        const auto [next, error] = std::from_chars(p, end, value);
        if (error != std::errc() || !std::isfinite(value) || (next != end && *next != ' '))
            throw ContentError(std::string("expected ") + what + ", got '" +
                               std::string(p, std::find(p, end, ' ')).substr(0, 40) + "' at character " +
                               std::to_string(p - text.data()));
        out.push_back(static_cast<float>(value)); // as a list's number: a double, then a float
        p = next;
    }
    if (out.size() % group != 0)
        throw ContentError(std::string("expected ") + what + ", got " + std::to_string(out.size()) +
                           " numbers, not a whole number of " + std::to_string(group));
    return out;
}

GameObject* ResolveObject(const nlohmann::json& j, const RefResolver& refs) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) Fail("an object path", j);
    GameObject* o = refs.Resolve(j.get<std::string>());
    if (!o) throw ContentError("no object at '" + j.get<std::string>() + "'");
    return o;
}

nlohmann::json WriteRecord(const TypeInfo& info, const void* self) {
    nlohmann::json out = nlohmann::json::object();
    for (const FieldInfo& f : info.fields) out[f.name] = f.get(self);
    return out;
}

void ReadRecord(const TypeInfo& info, void* self, const nlohmann::json& j, const RefResolver& refs) {
    if (!j.is_object()) Fail("an object", j);
    for (const auto& [key, value] : j.items()) {
        const FieldInfo* f = info.FindField(key);
        if (!f) throw ContentError("no field '" + key + "'");
        try {
            f->set(self, value, refs);
        } catch (const ContentError& e) {
            throw ContentError(key + ": " + e.what());
        }
    }
}

} // namespace codec

std::string RefPath(const Object* target) {
    if (auto* o = dynamic_cast<const GameObject*>(target)) return ObjectPath(*o);
    if (auto* c = dynamic_cast<const Component*>(target)) return ObjectPath(c->gameObject());
    return {};
}

} // namespace wt
