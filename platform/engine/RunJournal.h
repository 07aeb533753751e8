#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wt {

// Where a run's outside influences pass: frame times, window input, driver commands and the
// answers of outside services. A recorder writes them down; a replayer feeds the recorded ones
// back and checks that the rest come out the same. With neither installed every hook is a no-op.
class RunJournal {
public:
    virtual ~RunJournal() = default;

    // The installed journal, or null; installing null removes it.
    static RunJournal* current();
    static void Install(RunJournal* journal);
    // Installs a journal for as long as it lives, so no early return leaves a dangling one.
    class Scope {
    public:
        explicit Scope(RunJournal* journal) { Install(journal); }
        ~Scope() { Install(nullptr); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // A frame begins with this real time step.
    static void Frame(double realDeltaTime);
    // A driver command, as one JSON line, before it runs.
    static void Command(std::string_view line);
    // An outside answer the run reacts to (an advert loaded, a fetch done): recorded, or
    // compared with the record in a replay.
    static void Answer(std::string_view source, std::string_view value);
    // A value of the machine the run takes as given (its memory, its network): recorded, or in
    // a replay the recorded value in its place.
    static std::string Given(std::string_view source, std::string value);
    static int Given(std::string_view source, int value);
    static float Given(std::string_view source, float value);
    // The float's text that reads back to the same bits, as records write every float.
    static std::string ExactText(float value);
    // Window input: recorded; true when a replay supplies the input instead of the window.
    static void Input(std::string_view event);
    static bool ReplaysInput();
    // The recorded window events of this point of the frame (empty unless replaying).
    static std::vector<std::string> RecordedInput();

protected:
    virtual void OnFrame(double realDeltaTime) = 0;
    virtual void OnCommand(std::string_view line) = 0;
    virtual void OnAnswer(std::string_view source, std::string_view value) = 0;
    virtual std::string OnGiven(std::string_view source, std::string value) = 0;
    virtual void OnInput(std::string_view event) = 0;
    virtual bool replaysInput() const = 0;
    virtual std::vector<std::string> TakeRecordedInput() = 0;
};

} // namespace wt
