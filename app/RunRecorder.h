#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "ChecksumClock.h"
#include "RunRecord.h"
#include "engine/EngineSystem.h"
#include "engine/RunJournal.h"

namespace wt {

// Writes a run's record as it goes: plain lines, flushed at the end of every frame, so a run
// killed at any moment leaves a record that replays up to its last whole line. Closing writes
// the end line and compresses the file.
class RunRecorder : public EngineSystem, public RunJournal {
public:
    // Null, with error set, when the file cannot be written.
    static std::shared_ptr<RunRecorder> Open(const std::filesystem::path& file, const RunRecord::Header& header,
                                             std::string& error);
    ~RunRecorder() override;

    // Ends the record; false (with error) when it could not be compressed, which leaves it plain.
    bool Close(std::string& error);
    long long frames() const { return frames_; }
    long long checksums() const { return checksums_; }

    void EndFrame() override;

protected:
    void OnFrame(double realDeltaTime) override;
    void OnCommand(std::string_view line) override;
    void OnAnswer(std::string_view source, std::string_view value) override;
    std::string OnGiven(std::string_view source, std::string value) override;
    void OnInput(std::string_view event) override;
    bool replaysInput() const override { return false; }
    std::vector<std::string> TakeRecordedInput() override { return {}; }

private:
    RunRecorder(std::filesystem::path file, std::FILE* out) : file_(std::move(file)), out_(out) {}
    void Line(char tag, std::string_view text);

    std::filesystem::path file_;
    std::FILE* out_;
    double lastDelta_ = -1;
    long long frames_ = 0;
    long long checksums_ = 0;
    ChecksumClock clock_;
};

} // namespace wt
