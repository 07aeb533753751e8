/*
 * Appends a run's events to a file, one tagged line each. The event methods pass their text to
 * Line, EndFrame adds a checksum when the clock is due and flushes, and Close writes the frame
 * count and compresses the file. Close sets out_ to null, and from then on Line and EndFrame do
 * nothing.
 */
#include "RunRecorder.h"

#include "StateChecksum.h"

namespace wt {

std::shared_ptr<RunRecorder> RunRecorder::Open(const std::filesystem::path& file, const RunRecord::Header& header,
                                               std::string& error) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) {
        error = "cannot write the record '" + file.string() + "'";
        return nullptr;
    }
    std::shared_ptr<RunRecorder> recorder(new RunRecorder(file, out));
    const std::string line = RunRecord::HeaderLine(header);
    std::fputs(line.c_str(), out);
    std::fputc('\n', out);
    // Flushed at once, so a run killed in its first frame still leaves its header.
    std::fflush(out);
    return recorder;
}

RunRecorder::~RunRecorder() {
    std::string ignored;
    Close(ignored);
}

bool RunRecorder::Close(std::string& error) {
    // The destructor calls Close as well, so a second call has to be a plain success.
    if (!out_) return true;
    Line('e', std::to_string(frames_));
    const bool written = std::fclose(out_) == 0;
    out_ = nullptr;
    if (!written) {
        error = "the record '" + file_.string() + "' could not be written to its end";
        return false;
    }
    return RunRecord::Compress(file_, error);
}

void RunRecorder::Line(char tag, std::string_view text) {
    if (!out_) return;
    std::fputc(tag, out_);
    if (!text.empty()) {
        std::fputc(' ', out_);
        std::fwrite(text.data(), 1, text.size(), out_);
    }
    std::fputc('\n', out_);
}

void RunRecorder::OnFrame(double realDeltaTime) {
    ++frames_;
    // A fixed frame time costs two bytes a frame.
    if (realDeltaTime == lastDelta_) return Line('f', "");
    // lastDelta_ starts at -1, so the first frame writes its time. Steps of 0.5, 0.5 and 0.25 give
    // "f 0.5", "f" and "f 0.25".
    lastDelta_ = realDeltaTime;
    Line('f', RunRecord::ExactSeconds(realDeltaTime));
}

void RunRecorder::OnCommand(std::string_view line) { Line('c', line); }

void RunRecorder::OnAnswer(std::string_view source, std::string_view value) {
    Line('a', std::string(source) + " " + std::string(value));
}

std::string RunRecorder::OnGiven(std::string_view source, std::string value) {
    Line('g', std::string(source) + " " + value);
    // Handed back unchanged; it is the replayer that puts a recorded value in its place.
    return value;
}

void RunRecorder::OnInput(std::string_view event) { Line('i', event); }

void RunRecorder::EndFrame() {
    if (!out_) return;
    if (clock_.Due()) {
        Line('s', StateChecksum::Format(StateChecksum::Take()));
        ++checksums_;
    }
    std::fflush(out_);
}

} // namespace wt
