#include "Sprites.h"

#include <map>

namespace wt {
namespace {

std::map<std::string, Sprites::Entry, std::less<>>& Store() {
    static std::map<std::string, Sprites::Entry, std::less<>> store;
    return store;
}

std::uint64_t NextRevision() {
    static std::uint64_t revision = 0;
    return ++revision;
}

} // namespace

void Sprites::Add(std::string name, RgbImage image) { Store()[std::move(name)] = {std::move(image), NextRevision()}; }

void Sprites::Remove(std::string_view name) {
    auto it = Store().find(name);
    if (it != Store().end()) Store().erase(it);
}

const Sprites::Entry* Sprites::Find(std::string_view name) {
    auto it = Store().find(name);
    return it == Store().end() ? nullptr : &it->second;
}

void Sprites::Clear() { Store().clear(); }

} // namespace wt
