/*
 * Turns a command line into one run of the game and an exit status. Parse fills the options or
 * ends the process early; Run then loads the settings and any record, claims the data directory,
 * seeds the random stream, installs services and types, builds the engine with its systems and
 * loads the start scene. A replay, a driver session or RunLoop then plays the frames. The order
 * counts: a record changes options that later steps read, and the data directory is locked before
 * the log or the store account is written in it.
 */
#include "GameApp.h"

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <iomanip>
#include <fstream>
#include <iostream>
#include <random>
#include <thread>

#include <stdlib.h>

#include <CLI/CLI.hpp>

#include "Settings.h"
#include "driver/Driver.h"
#include "engine/Application.h"
#include "engine/DataFiles.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/EngineTypes.h"
#include "engine/Random.h"
#include "engine/RunJournal.h"
#include "engine/SceneManager.h"
#include "render/RenderCommands.h"
#include "render/RenderSystem.h"
#include "render/RenderTypes.h"
#include "config/AdConstants.h"
#include "ads/AdsCommands.h"
#include "ads/AdsTypes.h"
#include "ads/GarbageCollector.h"
#include "ads/BillboardTypes.h"
#include "ads/NativeAdsCommands.h"
#include "ads/NetworkCommands.h"
#include "ads/PlacementTypes.h"
#include "config/ConfigTypes.h"
#include "config/SwitchesCommands.h"
#include "services/ServiceSetup.h"
#include "analytics/AnalyticsCommands.h"
#include "analytics/AnalyticsTypes.h"
#include "rating/RatingCommands.h"
#include "rating/RatingTypes.h"
#include "purchases/PurchasesTypes.h"
#include "purchases/StoreCommands.h"
#include "Autopilot.h"
#include "AutopilotCommands.h"
#include "DrivingControlsLink.h"
#include "FrameLogicTimes.h"
#include "NativeAdArt.h"
#include "ProcessMemory.h"
#include "RecordSetup.h"
#include "RunRecorder.h"
#include "RunReplayer.h"
#include "RunStats.h"
#include "ShotCommands.h"
#include "audio/SoundSystem.h"
#include "game/GameData.h"
#include "game/GameTypes.h"
#include "frontend/FrontendTypes.h"
#include "frontend/StoreLinks.h"

namespace wt {
namespace {

// The handler does no more than set this flag, which is all a signal handler can do without risk
// to the code it interrupts. RunLoop and the replay look at it, so a stopped run still prints its
// summary.
volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) { gStop = 1; }

// The frame time handed to the engine, and the pace RunLoop keeps with a window.
constexpr double kFrameTime = 1.0 / 60.0;
constexpr int kMaxStories = 1000000;

// Decimal digits only: a sign or anything past 64 bits is no seed.
std::optional<std::uint64_t> ParseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    // A number past the range is reported in ec, so 18446744073709551616 gives nothing rather than
    // a wrapped seed.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return seed;
}

// Returns the exit status 1 so that a caller can report and leave in one statement.
int Fail(const std::string& message) {
    std::cerr << "wildtrail: " << message << "\n";
    return 1;
}

// Plays frames until a signal or the game asks to stop; both are checked between frames, so a
// frame is never cut short. Only headless frames are timed.
void RunLoop(Engine& engine, bool headless, FrameLogicTimes& times) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!gStop && !engine.application().quitRequested()) {
        if (headless) {
            times.BeginFrame();
            // No time is passed, which leaves the frame time to the engine and keeps the run
            // independent of the machine's speed.
            engine.Step();
            times.EndFrame();
            continue;
        }
        auto now = Clock::now();
        // Measured from the start of one frame to the start of the next, so it includes the sleep.
        // After a stall of 0.35 s the step below still gets only 0.1.
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        engine.Step(std::min(dt, 0.1)); // a stall is not a leap in game time
        // Counted from the frame's start, not from now: 5 ms of work leaves about 11.7 ms to
        // sleep, and a frame over 16.7 ms goes straight on.
        std::this_thread::sleep_until(now + std::chrono::duration<double>(kFrameTime));
    }
}

} // namespace

