/*
 * Finds clips by name and checks that their tracks and calls fit an object tree. Find reads the
 * clip file on first need and logs a failure, while Check reads it at once and throws at the first
 * fault. Both fill library_ and read_, so after a Check that loaded the file Find does not load it
 * again.
 */
#include "ClipSource.h"

#include "CanvasGroup.h"
#include "Component.h"
#include "ContentError.h"
#include "Debug.h"
#include "GameObject.h"
#include "Image.h"
#include "RectTransform.h"
#include "Registry.h"
#include "Text.h"
#include "Transform.h"

namespace wt {
namespace {

GameObject* At(GameObject& root, const std::string& path) {
    if (path.empty()) return &root;
    Transform* t = root.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

// The part a UI property needs, named for the message; empty when the object has it.
std::string MissingPart(GameObject& o, TrackProperty p) {
    switch (p) {
    case TrackProperty::AnchorMin:
    case TrackProperty::AnchorMax:
    case TrackProperty::AnchoredPosition:
    case TrackProperty::SizeDelta: return o.GetComponent<RectTransform>() ? "" : "a RectTransform";
    // Follows the choice ClipPlayer makes when it binds: alpha may live on a CanvasGroup, an Image
    // or a Text. The two must agree, or a clip that passes here could find nothing to animate when
    // played.
    case TrackProperty::Alpha:
        if (o.GetComponent<CanvasGroup>()) return "";
        [[fallthrough]];
    case TrackProperty::Color: return o.GetComponent<Image>() || o.GetComponent<Text>() ? "" : "an Image or a Text";
    case TrackProperty::Sprite: return o.GetComponent<Image>() ? "" : "an Image";
    default: return "";
    }
}

// The messages are made only for a fault: a level checks thousands of tracks.
void CheckClip(const AnimationClip& clip, GameObject& root, const std::string& file) {
    auto where = [&] { return "clip '" + clip.name + "'" + (file.empty() ? "" : " of " + file) + ": "; };
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const AnimationTrack& t = clip.tracks[i];
        auto track = [&] {
            return where() + "track " + std::to_string(i) + " ('" + t.path + "' " + t.property + "): ";
        };
        GameObject* o = At(root, t.path);
        if (!o) throw ContentError(track() + "no object '" + t.path + "' under '" + root.name() + "'");
        if (std::string part = MissingPart(*o, t.target); !part.empty())
            throw ContentError(track() + "'" + o->name() + "' has no " + part);
    }
    // Object, component and operation are tested in turn, each looked up on the one before, so the
    // message names the first link that is missing.
    for (const ClipCall& c : clip.calls) {
        auto call = [&] {
            return where() + "call " + c.component + "." + c.method + " at " + std::to_string(c.time) + " s: ";
        };
        GameObject* o = At(root, c.path);
        if (!o) throw ContentError(call() + "no object '" + c.path + "' under '" + root.name() + "'");
        Component* target = o->GetComponent(c.component);
        if (!target) throw ContentError(call() + "'" + o->name() + "' has no " + c.component);
        if (!Registry::FindMethod(*target, c.method))
            throw ContentError(call() + c.component + " has no operation '" + c.method + "'");
    }
}

} // namespace

std::shared_ptr<const AnimationClip> ClipSource::Find(const std::vector<AnimationClip>& own, const std::string& library,
                                                      const std::string& name, const std::string& owner) {
    // An inline clip hides one of the same name in the file. It is copied, so a player can keep it
    // when the owner's list changes or goes away.
    for (const AnimationClip& c : own)
        if (c.name == name) return std::make_shared<const AnimationClip>(c);
    if (!read_ && !library.empty()) {
        // Set before the read, so a file that fails is tried and logged once and not at every
        // Find.
        read_ = true;
        try {
            library_ = ClipLibrary::Load(library);
        } catch (const ContentError& e) {
            Debug::LogError(owner + ": " + e.what());
        }
    }
    // The pointer returned refers to one clip but shares ownership of the whole list: nothing is
    // copied, and the list stays in memory as long as a player holds the clip.
    if (library_)
        for (const AnimationClip& c : *library_)
            if (c.name == name) return std::shared_ptr<const AnimationClip>(library_, &c);
    return nullptr;
}

void ClipSource::Check(const std::vector<AnimationClip>& own, const std::string& library, GameObject& root) {
    if (!library.empty()) {
        // A failed load throws before read_ is set, so it does not use up Find's own attempt.
        library_ = ClipLibrary::Load(library);
        read_ = true;
    }
    for (const AnimationClip& c : own) CheckClip(c, root, "");
    if (library_)
        for (const AnimationClip& c : *library_) CheckClip(c, root, library);
}

} // namespace wt
