/*
 * Drops a driver's read-only file pages from the resident set and repeats this when they build up
 * again. The caller takes LoadedObjects before the driver loads and hands it to Adopt afterwards,
 * which keeps the names that are new. Release walks the loaded objects and unmaps their eligible
 * segments, then records the resident size as a baseline. AfterFrame compares later readings with
 * that baseline to decide on another Release.
 */
#include "DriverPages.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

namespace wt {
namespace {

std::uintptr_t PageSize() {
    static const auto size = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

using Span = std::pair<std::uintptr_t, std::uintptr_t>;

// Whether a page of the span is this process's own copy (text relocations, a debugger's
// breakpoints), which unmapping would lose: present but not the file's, or swapped out.
// Unreadable counts as yes.
bool HasOwnPages(int pagemap, Span span) {
    constexpr std::uint64_t kPresent = 1ull << 63, kSwapped = 1ull << 62, kFilePage = 1ull << 61;
    const std::uintptr_t page = PageSize();
    std::vector<std::uint64_t> entries(4096);
    for (std::uintptr_t at = span.first; at < span.second;) {
        const std::size_t pages = std::min<std::size_t>(entries.size(), (span.second - at) / page);
        const std::size_t bytes = pages * sizeof entries[0];
        // The pagemap file holds one 64-bit entry per virtual page, so with 4096-byte pages
        // address 0x10000 is page 16, at offset 128.
        const auto offset = static_cast<off_t>(at / page * sizeof entries[0]);
        if (::pread(pagemap, entries.data(), bytes, offset) != static_cast<ssize_t>(bytes)) return true;
        for (std::size_t i = 0; i < pages; ++i)
            if ((entries[i] & kSwapped) || ((entries[i] & kPresent) && !(entries[i] & kFilePage))) return true;
        at += pages * page;
    }
    return false;
}

struct Releasing {
    const std::set<std::string>* objects;
    int pagemap;
    std::size_t bytes = 0;
};

// Runs under the dynamic loader's lock, so no object can be unmapped while its segments are
// released.
int ReleaseObject(dl_phdr_info* info, std::size_t, void* data) {
    auto& releasing = *static_cast<Releasing*>(data);
    // Returning 0 continues the walk; any other value would end dl_iterate_phdr before the
    // remaining objects are seen.
    if (!info->dlpi_name || !releasing.objects->contains(info->dlpi_name)) return 0;
    const std::uintptr_t page = PageSize();
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W)) continue;
        // Whole pages of this segment's file contents only: an edge page may belong to a neighbour.
        const Span span{(info->dlpi_addr + segment.p_vaddr + page - 1) / page * page,
                        (info->dlpi_addr + segment.p_vaddr + segment.p_filesz) / page * page};
        // Rounding inwards can leave nothing: with 4096-byte pages, contents from 0x1100 to 0x1f00
        // give start 0x2000 and end 0x1000.
        if (span.second <= span.first || HasOwnPages(releasing.pagemap, span)) continue;
        // The address range stays mapped, so a later touch reloads the page from its file. A
        // privately changed page would come back with the file's contents instead, hence the
        // HasOwnPages test first.
        if (::madvise(reinterpret_cast<void*>(span.first), span.second - span.first, MADV_DONTNEED) == 0)
            releasing.bytes += span.second - span.first;
    }
    return 0;
}

int AddName(dl_phdr_info* info, std::size_t, void* data) {
    // The main program is normally listed with an empty name, so it is left out.
    if (info->dlpi_name && *info->dlpi_name) static_cast<std::set<std::string>*>(data)->insert(info->dlpi_name);
    return 0;
}

} // namespace

std::size_t DriverPages::FileResidentBytes() {
    const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    char text[128];
    const ssize_t got = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (got <= 0) return 0;
    text[got] = '\0';
    unsigned long size = 0, resident = 0, shared = 0;
    if (std::sscanf(text, "%lu %lu %lu", &size, &resident, &shared) != 3) return 0;
    // The third statm field counts pages, not bytes.
    return shared * PageSize();
}

std::set<std::string> DriverPages::LoadedObjects() {
    std::set<std::string> names;
    ::dl_iterate_phdr(AddName, &names);
    return names;
}

void DriverPages::Adopt(const std::set<std::string>& before) {
    objects_.clear();
    for (const std::string& name : LoadedObjects())
        if (!before.contains(name)) objects_.insert(name);
}

std::size_t DriverPages::Release() {
    if (objects_.empty()) return 0;
    const int pagemap = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (pagemap < 0) return 0;
    Releasing releasing{&objects_, pagemap};
    ::dl_iterate_phdr(ReleaseObject, &releasing);
    ::close(pagemap);
    // Measured after the unmapping, so pages that return from here on count as growth.
    released_ = FileResidentBytes();
    checksSinceRelease_ = 0;
    return releasing.bytes;
}

void DriverPages::AfterFrame() {
    if (objects_.empty() || ++frames_ % kFramesPerCheck != 0) return;
    const std::size_t now = FileResidentBytes();
    // What was unmapped elsewhere since is not growth.
    released_ = std::min(released_, now);
    // The counter advances on every check, so a release that resets it is followed by at least 30
    // frames without another. If Release returns early the counter stands, and the next check may
    // try again.
    if (++checksSinceRelease_ >= kChecksBetweenReleases && now >= released_ + kRegrowthBytes) Release();
}

} // namespace wt