// Gives an exit status when the process should end here, or nothing when the run may go on. Rules
// between options that the parser can express are declared on them; the rest are checked by hand
// after parsing.
std::optional<int> GameApp::Parse(int argc, char** argv, Options& out) {
    CLI::App cli{"Wildtrail: a story-driven off-road driving game", "wildtrail"};
    cli.set_version_flag("--version", std::string("wildtrail ") + WT_VERSION);
    cli.add_flag("--headless", out.headless, "No window; fixed frame time, as fast as the machine allows");
    cli.add_flag("--driver", out.driver, "Serve the automation protocol on standard input (with --headless)");
    cli.add_option("--data-dir", out.dataDir, "Where progress, photos and logs are kept")
        ->check([](const std::string& dir) {
            // A check returns an empty text to accept the value and the message to show otherwise;
            // the checks below follow the same convention.
            return dir.empty() ? "expected a folder; leave the option out for the default folder" : "";
        });
    cli.add_option("--settings", out.settingsFile, "Build settings file (JSON)")->check(CLI::ExistingFile);
    // Read as text so that ParseSeed alone decides what a seed is, both in the check and when the
    // value is taken.
    std::string seed;
    auto* seedOption =
        cli.add_option("--seed", seed, "Seed of the game's random stream")->check([](const std::string& text) {
            return ParseSeed(text) ? "" : "expected a whole number from 0 to 18446744073709551615";
        });
    cli.add_flag("--autoplay", out.autoplay, "The autopilot plays the levels as a player would");
    cli.add_option("--levels", out.levels, "Levels the autopilot plays, N or A-B (0-4)")
        ->check(
            [](const std::string& text) { return Autopilot::ParseLevels(text) ? "" : "expected N or A-B within 0-4"; });
    cli.add_flag("--as-player", out.asPlayer,
                 "The autopilot drives as a person: arrow keys, Return, Escape, Tab and R, from what the screen shows")
        ->needs("--autoplay");
    cli.add_option("--stories", out.stories,
                   "How many times the autopilot plays its levels, back in the menu each time")
        ->check([](const std::string& text) {
            int n = 0;
            // The end must be the end of the text: "3" passes, while "3.5" stops at the point and
            // is refused, as are 0 and 1000001.
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
            return ec == std::errc() && end == text.data() + text.size() && n >= 1 && n <= kMaxStories
                       ? ""
                       : "expected a whole number from 1 to " + std::to_string(kMaxStories);
        });
    cli.add_option("--scene", out.scene, "Start in this scene of the build list (e.g. AdTest) instead of the menu")
        ->excludes("--autoplay");
    std::string size;
    auto* sizeOption = cli.add_option("--size", size, "The window's size, and the view's headless, as WxH (1280x720)");
    auto* recordOption =
        cli.add_option("--record", out.record, "Record the run into this file, to send with a bug report");
    auto* replayOption =
        cli.add_option("--replay", out.replay, "Replay a recorded run headless and check that it comes out the same")
            ->check(CLI::ExistingFile)
            ->excludes(recordOption);
    auto* windowOption =
        cli.add_flag("--replay-window", out.replayWindow, "Show the replay in the window")->needs(replayOption);
    long long until = 0;
    auto* untilOption = cli.add_option("--replay-until", until, "Stop the replay after this frame and serve the driver")
                            ->needs(replayOption)
                            ->excludes(windowOption)
                            ->check(CLI::NonNegativeNumber);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version requests arrive here as well; the library prints the right text and
        // gives 0 for them, and a nonzero status for a real error.
        return cli.exit(e);
    }
    // The check has already accepted this text, so a given seed parses here too.
    if (*seedOption) out.seed = ParseSeed(seed);
    // The variable is 0 whether or not the option was given; only the option itself tells frame 0
    // from no frame.
    if (*untilOption) out.replayUntil = until;
    if (!out.replay.empty() && (out.driver || out.autoplay || *seedOption)) {
        std::cerr << "wildtrail: --replay takes the seed, the autopilot and the driver's commands from the record\n";
        return 1;
    }
    if (*sizeOption && !ParseSize(size, out.width, out.height)) {
        std::cerr << "wildtrail: --size expects WIDTHxHEIGHT in pixels, each from 64 to 8192 (e.g. 1280x720), not '"
                  << size << "'\n";
        return 1;
    }
    if (out.driver && !out.headless) {
        std::cerr << "wildtrail: --driver needs --headless\n";
        return 1;
    }
    return std::nullopt;
}

