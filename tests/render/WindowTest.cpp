/*
 * Runs the renderer in a real window and feeds it synthetic SDL events, then checks the picture,
 * the input state and the journal. The display has to be ready before the renderer is installed,
 * and tests are skipped where no display or no suitable window can be had. Pushed events wait in
 * SDL's queue until a Step takes them up, so each test pushes, steps and only then looks. Parsing
 * of the journal's input lines is checked on its own at the end, without a window.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <link.h>
#include <sys/mman.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>
#include <utility>

#include "RenderScene.h"
#include "render/DrivingControls.h"
#include "render/InputEvent.h"
#include "driver/Driver.h"
#include "engine/Button.h"
#include "engine/Input.h"
#include "engine/RunJournal.h"
#include "engine/Text.h"
#include "render/Png.h"
#include "render/DriverPages.h"
#include "render/RenderCommands.h"
#include "render/Window.h"

extern char** environ;

namespace wt {
namespace {

// A virtual X display for the window when the test has none of its own. Xvfb picks
// a free display number itself and tells it through a pipe, so tests run side by side.
class VirtualDisplay {
public:
    VirtualDisplay() {
        // An existing display is used as it is; pid_ stays 0, so Stop leaves it alone.
        if (const char* d = std::getenv("DISPLAY"); d && *d) {
            ready_ = true;
            return;
        }
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child needs only the writing end, which it inherits under the same number that is
        // passed to -displayfd.
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const std::string fd = std::to_string(fds[1]);
        char* argv[] = {
            const_cast<char*>("Xvfb"),      const_cast<char*>("-displayfd"), const_cast<char*>(fd.c_str()),
            const_cast<char*>("-screen"),   const_cast<char*>("0"),          const_cast<char*>("1600x1600x24"),
            const_cast<char*>("-nolisten"), const_cast<char*>("tcp"),        nullptr};
        const bool started = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv, environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        // The parent has to drop its copy of the writing end. While it stayed open, the read below
        // would never see end of file and would hang if Xvfb exited without giving a number.
        close(fds[1]);
        if (!started) pid_ = 0; // no Xvfb installed
        std::string number;
        char c = 0;
        while (started && read(fds[0], &c, 1) == 1 && c != '\n') number.push_back(c);
        close(fds[0]);
        // No digits means that the server did not start or ended early; ready_ stays false and the
        // tests are skipped.
        if (number.empty()) {
            Stop();
            return;
        }
        // A reply of "99" becomes ":99". It must be set before SDL opens its window, which is why
        // SetUp asks for the display first.
        setenv("DISPLAY", (":" + number).c_str(), 1);
        ready_ = true;
    }
    ~VirtualDisplay() { Stop(); }
    bool ready() const { return ready_; }

private:
    void Stop() {
        // The guard matters because kill with pid 0 would signal the test's own process group.
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        // Collects the ended child so that it does not stay behind as a zombie.
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    pid_t pid_ = 0;
    bool ready_ = false;
};

class WindowTest : public RenderScene {
protected:
    // One server for the whole run: it must outlive every window the tests open.
    static VirtualDisplay& display() {
        static VirtualDisplay d;
        return d;
    }

    void SetUp() override {
        if (!display().ready()) GTEST_SKIP() << "no X display and no Xvfb to start";
        // The pointer is borrowed from the installed RenderSystem; the fixture does not delete it.
        renderer = &RenderSystem::Install(engine(), Renderer::Mode::Window).renderer();
        if (!renderer->hasWindow()) GTEST_SKIP() << "the display gives no OpenGL 3.3 window";
    }

    // SDL copies the event into its queue, so a local is enough and a test may change and push the
    // same variable again.
    void Push(SDL_Event e) { SDL_PushEvent(&e); }
    void PushWindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = renderer->window()->id();
        e.window.event = what;
        Push(e);
    }
    // Coordinates are the window's, counted from the top left.
    void PushButton(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = renderer->window()->id();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }

    Renderer* renderer = nullptr;
};

TEST_F(WindowTest, WindowShowsTheTestSceneAndItsScreenshotMatches) {
    LoadScene();
    Step(3);
    EXPECT_EQ(Application::screenWidth(), 1280);
    EXPECT_EQ(Application::screenHeight(), 720);
    // The same checks run twice, on the photo from the renderer and on the file the driver command
    // writes, so the command cannot show another picture unnoticed.
    ExpectTestScene(renderer->ScreenPhoto());

    // The driver's screenshot in a window is the window itself.
    Driver driver(engine());
    AddRenderCommands(driver, *renderer);
    const std::string file = (dataDir() / "window.png").string();
    const auto answer =
        nlohmann::json::parse(driver.Handle(nlohmann::json{{"cmd", "screenshot"}, {"file", file}}.dump()));
    ASSERT_TRUE(answer["ok"]) << answer;
    const auto png = Png::Read(file);
    ASSERT_TRUE(png);
    ExpectTestScene(*png);
}

TEST_F(WindowTest, TheDriversCodePagesAreGivenBackAndTheWindowDrawsTheSameAfter) {
    LoadScene();
    Step(3); // the first frames compile the shaders: the driver's code is resident again
    const RgbImage before = renderer->ScreenPhoto();
    ExpectTestScene(before);

    DriverPages& pages = renderer->window()->driverPages();
    ASSERT_FALSE(pages.objects().empty()) << "the libraries the window's GL driver loaded";
    // Measured after drawing and before Release, so the drop of at least 1u << 20 bytes, one
    // megabyte, is due to the release. The exact pixel comparison after it shows that the dropped
    // pages are read in again when drawing needs them.
    const std::size_t resident = DriverPages::FileResidentBytes();
    EXPECT_GT(pages.Release(), 0u);
    EXPECT_LT(DriverPages::FileResidentBytes() + (1u << 20), resident) << "at least a megabyte given back";

    Step(3);
    const RgbImage after = renderer->ScreenPhoto();
    EXPECT_EQ(after.pixels, before.pixels);

    // A page the process wrote into, as a debugger's breakpoint does, is its own copy and stays:
    // here an unused byte of a driver library's ELF header.
    struct Found {
        const std::set<std::string>* objects;
        unsigned char* header = nullptr;
    } found{&pages.objects()};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto& f = *static_cast<Found*>(data);
            // Only the first match is kept. Returning 0 lets the walk go on, so later libraries
            // have to be passed over here.
            if (!f.header && info->dlpi_name && f.objects->contains(info->dlpi_name))
                f.header = reinterpret_cast<unsigned char*>(info->dlpi_addr);
            return 0;
        },
        &found);
    ASSERT_NE(found.header, nullptr);
    // dlpi_addr is the offset at which the library was loaded, and it is the address of the ELF
    // header only when the file's first segment starts at address 0. The magic bytes prove that
    // before anything is written.
    ASSERT_EQ(std::memcmp(found.header, ELFMAG, SELFMAG), 0);
    // Makes the header's page writable for one store and then read-only again. Index EI_NIDENT - 1
    // is 15, the last byte of the identification block, which is padding. The write gives the
    // process a private copy of the page; if Release dropped that, the byte would be read from the
    // file again and 0x5a would be lost.
    auto poke = [&found](unsigned char value) {
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        ASSERT_EQ(mprotect(found.header, page, PROT_READ | PROT_WRITE), 0);
        found.header[EI_NIDENT - 1] = value;
        ASSERT_EQ(mprotect(found.header, page, PROT_READ), 0);
    };
    poke(0x5a);
    pages.Release();
    EXPECT_EQ(found.header[EI_NIDENT - 1], 0x5a);
    // Puts the padding byte back to zero.
    poke(0);
}

TEST_F(WindowTest, WindowEventsBecomeInputPauseQuitAndScreenSize) {
    LoadScene();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Step();
    EXPECT_TRUE(Application::isPaused());
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Step();
    EXPECT_FALSE(Application::isPaused());

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_p;
    Push(key);
    // The first step takes the event from the queue, and the key reads as held in the next.
    Step();
    Step();
    EXPECT_TRUE(Input::GetKey("P"));
    key.type = SDL_KEYUP;
    Push(key);
    key.key.keysym.sym = SDLK_UP;
    key.type = SDL_KEYDOWN;
    Push(key);
    Step();
    Step();
    EXPECT_FALSE(Input::GetKey("P"));
    EXPECT_EQ(Input::GetAxis("Vertical"), 1) << "the up arrow drives";

    // A click on the button (window coordinates count from the top).
    PushButton(SDL_MOUSEBUTTONDOWN, 1280 - 140, 720 - 80);
    PushButton(SDL_MOUSEBUTTONUP, 1280 - 140, 720 - 80);
    Step();
    EXPECT_EQ(Find("Canvas/Status").GetComponent<Text>()->text, "clicked");

    // Portrait: the layout follows the new size.
    SDL_SetWindowSize(SDL_GetWindowFromID(renderer->window()->id()), 540, 960);
    // A window system may apply a resize late, so frames are stepped until the new width arrives,
    // with 200 waits of 10 ms, about two seconds, as the limit.
    for (int i = 0; i < 200 && Application::screenWidth() != 540; ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(Application::screenWidth(), 540);
    ASSERT_EQ(Application::screenHeight(), 960);
    const RgbImage portrait = renderer->ScreenPhoto();
    EXPECT_EQ(portrait.width, 540);
    EXPECT_EQ(portrait.height, 960);
    // The button keeps its distance from the lower right corner: its centre is now at x = 400, 80
    // pixels above the bottom edge.
    EXPECT_EQ(portrait.At(540 - 140, 960 - 80), (std::array<std::uint8_t, 3>{255, 217, 0})) << "the button, moved";

    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    Step();
    EXPECT_TRUE(engine().application().quitRequested());
}

TEST_F(WindowTest, AGameControllerDrivesAndPressesTheGamesKeys) {
    LoadScene();
    auto Frames = [this] { Step(), Step(); }; // keys pressed in a frame read from the next
    auto axis = [this](Uint8 which, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = which;
        e.caxis.value = value;
        Push(e);
    };
    auto button = [this](Uint8 which, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = which;
        Push(e);
    };
    // Axes and buttons keep their last state until another event changes them. The trigger, A and
    // B set here are still held in the later steps, which the checks on both triggers and on the
    // loss of focus rely on.
    axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    axis(SDL_CONTROLLER_AXIS_LEFTX, -32767);
    button(SDL_CONTROLLER_BUTTON_A, true);
    button(SDL_CONTROLLER_BUTTON_B, true);
    Frames();
    EXPECT_TRUE(Input::GetKey("Return")) << "A starts the engine and confirms";
    EXPECT_EQ(Input::GetAxis("Vertical"), 1) << "the right trigger is the gas";
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1) << "the left stick steers";
    EXPECT_EQ(Input::GetAxis("Brake"), 1) << "B brakes";
    // 3000 of 32767 is about 0.09 of the stick's travel.
    axis(SDL_CONTROLLER_AXIS_LEFTX, 3000); // inside the dead zone
    axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    button(SDL_CONTROLLER_BUTTON_START, true);
    Frames();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0) << "both triggers cancel out";
    EXPECT_TRUE(Input::GetKey("Escape")) << "Start pauses";

    DrivingControls::SetMode(1);
    axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    Frames();
    EXPECT_EQ(Input::GetAxis("Tilt"), 1) << "in tilt mode the stick tilts";
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    // No release was pushed for A, B or the stick, so losing the focus alone has to bring them
    // back to rest.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frames();
    EXPECT_FALSE(Input::GetKey("Return")) << "buttons held when the focus goes are let go";
    EXPECT_EQ(Input::GetAxis("Brake"), 0);
    EXPECT_EQ(Input::GetAxis("Tilt"), 0);
}

// Keeps the window's input lines, or hands recorded ones back as a replay does.
class InputJournal : public RunJournal {
public:
    std::vector<std::string> seen, replay;
    bool replaying = false;

protected:
    void OnFrame(double) override {}
    void OnCommand(std::string_view) override {}
    void OnAnswer(std::string_view, std::string_view) override {}
    std::string OnGiven(std::string_view, std::string value) override { return value; }
    // The view is copied into a string, since it need not outlive the call.
    void OnInput(std::string_view event) override { seen.emplace_back(event); }
    bool replaysInput() const override { return replaying; }
    // Empties the list while handing it over, so the recorded lines enter one frame and are not
    // repeated in the next.
    std::vector<std::string> TakeRecordedInput() override { return std::exchange(replay, {}); }
};

TEST_F(WindowTest, TheWindowsInputIsJournaledAndAReplayPutsTheRecordInItsPlace) {
    LoadScene();
    InputJournal journal;
    // The journal is a local installed by pointer, so it has to be taken out again before this
    // test returns.
    RunJournal::Install(&journal);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_LSHIFT;
    Push(key);
    PushButton(SDL_MOUSEBUTTONDOWN, 1280 - 140, 720 - 80);
    PushButton(SDL_MOUSEBUTTONUP, 1280 - 140, 720 - 80);
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    axis.caxis.value = 16000;
    Push(axis);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Step();
    const std::vector<std::string> recorded = journal.seen;
    // The journal holds UI coordinates: the click at row 640 from the top is written as y = 80.
    // The pointer id of the mouse is -1.
    EXPECT_EQ(recorded, (std::vector<std::string>{"key down Left Shift", "press -1 1140 80", "release -1 1140 80",
                                                  "axis 5 16000", "focus lost"}));
    EXPECT_EQ(Find("Canvas/Status").GetComponent<Text>()->text, "clicked");

    // Replaying, the window's own events go unheard and the recorded ones come in instead.
    Find("Canvas/Status").GetComponent<Text>()->text = "";
    journal.replaying = true;
    // The first half left the game paused by "focus lost", so "focus gained" must come through the
    // replay for the pause to end.
    journal.replay = {"focus gained", "key down P", "press -1 1140 80", "release -1 1140 80"};
    // A live key pressed during the replay; it must neither reach Input nor be added to seen.
    key.key.keysym.sym = SDLK_UP;
    Push(key);
    Step();
    Step();
    RunJournal::Install(nullptr);
    EXPECT_FALSE(Application::isPaused());
    EXPECT_TRUE(Input::GetKey("P"));
    EXPECT_FALSE(Input::GetKey("Up"));
    EXPECT_EQ(Find("Canvas/Status").GetComponent<Text>()->text, "clicked");
    EXPECT_EQ(journal.seen.size(), recorded.size()) << "nothing of the window's was journaled while replaying";
}

// Each form is tried with a word missing, a word too many or a value out of range. Key names may
// contain spaces, coordinates may be fractions or negative, but axis values must be whole numbers
// that fit 16 bits, so 40000 is refused.
TEST(InputEventTest, OnlyWellFormedLinesAreEvents) {
    struct Case {
        const char* line;
        bool valid;
    } cases[] = {
        {"key down Left Shift", true},
        {"key up P", true},
        {"key sideways P", false},
        {"key down", false},
        {"press -1 10.5 20", true},
        {"press 7 1e3 -4", true},
        {"press x 1 2", false},
        {"move -1 1", false},
        {"mouse 1 2 1280", true},
        {"mouse 1 2", false},
        {"focus lost", true},
        {"focus maybe", false},
        {"size 540 960", true},
        {"size 0 960", false},
        {"size 5 5 5", false},
        {"quit", true},
        {"quit now", false},
        {"axis 5 -32768", true},
        {"axis 5 40000", false},
        {"button 0 down", true},
        {"axis 5 1.5", false},
        {"button 0 held", false},
        {"pad removed", true},
        {"", false},
        {"explode", false},
    };
    for (const Case& c : cases) EXPECT_EQ(InputEvent::Valid(c.line), c.valid) << c.line;
}

} // namespace
} // namespace wt
