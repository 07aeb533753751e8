#include "DriverPages.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

namespace wt {
namespace {

std::uintptr_t PageSize() {
    static const auto size = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

using Span = std::pair<std::uintptr_t, std::uintptr_t>;

// The mappings holding pages this process wrote into (text relocations, a debugger's
// breakpoints): those pages are its own copies, which unmapping would lose.
std::optional<std::vector<Span>> WrittenMappings() {
    std::ifstream smaps("/proc/self/smaps");
    if (!smaps) return std::nullopt;
    std::vector<Span> written;
    Span mapping{};
    std::string line;
    while (std::getline(smaps, line)) {
        unsigned long begin = 0, end = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx ", &begin, &end) == 2)
            mapping = {begin, end};
        else if (line.starts_with("Anonymous:") && std::strtoul(line.c_str() + 10, nullptr, 10) > 0)
            written.push_back(mapping);
    }
    return written;
}

struct Releasing {
    const std::set<std::string>* objects;
    const std::vector<Span>* written;
    std::size_t bytes = 0;
};

bool Overlaps(const std::vector<Span>& spans, Span span) {
    return std::any_of(spans.begin(), spans.end(),
                       [span](const Span& s) { return s.first < span.second && span.first < s.second; });
}

// Runs under the dynamic loader's lock, so no object can be unmapped while its segments are
// released.
int ReleaseObject(dl_phdr_info* info, std::size_t, void* data) {
    auto& releasing = *static_cast<Releasing*>(data);
    if (!info->dlpi_name || !releasing.objects->contains(info->dlpi_name)) return 0;
    const std::uintptr_t page = PageSize();
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W)) continue;
        // Whole pages of this segment's file contents only: an edge page may belong to a neighbour.
        const Span span{(info->dlpi_addr + segment.p_vaddr + page - 1) / page * page,
                        (info->dlpi_addr + segment.p_vaddr + segment.p_filesz) / page * page};
        if (span.second <= span.first || Overlaps(*releasing.written, span)) continue;
        if (::madvise(reinterpret_cast<void*>(span.first), span.second - span.first, MADV_DONTNEED) == 0)
            releasing.bytes += span.second - span.first;
    }
    return 0;
}

int AddName(dl_phdr_info* info, std::size_t, void* data) {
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
    const std::optional<std::vector<Span>> written = WrittenMappings();
    if (!written) return 0;
    Releasing releasing{&objects_, &*written};
    ::dl_iterate_phdr(ReleaseObject, &releasing);
    released_ = FileResidentBytes();
    checksSinceRelease_ = 0;
    return releasing.bytes;
}

void DriverPages::AfterFrame() {
    if (objects_.empty() || ++frames_ % kFramesPerCheck != 0) return;
    const std::size_t now = FileResidentBytes();
    // What was unmapped elsewhere since is not growth.
    released_ = std::min(released_, now);
    if (++checksSinceRelease_ >= kChecksBetweenReleases && now >= released_ + kRegrowthBytes) Release();
}

} // namespace wt
