/*
 * Checks the driver's screenshot command from request to file: a JSON line goes into Handle, and a
 * JSON line comes back with either the picture's size or an error. The accepted picture is read
 * back from disk and compared with the test scene. Refused requests must leave the data
 * directory's own files as they were.
 */
#include <gtest/gtest.h>

#include "RenderScene.h"
#include "driver/Driver.h"
#include "render/Png.h"
#include "render/RenderCommands.h"

namespace wt {
namespace {

class RenderCommandsTest : public RenderScene {};

TEST_F(RenderCommandsTest, ScreenshotWritesThePngOrAnswersWhyNot) {
    LoadScene();
    Renderer& renderer = RenderSystem::Install(engine(), Renderer::Mode::Offscreen).renderer();
    Driver driver(engine());
    AddRenderCommands(driver, renderer);
    // This name lies in the same directory as the refused ones below, so what is refused there is
    // the particular name, not the directory.
    const std::string file = (dataDir() / "shot.png").string();
    const auto ok = nlohmann::json::parse(driver.Handle(nlohmann::json{{"cmd", "screenshot"}, {"file", file}}.dump()));
    ASSERT_TRUE(ok["ok"]) << ok;
    EXPECT_EQ(ok["width"], 1280);
    EXPECT_EQ(ok["height"], 720);
    const auto png = Png::Read(file);
    ASSERT_TRUE(png);
    ExpectTestScene(*png);

    // Covers a missing, empty or non-text file name, targets that cannot be written, and names the
    // game uses itself. The path through "none" names a directory that does not exist, so it must
    // be resolved as text to be recognised as store.json.
    const std::string refused[] = {
        R"({"cmd": "screenshot"})",
        R"({"cmd": "screenshot", "file": ""})",
        R"({"cmd": "screenshot", "file": 5})",
        nlohmann::json{{"cmd", "screenshot"}, {"file", (dataDir() / "missing" / "x.png").string()}}.dump(),
        nlohmann::json{{"cmd", "screenshot"}, {"file", dataDir().string()}}.dump(),
        // The files the game keeps, however they are named.
        nlohmann::json{{"cmd", "screenshot"}, {"file", (dataDir() / "prefs.db").string()}}.dump(),
        nlohmann::json{{"cmd", "screenshot"}, {"file", (dataDir() / "prefs.db-wal").string()}}.dump(),
        nlohmann::json{{"cmd", "screenshot"}, {"file", (dataDir() / "none" / ".." / "store.json").string()}}.dump(),
        nlohmann::json{{"cmd", "screenshot"}, {"file", (dataDir() / "Screenshot_1.png").string()}}.dump(),
        nlohmann::json{{"cmd", "screenshot"}, {"file", (dataDir() / "wildtrail.log.1").string()}}.dump(),
        nlohmann::json{{"cmd", "screenshot"}, {"file", (dataDir() / "link.png").string()}}.dump(),
    };
    // Must exist before the loop runs: its harmless name leads to prefs.db, so judging by the name
    // alone would let the write through.
    std::filesystem::create_symlink(dataDir() / "prefs.db", dataDir() / "link.png");
    // Taken after the accepted screenshot, so a change in size can come only from the refused
    // ones. It throws if prefs.db does not exist yet.
    const auto storeBefore = std::filesystem::file_size(dataDir() / "prefs.db");
    for (const std::string& line : refused) {
        const auto answer = nlohmann::json::parse(driver.Handle(line));
        EXPECT_FALSE(answer["ok"]) << line;
        EXPECT_TRUE(answer.contains("error")) << line;
    }
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "missing"));
    EXPECT_EQ(std::filesystem::file_size(dataDir() / "prefs.db"), storeBefore);
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "Screenshot_1.png"));
}

} // namespace
} // namespace wt