// Takes "1280x720" apart at the first x. Neither output is touched unless both sides pass, so a
// refused size leaves the defaults whole.
bool GameApp::ParseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    auto side = [](std::string_view digits, int& out) {
        // Each side must be digits to its end: in "64x64x2" the second side is "64x2" and fails,
        // and in "1280x" it is empty and fails as well.
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
        return ec == std::errc() && end == digits.data() + digits.size() && out >= 64 && out <= 8192;
    };
    int w = 0, h = 0;
    if (!side(std::string_view(text).substr(0, x), w) || !side(std::string_view(text).substr(x + 1), h)) return false;
    width = w;
    height = h;
    return true;
}

// A variable that is set but empty counts as unset. With XDG_DATA_HOME=/data the folder is
// /data/wildtrail; with only HOME=/home/u it is /home/u/.local/share/wildtrail. The working
// directory is the last resort.
std::filesystem::path GameApp::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "wildtrail";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "wildtrail";
    return std::filesystem::current_path() / "wildtrail-data";
}

// The environment wins over the path built in. The default settings, the content hash and the
// engine all ask here, so one variable moves them together.
std::filesystem::path GameApp::AssetsDir() {
    if (const char* dir = std::getenv("WILDTRAIL_ASSETS"); dir && *dir) return dir;
    return WT_ASSETS_DIR;
}

std::filesystem::path GameApp::SettingsFile() const {
    if (!options_.settingsFile.empty()) return options_.settingsFile;
    // Without --settings, the shipped defaults (test ids, no secrets) when the assets have them.
    std::filesystem::path shipped = AssetsDir() / "settings.default.json";
    return std::filesystem::exists(shipped) ? shipped : std::filesystem::path();
}

// Run calls this before it creates the engine, and so before the first scene is loaded.
void GameApp::RegisterAllTypes() {
    RegisterEngineTypes();
    RegisterRenderTypes();
    RegisterConfigTypes();
    RegisterAdsTypes();
    RegisterBillboardTypes();
    RegisterPlacementTypes();
    RegisterAnalyticsTypes();
    RegisterRatingTypes();
    RegisterPurchasesTypes();
    RegisterGameTypes();
    RegisterFrontendTypes();
}

namespace {

// These are globals, set before any scene loads so that code run by the first scene finds them
// filled.
void ApplyBuildLinks(const Settings& settings) {
    AdConstants::packageName = settings.GetString("crossPromotionPackage");
    StoreLinks::privacyPolicyLink = settings.GetString("privacyPolicyLink");
    StoreLinks::storeLinkPrefix = settings.GetString("storeLinkPrefix");
    StoreLinks::applicationIdentifier = settings.GetString("applicationIdentifier");
}

// The first scene brings the services up; a named scene replaces it before the first frame.
// Empty, or what went wrong.
std::string LoadStartScene(SceneManager& scenes, const std::string& named) {
    // Checked before anything loads, so a mistyped name fails at once and lists the names that
    // would do.
    if (!named.empty() && scenes.BuildIndexOf(named) < 0) {
        std::string known;
        for (const std::string& name : scenes.buildList()) known += (known.empty() ? "" : ", ") + name;
        return "unknown scene '" + named + "' (the scenes are: " + known + ")";
    }
    if (!scenes.buildList().empty() && !scenes.LoadNow(scenes.buildList().front()))
        return "content error: " + scenes.lastError();
    if (!named.empty() && !scenes.LoadNow(named)) return "content error: " + scenes.lastError();
    return "";
}

// The handlers keep references to the engine and the stats, so the driver must not outlive them.
// The autopilot may be null, when none was asked for at the start.
std::unique_ptr<Driver> MakeDriver(Engine& engine, RenderSystem& render, const ServiceSetup::Installed& services,
                                   const RunStats& stats, std::shared_ptr<Autopilot> autopilot) {
    auto made = std::make_unique<Driver>(engine);
    Driver& driver = *made;
    AddAutopilotCommands(driver, engine, stats, std::move(autopilot));
    AddRenderCommands(driver, render.renderer());
    AddSwitchesCommands(driver, services.remoteConfig, services.device);
    AddAdsCommands(driver, engine, services.adMediation, services.alerts);
    AddNativeAdsCommands(driver, services.nativeAds);
    AddNetworkCommands(driver);
    AddAnalyticsCommands(driver, services.analyticsRecord, services.analyticsBackend);
    AddRatingCommands(driver, services.review);
    AddStoreCommands(driver, services.store, services.storeBridge);
    AddShotCommands(driver);
    return made;
}

// A replay's outcome on the terminal; its exit status.
int ReportReplay(const RunReplayer& replayer, bool cut, std::ostream& out) {
    // Status 2 sets a replay that came out differently apart from a run that could not start,
    // which gives 1.
    if (const auto& m = replayer.mismatch()) {
        std::cerr << "replay: mismatch at frame " << m->frame << ": " << m->field << " recorded '" << m->recorded
                  << "', replayed '" << m->replayed << "'\n";
        return 2;
    }
    if (cut && replayer.ended())
        std::cerr << "replay: the record was cut (its run was stopped); replayed up to its last whole line\n";
    out << "replay: " << replayer.frames() << " frames, " << replayer.checksums() << " checksums, ok\n";
    return 0;
}

} // namespace

