/*
 * Passes each outside influence on to the one installed journal. Without one, the hooks do
 * nothing, hand the caller's value back or give an empty answer. Numbers go through the string
 * form of Given, so a journal handles only text.
 */
#include "RunJournal.h"

#include <charconv>
#include <cstdio>

namespace wt {
namespace {
// Not owned: whoever installs a journal must remove it before it is destroyed.
RunJournal* gJournal = nullptr;
} // namespace

RunJournal* RunJournal::current() { return gJournal; }
void RunJournal::Install(RunJournal* journal) { gJournal = journal; }

void RunJournal::Frame(double realDeltaTime) {
    if (gJournal) gJournal->OnFrame(realDeltaTime);
}

void RunJournal::Command(std::string_view line) {
    if (gJournal) gJournal->OnCommand(line);
}

void RunJournal::Answer(std::string_view source, std::string_view value) {
    if (gJournal) gJournal->OnAnswer(source, value);
}

std::string RunJournal::Given(std::string_view source, std::string value) {
    if (!gJournal) return value;
    // One line per entry: a value never carries a line break into the record.
    for (char& c : value)
        if (c == '\n' || c == '\r') c = ' ';
    return gJournal->OnGiven(source, std::move(value));
}

int RunJournal::Given(std::string_view source, int value) {
    if (!gJournal) return value;
    const std::string text = Given(source, std::to_string(value));
    // Starts as the live value, which from_chars leaves alone when the text does not parse.
    int out = value;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

std::string RunJournal::ExactText(float value) {
    char text[32];
    // Nine significant digits tell any two finite floats apart: 0.1f is written as 0.100000001.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

float RunJournal::Given(std::string_view source, float value) {
    if (!gJournal) return value;
    const std::string given = Given(source, ExactText(value));
    float out = value;
    std::from_chars(given.data(), given.data() + given.size(), out);
    return out;
}

void RunJournal::Input(std::string_view event) {
    if (gJournal) gJournal->OnInput(event);
}

bool RunJournal::ReplaysInput() { return gJournal && gJournal->replaysInput(); }

std::vector<std::string> RunJournal::RecordedInput() {
    return gJournal ? gJournal->TakeRecordedInput() : std::vector<std::string>{};
}

} // namespace wt
