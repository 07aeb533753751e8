/*
 * Serves a line-based JSON protocol that drives the game: Run pulls a line through ReadLine,
 * Handle parses it, finds the handler under its "cmd" and wraps the result in an answer. Handlers
 * refuse by throwing, and Handle turns the exception into an error answer, so they hold no answer
 * formatting of their own. Those that act on the scene look up objects and components afresh by
 * path and type name for each command. The one flag shared across commands is quitting_, which Run
 * tests before it reads another line.
 */
#include "Driver.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

#include "DriverError.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/ContentError.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/JsonNesting.h"
#include "engine/PreferenceStore.h"
#include "engine/Registry.h"
#include "engine/RefResolver.h"
#include "engine/RunJournal.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace wt {
namespace {

using nlohmann::json;

// Ten minutes of game at 60 Hz: a whole level and more, answered within seconds.
constexpr double kMaxAdvanceFrames = 36000;

// Destroyed components can still sit in the object's list, so they are filtered here and an answer
// names only live ones.
std::vector<std::string> ComponentNames(const GameObject& o) {
    std::vector<std::string> names;
    for (const auto& c : o.components())
        if (!c->destroyed()) names.push_back(c->typeName());
    return names;
}

// Appends to one flat array, each parent ahead of its children, so the paths carry the nesting.
// Inactive objects are listed too, with their own flag. Only children are tested for destruction
// here; Tree tests the scene roots before it calls this.
void AddTree(const GameObject& o, json& out) {
    out.push_back({{"path", ObjectPath(o)}, {"active", o.activeSelf()}, {"components", ComponentNames(o)}});
    for (const auto& child : o.children())
        if (!child->destroyed()) AddTree(*child, out);
}

// Answers lead with "ok" so a reader sees the outcome first: the fields' own text follows it, in
// their key order, without copying them into an answer object first.
std::string Answer(bool ok, const json& fields) {
    std::string out = ok ? "{\"ok\":true" : "{\"ok\":false";
    // An empty object would leave a comma before the closing brace, and a handler's own "ok" would
    // appear twice, so both take the slower way below.
    if (fields.is_object() && !fields.empty() && !fields.contains("ok")) {
        out += ',';
        // Dropping the opening brace joins the two texts: {"value":3} becomes "value":3} and the
        // answer reads {"ok":true,"value":3}. The view points into a temporary string that lives
        // just until this statement ends. Invalid UTF-8 is replaced rather than thrown on, which
        // matters because refusals are also built outside Handle's try blocks.
        out += std::string_view(fields.dump(-1, ' ', false, json::error_handler_t::replace)).substr(1);
        return out;
    }
    // An ordered object keeps insertion order, so "ok" stays first; a field of the same name
    // overwrites its value but not its place.
    nlohmann::ordered_json ordered;
    ordered["ok"] = ok;
    for (auto& [key, value] : fields.items()) ordered[key] = value;
    return ordered.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string Refusal(const std::string& error) { return Answer(false, {{"error", error}}); }

} // namespace

Driver::Driver(Engine& engine) : engine_(engine) { AddEngineCommands(); }

// Assignment means a name registered again replaces the earlier handler, including one of the
// built-in commands.
void Driver::AddCommand(std::string name, Command handler) { commands_[std::move(name)] = std::move(handler); }

// The reference points into the command, so it must not outlive it. A field that is present but
// null counts as given; callers check the type themselves.
const json& Driver::Arg(const json& command, const char* name) {
    auto it = command.find(name);
    if (it == command.end()) throw DriverError(std::string("missing \"") + name + "\"");
    return *it;
}

std::string Driver::StringArg(const json& command, const char* name) {
    const json& v = Arg(command, name);
    if (!v.is_string()) throw DriverError(std::string("\"") + name + "\" must be text");
    return v.get<std::string>();
}

// Turns a failed lookup into a refusal, so handlers can use the result without a null test. Find
// calls the resolver directly because there a missing object is a valid answer.
GameObject& Driver::ObjectAt(const std::string& path) {
    GameObject* o = SceneRefResolver().Resolve(path);
    if (!o) throw DriverError("no object at '" + path + "'");
    return *o;
}

Component& Driver::ComponentOn(GameObject& object, const std::string& type) {
    Component* c = object.GetComponent(type);
    if (!c) throw DriverError("'" + ObjectPath(object) + "' has no " + type);
    return *c;
}

std::string Driver::Handle(std::string_view line) {
    // The depth is measured on the raw text, so a line nested too deeply is turned down before a
    // json value is built from it.
    if (JsonNesting::DeeperThan(line, JsonNesting::kOutsideInputDepth))
        return Refusal("bad JSON: " + JsonNesting::Refusal(JsonNesting::kOutsideInputDepth));
    json command;
    try {
        command = json::parse(line);
    } catch (const json::exception& e) { // a syntax error, or a number too big for a double
        return Refusal(std::string("bad JSON: ") + e.what());
    }
    // The order of the tests matters: indexing a json value that is not an object throws, and
    // indexing a missing key would insert a null.
    if (!command.is_object() || !command.contains("cmd") || !command["cmd"].is_string())
        return Refusal("a command is an object with a \"cmd\"");
    std::string name = command["cmd"].get<std::string>();
    auto it = commands_.find(name);
    if (it == commands_.end()) return Refusal("unknown command '" + name + "'");
    // Written before the handler runs, so the journal also holds a command that is refused or
    // never returns. Lines that fail to parse and unknown commands do not get this far.
    RunJournal::Command(command.dump());
    try {
        // DriverError, ContentError and json errors become refusals; any other exception leaves
        // Handle and ends Run. A refusal undoes nothing the handler has already changed.
        return Answer(true, it->second(command));
    } catch (const DriverError& e) {
        return Refusal(e.what());
    } catch (const ContentError& e) {
        return Refusal(e.what());
    } catch (const json::exception& e) {
        return Refusal(e.what());
    }
}

// Reads through the stream buffer, one byte at a time, so it can tell before each read whether
// more input is ready. A last line without a newline still counts as a line; false comes back only
// when the end is met before any byte.
bool Driver::ReadLine(std::istream& in, std::ostream& answers, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    std::streambuf* buffer = in.rdbuf();
    bool any = false;
    // Answers wait while more input is already there (pipelined commands) and go out before
    // a read that could wait for the reader.
    auto next = [&] {
        // A count of 0 or less means nothing is known to be ready, so the answers go out first;
        // otherwise a reader waiting for an answer before sending more would wait forever.
        if (buffer->in_avail() <= 0) answers.flush();
        return buffer->sbumpc();
    };
    // The byte stays an int until it is stored, so that 0xFF is not mistaken for the end of input.
    for (int c = next(); c != std::char_traits<char>::eof(); c = next()) {
        any = true;
        if (c == '\n') return true;
        // The rest of a line too long is read and dropped, never held.
        if (line.size() < kMaxLineBytes)
            line.push_back(static_cast<char>(c));
        else
            tooLong = true;
    }
    // Reading from the buffer directly leaves the stream's state alone, so the end has to be
    // recorded by hand.
    in.setstate(std::ios::eofbit);
    return any;
}

void Driver::Run(std::istream& in, std::ostream& out) {
    std::string line;
    bool tooLong = false;
    while (!quitting_ && ReadLine(in, out, line, tooLong)) {
        // Tested before the content, since an overlong line holds just its first kMaxLineBytes
        // bytes. A line of exactly that size is still accepted.
        if (tooLong) {
            out << Refusal("a command line holds at most " + std::to_string(kMaxLineBytes) + " bytes") << '\n';
            continue;
        }
        // Blank lines get no answer, so a client that counts answers must not count them. The "\r"
        // covers blank lines that end in CRLF.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        out << Handle(line) << '\n';
        // Checked after the answer is written, so the command during which the game asked to quit
        // is still answered.
        if (engine_.application().quitRequested()) quitting_ = true;
    }
    // After a quit ReadLine is not called again, so its flush no longer happens and the last
    // answers go out here.
    out.flush();
}

void Driver::AddEngineCommands() {
    // Wraps a member function as a Command. The handlers capture this, so the Driver must stay at
    // its address for as long as they are used.
    auto bind = [this](nlohmann::json (Driver::*m)(const json&)) {
        return [this, m](const json& c) { return (this->*m)(c); };
    };
    AddCommand("advance", bind(&Driver::Advance));
    AddCommand("scene", [this](const json&) {
        Scene& s = engine_.scenes().active();
        return json{{"name", s.name()}, {"buildIndex", s.buildIndex()}};
    });
    AddCommand("find", bind(&Driver::Find));
    AddCommand("tree", bind(&Driver::Tree));
    AddCommand("get", bind(&Driver::Get));
    AddCommand("text", bind(&Driver::Text));
    AddCommand("click", bind(&Driver::Click));
    AddCommand("call", bind(&Driver::Call));
    AddCommand("prefs.get", bind(&Driver::PrefsGet));
    AddCommand("prefs.set", bind(&Driver::PrefsSet));
    AddCommand("log", bind(&Driver::Log));
    AddCommand("key", [this](const json& c) {
        engine_.input().TapKey(StringArg(c, "key"));
        return json::object();
    });
    AddCommand("quit", [this](const json&) {
        quitting_ = true;
        return json::object();
    });
}

json Driver::Advance(const json& c) {
    // A window's frames are as long as the machine made them; "dt" stands in for that.
    double dt = engine_.options().frameTime;
    if (c.contains("dt")) {
        if (!c["dt"].is_number() || !(c["dt"].get<double>() >= 0.001 && c["dt"].get<double>() <= 0.1))
            throw DriverError("\"dt\" must be a frame time from 0.001 to 0.1 seconds");
        dt = c["dt"].get<double>();
    }
    double frames = 0;
    if (c.contains("frames")) {
        // A fraction is refused, even 2.0. An unsigned number too big for long long converts to a
        // negative one and is refused by the same test. When both are given, "frames" wins over
        // "seconds".
        if (!c["frames"].is_number_integer() || c["frames"].get<long long>() < 0)
            throw DriverError("\"frames\" must be a whole number >= 0");
        frames = static_cast<double>(c["frames"].get<long long>());
    } else if (c.contains("seconds")) {
        if (!c["seconds"].is_number() || c["seconds"].get<double>() < 0)
            throw DriverError("\"seconds\" must be a number >= 0");
        // Seconds of unscaled frames; a hair under a whole frame still costs one.
        frames = std::ceil(c["seconds"].get<double>() / dt - 1e-6);
    } else {
        throw DriverError("advance needs \"frames\" or \"seconds\"");
    }
    // The count stays a double until this test, because converting something like 1e300 to a whole
    // number would be undefined.
    if (frames > kMaxAdvanceFrames)
        throw DriverError("too many frames in one advance: at most " + std::to_string(long(kMaxAdvanceFrames)) +
                          "; advance again for more");
    for (long long i = 0; i < static_cast<long long>(frames); ++i) {
        engine_.Step(dt);
        // Stops early when the game quits, so fewer frames may have run than were asked for;
        // "frame" in the answer shows where it stopped.
        if (engine_.application().quitRequested()) break;
    }
    const TimeState& t = engine_.time();
    return {{"frame", t.frameCount}, {"time", t.time}, {"unscaledTime", t.unscaledTime}, {"timeScale", t.timeScale}};
}

json Driver::Find(const json& c) {
    GameObject* o = SceneRefResolver().Resolve(StringArg(c, "path"));
    if (!o) return {{"exists", false}};
    return {{"exists", true},
            {"active", o->activeSelf()},
            {"activeInHierarchy", o->activeInHierarchy()},
            {"tag", o->tag()},
            {"components", ComponentNames(*o)}};
}

json Driver::Tree(const json& c) {
    std::string path = StringArg(c, "path");
    json objects = json::array();
    // A path without a slash is taken as a scene name and lists all its live roots; one with a
    // slash names a single object and lists its subtree.
    if (path.find('/') == std::string::npos) {
        Scene* scene = engine_.scenes().Find(path);
        if (!scene) throw DriverError("no scene '" + path + "'");
        for (const auto& root : scene->roots())
            if (!root->destroyed()) AddTree(*root, objects);
    } else {
        AddTree(ObjectAt(path), objects);
    }
    return {{"objects", objects}};
}

json Driver::Get(const json& c) {
    GameObject& o = ObjectAt(StringArg(c, "path"));
    Component& comp = ComponentOn(o, StringArg(c, "component"));
    std::string field = StringArg(c, "field");
    json value;
    if (!Registry::GetField(comp, field, value)) throw DriverError(comp.typeName() + " has no field '" + field + "'");
    return {{"value", value}};
}

json Driver::Text(const json& c) {
    GameObject& o = ObjectAt(StringArg(c, "path"));
    json value;
    Registry::GetField(ComponentOn(o, "Text"), "text", value);
    return {{"text", value}};
}

json Driver::Click(const json& c) {
    GameObject& o = ObjectAt(StringArg(c, "path"));
    auto* button = dynamic_cast<Button*>(&ComponentOn(o, "Button"));
    if (!button) throw DriverError("'" + ObjectPath(o) + "' has no Button");
    // Tested ahead of Click so that an inactive button and one that refuses the click get
    // different messages.
    if (!o.activeInHierarchy()) throw DriverError("button '" + ObjectPath(o) + "' is not active");
    if (!button->Click()) throw DriverError("button '" + ObjectPath(o) + "' is not interactable");
    return json::object();
}

json Driver::Call(const json& c) {
    GameObject& o = ObjectAt(StringArg(c, "path"));
    Component& comp = ComponentOn(o, StringArg(c, "component"));
    SceneRefResolver scenes;
    // A missing "arg" reaches the method as null.
    Registry::Call(comp, StringArg(c, "method"), c.value("arg", json()), &scenes);
    return json::object();
}

json Driver::PrefsGet(const json& c) {
    std::string key = StringArg(c, "key");
    std::string type = StringArg(c, "type");
    PreferenceStore& prefs = engine_.prefs();
    json value;
    if (type == "int")
        value = prefs.GetInt(key);
    else if (type == "float")
        value = prefs.GetFloat(key);
    else if (type == "string")
        value = prefs.GetString(key);
    else
        throw DriverError("\"type\" must be int, float or string");
    // "exists" is asked of the key alone, whatever type was requested, and tells a stored value
    // from the one a getter gives for an absent key.
    return {{"value", value}, {"exists", prefs.HasKey(key)}};
}

json Driver::PrefsSet(const json& c) {
    std::string key = StringArg(c, "key");
    std::string type = StringArg(c, "type");
    const json& v = Arg(c, "value");
    PreferenceStore& prefs = engine_.prefs();
    // Unsigned numbers are compared as unsigned: read as signed, 18446744073709551615 would become
    // -1 and seem to fit. A value such as 3.0 is not an integer to the parser and falls through to
    // the last refusal.
    if (type == "int" && v.is_number_integer()) {
        // Stored as a 32-bit whole number: a bigger one would come back wrapped.
        const bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= std::uint64_t(INT_MAX)
                                                 : v.get<std::int64_t>() >= INT_MIN && v.get<std::int64_t>() <= INT_MAX;
        if (!fits)
            throw DriverError("an int \"value\" must lie within " + std::to_string(INT_MIN) + " to " +
                              std::to_string(INT_MAX));
        prefs.SetInt(key, v.get<int>());
    } else if (type == "float" && v.is_number()) {
        const double d = v.get<double>();
        // The range is checked while the value is still a double, since narrowing one beyond a
        // float's range is undefined. Values within it are rounded to the nearest float.
        if (!std::isfinite(d) || std::fabs(d) > FLT_MAX)
            throw DriverError("a float \"value\" must be a finite number within +-" + std::to_string(FLT_MAX));
        prefs.SetFloat(key, static_cast<float>(d));
    } else if (type == "string" && v.is_string()) {
        prefs.SetString(key, v.get<std::string>());
    } else {
        throw DriverError("\"value\" does not fit type '" + type + "' (int, float or string)");
    }
    // The driver's writes land like a frame's: committed before the answer.
    if (!prefs.Commit() || prefs.inMemoryOnly())
        throw DriverError("not committed: the value is kept in memory only (" + prefs.problem() + ")");
    return json::object();
}

// Meant for polling: leave "since" out at first, then send back "next" from the last answer to get
// what was logged after it.
json Driver::Log(const json& c) {
    std::uint64_t since = 0;
    if (c.contains("since")) {
        if (!c["since"].is_number_unsigned()) throw DriverError("\"since\" must be a mark >= 0");
        since = c["since"].get<std::uint64_t>();
    }
    std::uint64_t next = 0;
    std::vector<std::string> lines = Debug::Since(since, &next);
    return {{"lines", lines}, {"next", next}};
}

} // namespace wt
