/*
 * Holds named pictures as PNG bytes in one map shared by the whole process. Each way of adding
 * ends in Put, which replaces the entry and gives it a new revision, so a changed number tells a
 * reader that the picture changed. AddLater stores an entry without bytes first, and its callback
 * later fills it through AddEncoded.
 */
#include "Sprites.h"

#include <map>
#include <optional>

#include "Png.h"
#include "engine/Debug.h"

namespace wt {
namespace {

std::map<std::string, Sprites::Entry, std::less<>>& Store() {
    static std::map<std::string, Sprites::Entry, std::less<>> store;
    return store;
}

// One count serves all names and Clear does not reset it, so a name removed and added again gets a
// number it never had.
std::uint64_t NextRevision() {
    static std::uint64_t revision = 0;
    return ++revision;
}

void Put(std::string name, int width, int height, std::vector<std::uint8_t> png) {
    Store()[std::move(name)] = {width, height, std::move(png), NextRevision()};
}

} // namespace

RgbImage Sprites::Entry::Picture() const {
    if (png.empty()) return {};
    std::optional<RgbImage> picture = Png::Decode(png.data(), png.size());
    return picture ? std::move(*picture) : RgbImage();
}

void Sprites::Add(std::string name, const RgbImage& image) {
    Put(std::move(name), image.width, image.height, Png::Encode(image));
}

bool Sprites::AddPng(std::string name, std::vector<std::uint8_t> png, std::string* error) {
    // The decoded pixels serve only to prove the PNG and give its size; the original bytes are
    // what is stored.
    const std::optional<RgbImage> picture = Png::Decode(png.data(), png.size(), error);
    if (!picture) return false;
    Put(std::move(name), picture->width, picture->height, std::move(png));
    return true;
}

bool Sprites::AddEncoded(std::string name, EncodedPhoto photo, std::string* error) {
    const std::optional<Png::Size> size = Png::HeaderSize(photo.png.data(), photo.png.size(), error);
    if (!size) return false;
    if (size->width != photo.width || size->height != photo.height) {
        if (error) *error = "the PNG's header does not give the photo's size";
        return false;
    }
    Put(std::move(name), photo.width, photo.height, std::move(photo.png));
    return true;
}

void Sprites::AddLater(std::string name, int width, int height, PendingPng& png) {
    Put(name, width, height, {});
    // Put must come first: the callback compares against the revision it assigned, and Put leaves
    // pending false.
    Entry& entry = Store().find(name)->second;
    entry.pending = true;
    png.WhenDrawn([name, revision = entry.revision](const std::vector<std::uint8_t>& bytes) {
        const auto it = Store().find(name);
        // If the name was stored as revision 5 and has since been replaced as 6, the late PNG is
        // dropped.
        if (it == Store().end() || it->second.revision != revision) return;
        std::string error;
        // Success replaces the entry with one that is not pending; failure removes it, so the name
        // does not stay pending.
        if (!AddEncoded(name, {it->second.width, it->second.height, bytes}, &error)) {
            Debug::LogWarning("Sprites: the photo drawn for " + name + " is no picture: " + error);
            Remove(name);
        }
    });
}

bool Sprites::Pending(std::string_view name) {
    const Entry* entry = Find(name);
    return entry && entry->pending;
}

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
