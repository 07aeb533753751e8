#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ChecksumClock.h"
#include "engine/EngineSystem.h"
#include "engine/RunJournal.h"

namespace wt {

class Engine;

// Plays a record back: each frame with its recorded time step, the recorded window input at
// the point of the frame where the window's came in, the driver commands between frames, the
// machine's recorded values in place of this machine's; and checks every service answer and
// state checksum against the record, stopping at the first that differs.
class RunReplayer : public EngineSystem, public RunJournal {
public:
    struct Mismatch {
        long long frame = 0;
        std::string field, recorded, replayed;
    };
    // Runs one recorded driver command (advance, input, quit and screenshot never come here).
    using CommandRunner = std::function<void(const std::string& line)>;

    // lines: the record's lines after its header.
    explicit RunReplayer(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    // Plays until the record ends, a mismatch, the game quitting, or the end of frame `until`.
    // pace: sleep each frame's time step, as the window did.
    // stopped: the player asked to stop (an interrupt).
    void Play(Engine& engine, const CommandRunner& run, std::optional<long long> until, bool pace,
              const std::function<bool()>& stopped);

    const std::optional<Mismatch>& mismatch() const { return mismatch_; }
    long long frames() const { return frames_; }
    long long checksums() const { return checksums_; }
    // The record went on past where the replay stopped (a mismatch, a quit or `until`).
    bool ended() const { return ended_; }

    void EndFrame() override;

    // The recorded commands a replay skips: they step frames or feed input that the record
    // holds by itself, or write files on the replaying machine.
    static bool Skipped(const std::string& commandLine);

protected:
    void OnFrame(double) override {}
    void OnCommand(std::string_view) override {}
    void OnAnswer(std::string_view source, std::string_view value) override;
    std::string OnGiven(std::string_view source, std::string value) override;
    void OnInput(std::string_view) override {}
    bool replaysInput() const override { return true; }
    std::vector<std::string> TakeRecordedInput() override;

private:
    // The next line when it has this tag; null (a mismatch noted) otherwise.
    const std::string* Expect(char tag, const std::string& field, const std::string& replayed);
    bool Next(char tag) const;
    void Differ(std::string field, std::string recorded, std::string replayed);
    void CompareChecksum(const std::string& recorded);

    std::vector<std::string> lines_;
    std::size_t at_ = 0;
    double delta_ = 1.0 / 60.0;
    long long frames_ = 0;
    long long checksums_ = 0;
    bool ended_ = false;
    std::optional<Mismatch> mismatch_;
    ChecksumClock clock_;
};

} // namespace wt
