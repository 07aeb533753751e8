#pragma once

#include <cstddef>
#include <set>
#include <string>

namespace wt {

// The read-only pages (code and constants) of the GL driver's own shared objects. Loading
// Mesa's software renderer and compiling its shaders runs through LLVM, over 100 MB of code:
// each first touch maps a whole window of pages around it, and they all stay counted in the
// resident set although a frame touches almost none of them. Those pages were never written,
// so unmapping them loses nothing: a later touch maps them back from the page cache.
class DriverPages {
public:
    // The shared objects the process has loaded now, by file name.
    static std::set<std::string> LoadedObjects();
    // This process's resident pages that files (and shared memory) back.
    static std::size_t FileResidentBytes();

    // The driver's objects are those loaded since `before`, while they stay loaded.
    void Adopt(const std::set<std::string>& before);
    const std::set<std::string>& objects() const { return objects_; }
    // Unmaps the pages of the driver's read-only segments from this process, but for a segment
    // holding a page the process wrote into; returns the bytes of the segments released.
    std::size_t Release();
    // Called after each frame: every kFramesPerCheck frames, releases again once the file-backed
    // resident set has grown by kRegrowthBytes since the last release (a shader compile maps
    // LLVM's code back in). The code a frame itself runs comes back at once and must stay under
    // that, or each release would be undone by the next frame (llvmpipe's is about 7 MB); the
    // checks between releases bound what a driver with more of it costs.
    void AfterFrame();

    static constexpr std::size_t kRegrowthBytes = 12u << 20;
    static constexpr int kFramesPerCheck = 10;
    static constexpr int kChecksBetweenReleases = 3;

private:
    std::set<std::string> objects_;
    std::size_t released_ = 0; // file-backed resident bytes right after the last release
    int frames_ = 0;
    int checksSinceRelease_ = 0;
};

} // namespace wt
