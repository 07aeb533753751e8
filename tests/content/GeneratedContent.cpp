/*
 * Reruns the Python content tools inside a scratch copy of the asset folder and compares the JSON
 * files found there with those of a committed tree. Generate has to succeed first: it fills
 * `scratch`/assets, and the caller then passes that folder to Differences as the generated side.
 * Both answer in text, where an empty string or an empty list means nothing is wrong.
 */
#include "GeneratedContent.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

namespace wt {
namespace fs = std::filesystem;
namespace {

// Paths are kept relative to `root` with forward slashes, so the sets of two different trees can
// be compared directly. A missing root counts as an empty tree.
std::set<std::string> JsonFiles(const fs::path& root) {
    std::set<std::string> out;
    if (!fs::exists(root)) return out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.path().extension() == ".json") out.insert(fs::relative(e.path(), root).generic_string());
    return out;
}

std::string Read(const fs::path& file) {
    // Binary mode leaves line endings untranslated, so the comparison in Differences is byte for
    // byte.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

const std::vector<std::string>& GeneratedContent::Inputs() {
    // The splash scene and the build list are partly hand-written: the tools edit them in place.
    static const std::vector<std::string> inputs{"settings.default.json", "AdsSettings.json", "Scenes/Splash.json",
                                                 "Scenes.json"};
    return inputs;
}

std::string GeneratedContent::Generate(const fs::path& assets, const fs::path& scratch) {
    const fs::path out = scratch / "assets";
    fs::create_directories(out);
    fs::copy(assets / "tools", out / "tools", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const std::string& input : Inputs()) {
        // copy_file does not create folders, and Scenes/Splash.json needs its Scenes folder first.
        fs::create_directories((out / input).parent_path());
        fs::copy_file(assets / input, out / input, fs::copy_options::overwrite_existing);
    }
    // The front end reads the gameplay content, so the order matters.
    for (const char* tool : {"make_content.py", "make_frontend.py"}) {
        // Each run truncates the log, so after a failure it holds the output of the failing tool
        // alone. The quotes keep paths with spaces whole in the shell.
        const std::string command =
            "python3 '" + (out / "tools" / tool).string() + "' > '" + (scratch / "tools.log").string() + "' 2>&1";
        if (std::system(command.c_str()) != 0) return std::string(tool) + " failed: " + Read(scratch / "tools.log");
    }
    return "";
}

std::vector<std::string> GeneratedContent::Differences(const fs::path& generated, const fs::path& committed) {
    const std::set<std::string> made = JsonFiles(generated), kept = JsonFiles(committed);
    std::vector<std::string> out;
    // Files found only in the committed tree come first, then the generated ones; the sets make
    // each group sorted by path.
    for (const std::string& f : kept)
        if (!made.count(f)) out.push_back(f + ": committed, but no tool makes it");
    for (const std::string& f : made) {
        if (!kept.count(f))
            out.push_back(f + ": the tools make it, but it is not committed");
        else if (Read(generated / f) != Read(committed / f))
            out.push_back(f + ": differs from what the tools make; rerun them and commit the result");
    }
    return out;
}

} // namespace wt
