/*
 * Holds the committed assets to what the content tools make now, and tries the difference report
 * on two small trees written by hand. The fixture joins report lines into one string, so a failed
 * comparison with "" prints the whole list of files at fault.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "GeneratedContent.h"
#include "TestWorld.h"

namespace wt {
namespace {
namespace fs = std::filesystem;

class GeneratedContentTest : public TestWorld {
protected:
    static void Write(const fs::path& file, const std::string& text) {
        // An ofstream does not create missing folders, and the trees below use nested paths.
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    static std::string Lines(const std::vector<std::string>& lines) {
        std::string out;
        for (const std::string& l : lines) out += l + "\n";
        return out;
    }
};

TEST_F(GeneratedContentTest, TheContentToolsRemakeTheCommittedAssetsByteForByte) {
    const fs::path scratch = dataDir() / "generated";
    // A failed run ends the test here, since comparing a half-made tree would bury the tool's own
    // message.
    ASSERT_EQ(GeneratedContent::Generate(WT_SOURCE_ASSETS, scratch), "");
    EXPECT_EQ(Lines(GeneratedContent::Differences(scratch / "assets", WT_SOURCE_ASSETS)), "");
}

TEST_F(GeneratedContentTest, AHandEditAStrayFileAndAMissingFileAreEachNamed) {
    const fs::path made = dataDir() / "made", kept = dataDir() / "kept";
    // These two files are equal in both trees and so must not show up in the report.
    for (const fs::path& root : {made, kept}) {
        Write(root / "Scenes/Menu.json", "{}\n");
        Write(root / "settings.default.json", "{}\n");
    }
    Write(made / "Levels/Level_0.json", "{\"name\": \"Level_0\"}\n");
    Write(kept / "Levels/Level_0.json", "{\"name\": \"Level_0 edited by hand\"}\n");
    Write(made / "Jeep/Jeep_0.json", "{}\n");
    Write(kept / "Old.json", "{}\n");
    EXPECT_EQ(Lines(GeneratedContent::Differences(made, kept)),
              "Old.json: committed, but no tool makes it\n"
              "Jeep/Jeep_0.json: the tools make it, but it is not committed\n"
              "Levels/Level_0.json: differs from what the tools make; rerun them and commit the result\n");
}

} // namespace
} // namespace wt
