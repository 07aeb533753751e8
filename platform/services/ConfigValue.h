#pragma once

#include <cstdint>
#include <string>

namespace wt {

// One remote-configuration value: text, read as the asked type on demand.
// A value of a key the service does not have (source Static) reads as false, 0 and "".
// A remote value reads as a boolean from "true"/"false", "1"/"0", "yes"/"no", "on"/"off",
// "t"/"f", "y"/"n" (any case), as a whole number from plain decimal digits with an
// optional sign that fit 64 bits, and as a real number from decimal or exponent notation
// that is finite; anything else throws RemoteValueError.
class ConfigValue {
public:
    enum class Source { Static, Remote };

    ConfigValue() = default;
    ConfigValue(std::string text, Source source) : text_(std::move(text)), source_(source) {}

    Source source() const { return source_; }
    const std::string& StringValue() const { return text_; }
    bool BooleanValue() const;
    std::int64_t LongValue() const;
    double DoubleValue() const;

private:
    std::string text_;
    Source source_ = Source::Static;
};

} // namespace wt