// Makes the folder, locks it and opens the log, in that order. The status has a meaning only when
// no path is returned: 1 for a failure, or kDataDirInUse when another game holds the lock, which
// lets a caller tell the two apart.
std::optional<std::filesystem::path> GameApp::PrepareDataDir(int& status) {
    status = 1;
    std::filesystem::path dataDir = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        Fail("cannot create the data directory '" + dataDir.string() + "': " + ec.message());
        return std::nullopt;
    }
    std::string refusal;
    bool heldElsewhere = false;
    lock_ = DataDirLock::Take(dataDir, refusal, heldElsewhere);
    if (!lock_) {
        if (heldElsewhere) status = kDataDirInUse;
        Fail(refusal);
        return std::nullopt;
    }
    // Opened only under the lock, so a game that is refused leaves the running game's log alone.
    Debug::OpenFile((dataDir / "wildtrail.log").string());
    return dataDir;
}

GameApp::~GameApp() {
    // The scratch name is set only for a folder made by ReplayDataDir; a folder named by the user
    // is never removed.
    if (scratchDir_.empty()) return;
    // Let go first, since the lock file lies in the folder about to be deleted.
    lock_.reset();
    // Errors go here instead of being thrown, as an exception leaving a destructor would end the
    // process.
    std::error_code ec;
    std::filesystem::remove_all(scratchDir_, ec);
}

// Without --data-dir the replay gets a fresh temporary folder; a named one must be missing or
// empty, because progress already there would make the run differ from its record.
std::optional<std::filesystem::path> GameApp::ReplayDataDir(int& status) {
    status = 1;
    std::error_code ec;
    if (options_.dataDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "wildtrail-replay-XXXXXX").string();
        // mkdtemp writes the real name over the X's in place, so from here on the pattern is the
        // folder's path.
        if (ec || !mkdtemp(pattern.data())) {
            Fail("cannot make a scratch folder for the replay's data");
            return std::nullopt;
        }
        // Set in both places: the option leads PrepareDataDir to the folder, and the scratch name
        // marks it for removal.
        scratchDir_ = options_.dataDir = pattern;
    } else if (std::filesystem::exists(options_.dataDir, ec) && !std::filesystem::is_empty(options_.dataDir, ec)) {
        Fail("a replay starts from the record's own progress: --data-dir must name a new or empty folder");
        return std::nullopt;
    }
    return PrepareDataDir(status);
}

