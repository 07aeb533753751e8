/*
 * Reads a remote value's text as a boolean, whole number or real number when asked. Each reader
 * first answers a Static value with its zero, then parses the whole text or ends in Unreadable,
 * which throws. Nothing is cached, so a bad value throws again on each read.
 */
#include "ConfigValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

#include "RemoteValueError.h"

namespace wt {
namespace {

constexpr std::array<std::string_view, 6> kTrue{"1", "true", "t", "yes", "y", "on"};
constexpr std::array<std::string_view, 6> kFalse{"0", "false", "f", "no", "n", "off"};
constexpr std::size_t kQuotedLimit = 64;

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast matters because std::tolower is undefined for a negative char, which a non-ASCII
    // byte can be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Outside text in an error message: cut short, control characters shown, so that a
// value cannot forge log lines.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text.substr(0, kQuotedLimit)) out += std::iscntrl(static_cast<unsigned char>(c)) ? '?' : c;
    if (text.size() > kQuotedLimit) out += "...";
    return out + "\"";
}

[[noreturn]] void Unreadable(std::string_view text, const char* type) {
    throw RemoteValueError("Remote value " + Quoted(text) + " cannot be read as " + type);
}

std::string_view WithoutPlus(std::string_view text) {
    // from_chars takes no leading '+', the services do; "+-1" stays refused.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') return text.substr(1);
    return text;
}

} // namespace

bool ConfigValue::BooleanValue() const {
    if (source_ == Source::Static) return false;
    std::string lower = Lower(text_);
    if (std::find(kTrue.begin(), kTrue.end(), lower) != kTrue.end()) return true;
    if (std::find(kFalse.begin(), kFalse.end(), lower) != kFalse.end()) return false;
    Unreadable(text_, "a boolean");
}

std::int64_t ConfigValue::LongValue() const {
    if (source_ == Source::Static) return 0;
    std::string_view text = WithoutPlus(text_);
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: "12abc" parses as 12 but stops at 'a'. A number beyond
    // 64 bits sets ec.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) Unreadable(text_, "a whole number");
    return value;
}

double ConfigValue::DoubleValue() const {
    if (source_ == Source::Static) return 0.0;
    std::string_view text = WithoutPlus(text_);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars accepts "inf" and "nan", so finiteness needs its own test. "0x10" stops at the
    // 'x' and is refused.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        Unreadable(text_, "a number");
    return value;
}

} // namespace wt
