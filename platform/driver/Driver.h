#pragma once

#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace wt {

class Engine;
class GameObject;
class Component;

// The automation protocol: one JSON command a line in, one JSON answer a line out.
// Frames advance only on command. Bad input gets an error answer and play goes on.
class Driver {
public:
    using Command = std::function<nlohmann::json(const nlohmann::json& command)>;

    explicit Driver(Engine& engine);

    // Later subsystems add their commands; a handler throws DriverError to refuse.
    void AddCommand(std::string name, Command handler);
    std::string Handle(std::string_view line);
    // Serves until "quit", the game quitting, or the end of input.
    void Run(std::istream& in, std::ostream& out);
    bool quitting() const { return quitting_; }

    // Longer lines are refused unread: a command needs far less.
    static constexpr std::size_t kMaxLineBytes = 16u << 20;

    // Argument helpers for command handlers.
    static const nlohmann::json& Arg(const nlohmann::json& command, const char* name);
    static std::string StringArg(const nlohmann::json& command, const char* name);
    static GameObject& ObjectAt(const std::string& path);
    static Component& ComponentOn(GameObject& object, const std::string& type);

private:
    // False at the end of input; a line beyond kMaxLineBytes comes back empty with tooLong set.
    // The answers so far are flushed whenever the input has nothing more ready.
    static bool ReadLine(std::istream& in, std::ostream& answers, std::string& line, bool& tooLong);
    void AddEngineCommands();
    nlohmann::json Advance(const nlohmann::json& c);
    nlohmann::json Find(const nlohmann::json& c);
    nlohmann::json Tree(const nlohmann::json& c);
    nlohmann::json Get(const nlohmann::json& c);
    nlohmann::json Text(const nlohmann::json& c);
    nlohmann::json Click(const nlohmann::json& c);
    nlohmann::json Call(const nlohmann::json& c);
    nlohmann::json PrefsGet(const nlohmann::json& c);
    nlohmann::json PrefsSet(const nlohmann::json& c);
    nlohmann::json Log(const nlohmann::json& c);

    Engine& engine_;
    std::map<std::string, Command, std::less<>> commands_;
    bool quitting_ = false;
};

} // namespace wt