// Each early return gives an exit status. Failures that need no engine are found first, and the
// record file is opened only after the settings, the data directory and the services have proved
// good.
int GameApp::Run() {
    Settings settings;
    try {
        settings = Settings::Load(SettingsFile());
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    const bool recorded = !options_.record.empty() || !options_.replay.empty();
    // Worked out only for a run that is recorded or replayed, since no other run uses it.
    const std::string contentHash = recorded ? RunRecord::ContentHash(AssetsDir()) : "";
    const std::string settingsHash = RunRecord::SettingsHash(settings.values());
    std::optional<RecordSetup::Loaded> replay;
    if (!options_.replay.empty()) {
        std::string error;
        replay = RecordSetup::Load(options_.replay, contentHash, settingsHash, error);
        if (!replay) return Fail("cannot replay: " + error);
        // Must come before the data directory, the engine and the autopilot are set up, as they
        // read these options. The seed is set here too and reaches the random stream through the
        // header below.
        RecordSetup::ApplyOptions(replay->header.options, options_.replayWindow, options_);
        options_.seed = replay->header.seed;
    }
    int status = 0;
    std::optional<std::filesystem::path> dataDir = replay ? ReplayDataDir(status) : PrepareDataDir(status);
    if (!dataDir) return status;
    // Asked only now, because the data directory must be known, and still before the record is
    // opened, so that recording cannot overwrite the game's own progress.
    if (!options_.record.empty() && DataFiles::IsKept(options_.record, *dataDir))
        return Fail("'" + options_.record.string() +
                    "' is a file the game keeps in its data directory; a record goes elsewhere");
    const std::filesystem::path storeAccount = *dataDir / "store.json";
    // Written before the file is read back below and before the services are installed, so both
    // see the recorded account.
    if (replay && replay->header.storeAccount)
        std::ofstream(storeAccount, std::ios::binary) << *replay->header.storeAccount;
    RunRecord::Header header;
    // A drawn seed goes into the header like a given one, so a run started without --seed can be
    // replayed too.
    header.seed = options_.seed ? *options_.seed : std::random_device{}();
    header.contentHash = contentHash;
    header.settingsHash = settingsHash;
    header.options = RecordSetup::OptionsJson(options_);
    // Without the file the header's account stays unset, and a replay then writes none either.
    if (std::ifstream in{storeAccount, std::ios::binary})
        header.storeAccount = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // Seeded before services and scenes are set up, so that a recording and its replay draw from
    // the start of the same stream.
    Random::InitState(header.seed);
    ServiceSetup::Installed services;
    try {
        services = ServiceSetup::Install(settings.values(),
                                         [settings](std::string_view key) { return settings.GetString(key); });
    } catch (const std::invalid_argument& e) {
        return Fail(e.what());
    }
    ApplyBuildLinks(settings);
    RegisterAllTypes();
    NativeAdArt::Paint();

    Engine engine({*dataDir, AssetsDir(), kFrameTime, options_.headless});
    engine.application().SetScreenSize(options_.width, options_.height);
    std::shared_ptr<RunRecorder> recorder;
    std::shared_ptr<RunReplayer> replayer;
    // Replayer and recorder exclude each other and take the same place in the order of systems,
    // ahead of sound, stats and autopilot.
    if (replay) {
        RecordSetup::RestorePreferences(replay->header.preferences, engine.prefs());
        replayer = std::make_shared<RunReplayer>(std::move(replay->lines));
        engine.AddSystem(replayer);
    } else if (!options_.record.empty()) {
        // Taken before the record is opened, because the header is handed over there. It holds the
        // preferences as they stand before the first frame, which is what a replay restores.
        header.preferences = RecordSetup::PreferencesJson(engine.prefs());
        std::string error;
        recorder = RunRecorder::Open(options_.record, header, error);
        if (!recorder) return Fail(error);
        engine.AddSystem(recorder);
    }
    // The cast gives both arms of the choice their common base type; in a plain run the journal is
    // null.
    RunJournal::Scope journal(replayer ? static_cast<RunJournal*>(replayer.get()) : recorder.get());
    // A window drawn every frame, or headless an offscreen renderer that draws only when asked:
    // a driver session's screenshots keep the GL driver loaded for the next one, a headless
    // run's few photos are drawn in child processes so that the driver never stays resident.
    RenderSystem& render =
        RenderSystem::Install(engine, !options_.headless                        ? Renderer::Mode::Window
                                      : options_.driver || options_.replayUntil ? Renderer::Mode::Offscreen
                                                                                : Renderer::Mode::OffscreenChild);
    // The engine collects destroyed objects by itself until a memory manager takes over.
    GarbageCollector::Current();
    engine.AddSystem(std::make_shared<SoundSystem>(!options_.headless));
    auto stats = std::make_shared<RunStats>();
    engine.AddSystem(stats);
    // Headless too: screenshots and the layout check see the HUD as a player does.
    engine.AddSystem(std::make_shared<DrivingControlsLink>());
    std::shared_ptr<Autopilot> autopilot;
    if (options_.autoplay) {
        // Null unless --as-player was given, in which case the autopilot follows the route.
        auto player =
            options_.asPlayer ? std::make_unique<PlayerBot>(engine.input(), render.renderer().keyboard()) : nullptr;
        autopilot = std::make_shared<Autopilot>(*Autopilot::ParseLevels(options_.levels), *stats, options_.stories,
                                                Autopilot::WhenDone::Quit, std::move(player));
        engine.AddSystem(autopilot);
        // Begins before the start scene is loaded, and so before the first frame.
        autopilot->Begin();
    }
    // Every run, the autopilot's too, starts at the splash (build index 0).
    if (std::string error = LoadStartScene(engine.scenes(), options_.scene); !error.empty()) return Fail(error);

    // Started after loading, so the wall time in the summary covers play and not start-up.
    const auto wallStart = std::chrono::steady_clock::now();
    FrameLogicTimes frameTimes;
    // In driver mode standard output is the protocol: the summary goes to standard error.
    std::ostream& summary = options_.driver || options_.replayUntil ? std::cerr : std::cout;
    int replayStatus = 0;
    // Buffered streams of their own, which tell the driver when more input is ready; nothing
    // else reads standard input or writes standard output in driver mode.
    if (options_.driver || options_.replayUntil) std::ios::sync_with_stdio(false);
    if (replayer) {
        // Made for each replay, not only with --replay-until, since the command lines in the
        // record are handed to it.
        std::unique_ptr<Driver> driver = MakeDriver(engine, render, services, *stats, autopilot);
        replayer->Play(
            engine, [&driver](const std::string& line) { driver->Handle(line); }, options_.replayUntil,
            options_.replayWindow, [] { return gStop != 0; });
        // Taken out before the report and the session that may follow, so that commands typed
        // there are not held against the record.
        RunJournal::Install(nullptr);
        replayStatus = ReportReplay(*replayer, replay->cut, summary);
        // The state at that frame, or at the first mismatch, stays open to inspect.
        if (options_.replayUntil) driver->Run(std::cin, std::cout);
    } else if (options_.driver) {
        MakeDriver(engine, render, services, *stats, autopilot)->Run(std::cin, std::cout);
    } else {
        RunLoop(engine, options_.headless, frameTimes);
    }
    if (recorder) {
        // Uninstalled before the file is closed, so that nothing is journalled into a closed
        // record. A failed close is reported but leaves the exit status as it is.
        RunJournal::Install(nullptr);
        if (std::string error; !recorder->Close(error)) std::cerr << "wildtrail: " << error << "\n";
    }

    // Printed for failed and interrupted runs as well, since the status is decided only
    // afterwards.
    stats->Print(summary, std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count());
    summary << "events_sent: " << services.analyticsRecord->count() << "\n";
    frameTimes.Print(summary);
    summary << std::fixed << std::setprecision(1) << "peak_rss_mb: " << ProcessMemory::PeakResidentMb() << "\n";
    // The replay's verdict comes first, so a recorded autopilot run that was cut short still
    // counts as a good replay when its frames match.
    if (replayer) return replayStatus;
    if (autopilot && !autopilot->failure().empty()) return Fail(autopilot->failure());
    // Reached after Ctrl-C in an autoplay run, for example: there is no failure text, yet the
    // levels were not played, so the status must not be 0.
    if (autopilot && !autopilot->done()) return Fail("autopilot: the run was stopped before its levels were played");
    return 0;
}

} // namespace wt
