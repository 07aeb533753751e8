#include "DriverPages.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace wt {
namespace {

std::uintptr_t PageSize() {
    static const auto size = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

// Text relocations write into a read-only segment while loading: those pages are the
// process's own copies, and unmapping them would lose the relocations.
bool HasTextRelocations(const dl_phdr_info& info) {
    for (int i = 0; i < info.dlpi_phnum; ++i) {
        if (info.dlpi_phdr[i].p_type != PT_DYNAMIC) continue;
        const auto* dyn = reinterpret_cast<const ElfW(Dyn)*>(info.dlpi_addr + info.dlpi_phdr[i].p_vaddr);
        for (; dyn->d_tag != DT_NULL; ++dyn)
            if (dyn->d_tag == DT_TEXTREL || (dyn->d_tag == DT_FLAGS && (dyn->d_un.d_val & DF_TEXTREL))) return true;
    }
    return false;
}

struct Releasing {
    const std::set<std::string>* objects;
    std::size_t bytes = 0;
};

// Runs under the dynamic loader's lock, so no object can be unmapped while its segments are
// released.
int ReleaseObject(dl_phdr_info* info, std::size_t, void* data) {
    auto& releasing = *static_cast<Releasing*>(data);
    if (!info->dlpi_name || !releasing.objects->contains(info->dlpi_name) || HasTextRelocations(*info)) return 0;
    const std::uintptr_t page = PageSize();
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W)) continue;
        // Whole pages of this segment's file contents only: an edge page may belong to a neighbour.
        const std::uintptr_t begin = (info->dlpi_addr + segment.p_vaddr + page - 1) / page * page;
        const std::uintptr_t end = (info->dlpi_addr + segment.p_vaddr + segment.p_filesz) / page * page;
        if (end <= begin) continue;
        if (::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED) == 0) releasing.bytes += end - begin;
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
    Releasing releasing{&objects_};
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
