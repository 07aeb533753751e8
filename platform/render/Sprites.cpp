#include "Sprites.h"

#include <map>
#include <optional>

#include "Png.h"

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
