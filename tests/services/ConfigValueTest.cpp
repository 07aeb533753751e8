/*
 * Checks how the text of a remote config value is read as a boolean, a whole number, a real number
 * or a string. Tables pair each text with the expected reading, where an empty optional means that
 * the reading must throw RemoteValueError. The last tests cover a value made without any text and
 * the wording of the error.
 */
#include "services/ConfigValue.h"

#include <gtest/gtest.h>

#include <optional>

#include "services/RemoteValueError.h"

namespace wt {
namespace {

using Source = ConfigValue::Source;

TEST(ConfigValueTest, BooleanReading) {
    // Letter case doesn't matter, but the whole text must match: a leading space, an extra letter
    // or "1.0" makes it unreadable.
    const struct {
        const char* text;
        std::optional<bool> value; // nothing: unreadable
    } cases[] = {
        {"true", true},
        {"TRUE", true},
        {"1", true},
        {"t", true},
        {"Yes", true},
        {"y", true},
        {"on", true},
        {"false", false},
        {"0", false},
        {"F", false},
        {"no", false},
        {"n", false},
        {"off", false},
        {"", std::nullopt},
        {"2", std::nullopt},
        {" true", std::nullopt},
        {"yess", std::nullopt},
        {"1.0", std::nullopt},
        {"{\"a\":1}", std::nullopt},
    };
    for (const auto& c : cases) {
        ConfigValue v(c.text, Source::Remote);
        // This asks whether a reading is expected, not whether it is true: a row that holds false
        // still goes to the equality check.
        if (c.value)
            EXPECT_EQ(v.BooleanValue(), *c.value) << c.text;
        else
            EXPECT_THROW(v.BooleanValue(), RemoteValueError) << c.text;
    }
}

TEST(ConfigValueTest, NumberReadings) {
    // The two readings fail independently. "2.5" and "1e3" are real numbers but not whole ones,
    // and 9223372036854775808 is one past the int64 maximum, so it can be read just as a double.
    const struct {
        const char* text;
        std::optional<std::int64_t> whole;
        std::optional<double> real;
    } cases[] = {
        {"90", 90, 90.0},
        {"-7", -7, -7.0},
        {"+12", 12, 12.0},
        {"9223372036854775807", INT64_MAX, 9223372036854775807.0},
        {"9223372036854775808", std::nullopt, 9223372036854775808.0},
        {"99999999999999999999999", std::nullopt, 1e23},
        {"2.5", std::nullopt, 2.5},
        {"1e3", std::nullopt, 1000.0},
        {"1e999", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"+-1", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        ConfigValue v(c.text, Source::Remote);
        if (c.whole)
            EXPECT_EQ(v.LongValue(), *c.whole) << c.text;
        else
            EXPECT_THROW(v.LongValue(), RemoteValueError) << c.text;
        if (c.real)
            EXPECT_DOUBLE_EQ(v.DoubleValue(), *c.real) << c.text;
        else
            EXPECT_THROW(v.DoubleValue(), RemoteValueError) << c.text;
        // The string reading gives the text unchanged even where both number readings threw.
        EXPECT_EQ(v.StringValue(), c.text);
    }
}

TEST(ConfigValueTest, AKeyTheServiceLacksReadsAsNothing) {
    // A default-made value gives false, 0 or an empty string instead of throwing, unlike an empty
    // text from the remote source, which the tables above refuse.
    ConfigValue missing;
    EXPECT_EQ(missing.source(), Source::Static);
    EXPECT_FALSE(missing.BooleanValue());
    EXPECT_EQ(missing.LongValue(), 0);
    EXPECT_EQ(missing.DoubleValue(), 0.0);
    EXPECT_EQ(missing.StringValue(), "");
}

TEST(ConfigValueTest, ErrorQuotesTheValueSafely) {
    // The line break could make one error look like two log lines, and the text is 222 characters
    // long, so the limit of 150 below proves that the message shortens it.
    std::string forged = "x\nRemoteRC_Banner True" + std::string(200, 'y');
    try {
        ConfigValue(forged, Source::Remote).BooleanValue();
        FAIL() << "read an unreadable value";
    } catch (const RemoteValueError& e) {
        std::string what = e.what();
        EXPECT_EQ(what.find('\n'), std::string::npos);
        EXPECT_LT(what.size(), 150u);
        EXPECT_NE(what.find("boolean"), std::string::npos);
    }
}

} // namespace
} // namespace wt
