/*
 * Turns JSON and number text into field values and back, and reports bad content by throwing
 * ContentError. ReadRecord and WriteRecord walk a type's field table and leave each value to that
 * field's own set and get. References to objects travel as paths: RefPath makes one from an
 * object, and ResolveObject turns one back into a pointer.
 */
#include "FieldCodec.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "GameObject.h"
#include "Registry.h"

namespace wt {
namespace codec {

void Fail(const std::string& expected, const nlohmann::json& got) {
    throw ContentError("expected " + expected + ", got " + got.dump());
}

// Accepts an array of min to max numbers and records how many came, so a caller can tell a short
// form from a full one. The assert keeps max within the fixed storage.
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

namespace {

// Reads a plain decimal ("-12.375", "0.6034") of at most 15 digits, ended by a space or the end
// of the text: mantissa and power of ten are then both exact doubles, so one division rounds once,
// to the same double std::from_chars gives. Anything else (exponents, long numbers, "1.", ".5",
// words) returns null, for from_chars to read or refuse.
const char* ReadPlainDecimal(const char* p, const char* end, double& value) {
    static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr long kMaxDigits = 15; // so that the mantissa stays below 2^53
    const bool negative = p != end && *p == '-';
    if (negative) ++p;
    std::uint64_t mantissa = 0;
    auto digits = [&] {
        const char* const first = p;
        while (p != end && *p >= '0' && *p <= '9') mantissa = mantissa * 10 + static_cast<unsigned>(*p++ - '0');
        return p - first;
    };
    // For "-12.375" the whole part gives 2 digits and the fraction 3, the mantissa runs on to
    // 12375, and 12375 / 1000 gives 12.375 before the sign is put back.
    const long whole = digits();
    if (whole == 0) return nullptr;
    long fraction = 0;
    if (p != end && *p == '.') {
        ++p;
        fraction = digits();
        if (fraction == 0) return nullptr;
    }
    // A very long run of digits may have wrapped the mantissa by now, but the digit count refuses
    // it before the value is used.
    if (whole + fraction > kMaxDigits || (p != end && *p != ' ')) return nullptr;
    const double magnitude = static_cast<double>(mantissa) / kTens[fraction];
    value = negative ? -magnitude : magnitude;
    return p;
}

} // namespace

// Only spaces separate numbers; a tab or comma is an error. Empty text gives an empty list, which
// passes the group check. The group must not be zero, as it is a divisor.
std::vector<float> NumbersInText(const std::string& text, std::size_t group, const char* what) {
    std::vector<float> out;
    // No more numbers than gaps between them, plus one.
    out.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), ' ')) + 1);
    const char* p = text.data();
    const char* const end = p + text.size();
    for (;;) {
        while (p != end && *p == ' ') ++p;
        if (p == end) break;
        double value = 0;
        if (const char* next = ReadPlainDecimal(p, end, value)) {
            out.push_back(static_cast<float>(value));
            p = next;
            continue;
        }
        // from_chars also reads "inf" and "nan", hence the check for a finite value. The error
        // quotes at most 40 characters of the bad word and its offset, counted from zero.
        const auto [next, error] = std::from_chars(p, end, value);
        if (error != std::errc() || !std::isfinite(value) || (next != end && *next != ' '))
            throw ContentError(std::string("expected ") + what + ", got '" +
                               std::string(p, std::find(p, end, ' ')).substr(0, 40) + "' at character " +
                               std::to_string(p - text.data()));
        out.push_back(static_cast<float>(value)); // as a list's number: a double, then a float
        p = next;
    }
    // With a group of 3, six numbers pass and seven are refused.
    if (out.size() % group != 0)
        throw ContentError(std::string("expected ") + what + ", got " + std::to_string(out.size()) +
                           " numbers, not a whole number of " + std::to_string(group));
    return out;
}

GameObject* ResolveObject(const nlohmann::json& j, const RefResolver& refs) {
    // A JSON null is a valid empty reference, whereas a path that leads nowhere is an error.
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

// Fields that the JSON leaves out keep their present values. An unknown key or a bad value stops
// the reading, with the fields before it already set.
void ReadRecord(const TypeInfo& info, void* self, const nlohmann::json& j, const RefResolver& refs) {
    if (!j.is_object()) Fail("an object", j);
    for (const auto& [key, value] : j.items()) {
        const FieldInfo* f = info.FindField(key);
        if (!f) throw ContentError("no field '" + key + "'");
        try {
            f->set(self, value, refs);
        } catch (const ContentError& e) {
            // Each level puts its key in front, so an error from a record within a record reads
            // like "outer: inner: expected ...".
            throw ContentError(key + ": " + e.what());
        }
    }
}

} // namespace codec

// A component gives the path of its game object, so the path alone does not say which component
// was meant. Null, or any other kind of object, gives an empty string.
std::string RefPath(const Object* target) {
    if (auto* o = dynamic_cast<const GameObject*>(target)) return ObjectPath(*o);
    if (auto* c = dynamic_cast<const Component*>(target)) return ObjectPath(c->gameObject());
    return {};
}

} // namespace wt
