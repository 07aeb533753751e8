// Compares the pixels of PNG pictures, not their bytes: two files, or the PNG files of the
// same name in two folders. Prints one line per picture and exits 1 if any differ.
//   same_pixels BEFORE AFTER
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "render/Png.h"

namespace fs = std::filesystem;

namespace {

bool Same(const fs::path& a, const fs::path& b) {
    std::string error;
    const auto left = wt::Png::Read(a, &error);
    const auto right = left ? wt::Png::Read(b, &error) : std::nullopt;
    if (!left || !right) {
        std::printf("%s: unreadable: %s\n", b.filename().c_str(), error.c_str());
        return false;
    }
    const bool same = left->width == right->width && left->height == right->height && left->pixels == right->pixels;
    std::printf("%s: %dx%d %s\n", b.filename().c_str(), right->width, right->height,
                same ? "same pixels" : "DIFFERENT pixels");
    return same;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: same_pixels BEFORE AFTER (two PNG files or two folders)\n");
        return 2;
    }
    const fs::path before = argv[1], after = argv[2];
    if (!fs::is_directory(before)) return Same(before, after) ? 0 : 1;
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(before))
        if (entry.path().extension() == ".png") names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    int differ = 0;
    for (const fs::path& name : names) differ += Same(before / name, after / name) ? 0 : 1;
    std::printf("%zu pictures, %d different\n", names.size(), differ);
    return differ == 0 && !names.empty() ? 0 : 1;
}
