/*
 * Replays a record's lines against the engine and stops at the first difference. Play steps the
 * engine once for each frame line; the answers, values, input and checksums recorded after it have
 * to be consumed by the other methods before Play looks at the next line. They share the position
 * at_, so calls must come in the order they were recorded. Once mismatch_ is set, no method takes
 * another line.
 */
#include "RunReplayer.h"

#include <charconv>
#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "RunRecord.h"
#include "StateChecksum.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "render/InputEvent.h"

namespace wt {
namespace {

char Tag(const std::string& line) { return line.empty() ? '\0' : line[0]; }
// Cuts off the tag and the space: "c {}" gives "{}", and a bare "f" gives an empty string.
std::string Body(const std::string& line) { return line.size() > 2 ? line.substr(2) : ""; }

// What a line that came where another was due says, for the mismatch message.
std::string Describe(const std::string& line) {
    switch (Tag(line)) {
    case 'f': return "the next frame";
    case 'i': return "input '" + Body(line) + "'";
    case 'c': return "command " + Body(line);
    case 'a': return "answer '" + Body(line) + "'";
    case 'g': return "value '" + Body(line) + "'";
    case 's': return "a checksum";
    case 'e': return "the end of the run";
    default: return "'" + line + "'";
    }
}

} // namespace

// The commands named here are passed over in a replay, where frames and input come from the
// record's own f and i lines.
bool RunReplayer::Skipped(const std::string& commandLine) {
    try {
        const std::string cmd = nlohmann::json::parse(commandLine).at("cmd").get<std::string>();
        return cmd == "advance" || cmd == "input" || cmd == "quit" || cmd == "screenshot";
    } catch (const std::exception&) {
        return false; // the driver refuses it again, as it did then
    }
}

void RunReplayer::Play(Engine& engine, const CommandRunner& run, std::optional<long long> until, bool pace,
                       const std::function<bool()>& stopped) {
    while (!mismatch_ && at_ < lines_.size() && !engine.application().quitRequested() && !stopped()) {
        // Tested before the next line is taken: with until at 100, commands recorded after frame
        // 100 are left unplayed.
        if (until && frames_ >= *until) break;
        const std::string& line = lines_[at_];
        if (Tag(line) == 'e') {
            at_ = lines_.size();
            break;
        }
        if (Tag(line) == 'c') {
            // Moves on before the command runs, so that anything it sets off is compared with the
            // line after it.
            ++at_;
            if (!Skipped(Body(line))) run(Body(line));
            continue;
        }
        // Some other line still waiting here means the replay asked for less than the recorded run
        // did.
        if (Tag(line) != 'f') {
            Differ("event", Describe(line), "the next frame");
            break;
        }
        ++at_;
        ++frames_;
        // A bare "f" keeps the last delta_. The range test is written as a negation so that NaN is
        // refused too.
        if (line.size() > 2) {
            double dt = 0;
            const std::string body = Body(line);
            const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), dt);
            if (ec != std::errc() || end != body.data() + body.size() || !(dt >= 0 && dt <= 1)) {
                Differ("frame time", body, "a time step from 0 to 1 s");
                break;
            }
            delta_ = dt;
        }
        const auto start = std::chrono::steady_clock::now();
        engine.Step(delta_);
        // Counts from before the step, so its own time is included: a 20 ms frame that took 5 ms
        // to compute sleeps for 15.
        if (pace) std::this_thread::sleep_until(start + std::chrono::duration<double>(delta_));
    }
    // The loop can also end by a quit, a stop or until; if only the end line is left, the record
    // still counts as played through.
    if (!mismatch_ && at_ < lines_.size() && Tag(lines_[at_]) == 'e') at_ = lines_.size();
    if (!mismatch_ && at_ < lines_.size() && engine.application().quitRequested())
        Differ("quit", Describe(lines_[at_]), "the game quit");
    ended_ = at_ >= lines_.size();
}

bool RunReplayer::Next(char tag) const { return at_ < lines_.size() && Tag(lines_[at_]) == tag; }

// Keeps the first difference, since later ones may just follow from it.
void RunReplayer::Differ(std::string field, std::string recorded, std::string replayed) {
    if (mismatch_) return;
    mismatch_ = Mismatch{frames_, std::move(field), std::move(recorded), std::move(replayed)};
}

// Takes the next line if it has the wanted tag. Null means there is nothing to compare, either
// because another line was due, which is reported here, or because the record ran out or had
// already differed.
const std::string* RunReplayer::Expect(char tag, const std::string& field, const std::string& replayed) {
    // A record cut in this frame ends here, with nothing left to compare.
    if (mismatch_ || at_ >= lines_.size()) return nullptr;
    if (!Next(tag)) {
        Differ(field, Describe(lines_[at_]), replayed);
        return nullptr;
    }
    return &lines_[at_++];
}

void RunReplayer::OnAnswer(std::string_view source, std::string_view value) {
    const std::string replayed = std::string(source) + " " + std::string(value);
    const std::string* line = Expect('a', std::string(source), replayed);
    if (line && Body(*line) != replayed) Differ(std::string(source), Body(*line), replayed);
}

// Returns the recorded value in place of the live one, so the game sees what it saw then. For
// source "clock" and the line "g clock 12" the result is "12"; without a matching line the live
// value goes through.
std::string RunReplayer::OnGiven(std::string_view source, std::string value) {
    const std::string prefix = std::string(source) + " ";
    const std::string* line = Expect('g', std::string(source), prefix + value);
    if (!line) return value;
    const std::string body = Body(*line);
    if (!body.starts_with(prefix)) {
        Differ(std::string(source), body, prefix + value);
        return value;
    }
    return body.substr(prefix.size());
}

std::vector<std::string> RunReplayer::TakeRecordedInput() {
    std::vector<std::string> events;
    // Takes the unbroken group of input lines at the current position; one that follows another
    // tag waits for a later call.
    while (!mismatch_ && Next('i')) {
        std::string event = Body(lines_[at_++]);
        if (!InputEvent::Valid(event)) {
            Differ("input", event, "a window event");
            break;
        }
        events.push_back(std::move(event));
    }
    return events;
}

// The clock has to come due in the same frames as the recorder's, or the checksum line is not
// where it is expected.
void RunReplayer::EndFrame() {
    // Once the replay has handed over (the driver open at a frame) the game runs on its own.
    if (RunJournal::current() != this || !clock_.Due()) return;
    if (const std::string* line = Expect('s', "checksum", "a checksum")) CompareChecksum(Body(*line));
}

void RunReplayer::CompareChecksum(const std::string& recorded) {
    const StateChecksum::Fields want = StateChecksum::Parse(recorded);
    const StateChecksum::Fields got = StateChecksum::Take();
    ++checksums_;
    // Fields are matched by name, not position. The first that differs is reported, a missing one
    // as "absent", and fields the record does not have are ignored.
    for (const auto& [name, value] : want) {
        std::string mine = "absent";
        for (const auto& [n, v] : got)
            if (n == name) mine = v;
        if (mine != value) return Differ(name, value, mine);
    }
}

} // namespace wt
