/*
 * Turns authored keyframes into a compact form and samples them. Prepare must succeed first: it
 * checks the keys, resolves the property name and fills packed with four floats a key, which
 * Sample then blends. Sprite names cannot be blended, so SpriteAt reads them from the authored
 * keys.
 */
#include "AnimationTrack.h"

#include <algorithm>
#include <cmath>

#include "ContentError.h"
#include "Quaternion.h"

namespace wt {
namespace {

struct PropertyName {
    std::string_view name;
    TrackProperty property;
};

constexpr PropertyName kProperties[] = {
    {"position", TrackProperty::Position},
    {"rotation", TrackProperty::Rotation},
    {"scale", TrackProperty::Scale},
    {"active", TrackProperty::Active},
    {"anchorMin", TrackProperty::AnchorMin},
    {"anchorMax", TrackProperty::AnchorMax},
    {"anchoredPosition", TrackProperty::AnchoredPosition},
    {"sizeDelta", TrackProperty::SizeDelta},
    {"color", TrackProperty::Color},
    {"alpha", TrackProperty::Alpha},
    {"sprite", TrackProperty::Sprite},
};

std::string KnownNames() {
    std::string out;
    for (const PropertyName& p : kProperties) out += (out.empty() ? "" : ", ") + std::string(p.name);
    return out;
}

// The width must be checked beforehand, as the copy has room for four numbers. A fourth number
// left out stays 1, so a colour of three gets an alpha of 1. Three numbers for a rotation are
// Euler angles; four are a quaternion.
std::array<float, 4> Pack(TrackProperty property, const std::vector<float>& v) {
    std::array<float, 4> out{0, 0, 0, 1};
    if (property == TrackProperty::Rotation && v.size() == 3) {
        Quaternion q = Quaternion::Euler(v[0], v[1], v[2]);
        return {q.x, q.y, q.z, q.w};
    }
    std::copy(v.begin(), v.end(), out.begin());
    if (property == TrackProperty::Rotation) { // authored quaternions may be off unit length
        float m = std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2] + out[3] * out[3]);
        if (m <= 0) throw ContentError("a rotation quaternion may not be all zero");
        for (float& f : out) f /= m;
    }
    return out;
}

bool WidthFits(TrackProperty property, std::size_t n) {
    if (property == TrackProperty::Rotation) return n == 3 || n == 4;
    if (property == TrackProperty::Color) return n == 3 || n == 4;
    return n == AnimationTrack::Width(property);
}

// Step returns 0, which holds the earlier key's value until the next key is reached. Smooth eases
// both ends: 0.25 becomes 0.0625 * 2.5 = 0.15625.
float Ease(float s, KeyInterpolation how) {
    switch (how) {
    case KeyInterpolation::Step: return 0;
    case KeyInterpolation::Smooth: return s * s * (3 - 2 * s);
    case KeyInterpolation::Linear: break;
    }
    return s;
}

} // namespace

std::size_t AnimationTrack::Width(TrackProperty property) {
    switch (property) {
    case TrackProperty::Position:
    case TrackProperty::Scale: return 3;
    case TrackProperty::Rotation:
    case TrackProperty::Color: return 4;
    case TrackProperty::Active:
    case TrackProperty::Alpha: return 1;
    case TrackProperty::Sprite: return 0;
    default: return 2; // the rect's vectors
    }
}

void AnimationTrack::Prepare() {
    const PropertyName* found = nullptr;
    for (const PropertyName& p : kProperties)
        if (p.name == property) found = &p;
    if (!found) throw ContentError("unknown property '" + property + "' (known: " + KnownNames() + ")");
    target = found->property;
    if (keys.empty()) throw ContentError("a track needs at least one key");
    // Cleared first so that preparing a track again does not append to the old keys.
    packed.clear();
    packed.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Keyframe& k = keys[i];
        const std::string where = "key " + std::to_string(i) + ": ";
        if (!std::isfinite(k.time) || k.time < 0) throw ContentError(where + "a key's time must be 0 or more");
        // Equal times are refused as well, because the gap between neighbours is a divisor below.
        if (i > 0 && k.time <= keys[i - 1].time)
            throw ContentError(where + "keys out of order: " + std::to_string(k.time) + " s comes after " +
                               std::to_string(keys[i - 1].time) + " s");
        if (target == TrackProperty::Sprite) {
            // A placeholder that keeps the key's time; the sprite's name stays in keys.
            packed.push_back({k.time, {0, 0, 0, 0}, KeyInterpolation::Step});
            continue;
        }
        if (!WidthFits(target, k.value.size()))
            throw ContentError(where + property + " takes " + std::to_string(Width(target)) + " numbers, not " +
                               std::to_string(k.value.size()));
        for (float v : k.value)
            if (!std::isfinite(v)) throw ContentError(where + "a key's values must be finite numbers");
        try {
            packed.push_back({k.time, Pack(target, k.value), k.interpolation});
        } catch (const ContentError& e) {
            throw ContentError(where + e.what());
        }
    }
    // Saves a division per sample: keys at 0.5 and 0.75 s give 4, so at 0.625 s the blend is 0.125
    // * 4 = 0.5. The last key has no next one and is skipped.
    for (std::size_t i = 0; i + 1 < packed.size(); ++i) packed[i].toNext = 1 / (packed[i + 1].time - packed[i].time);
    // A rotation runs the short way to the next key: flip any quaternion on the far side.
    if (target == TrackProperty::Rotation)
        for (std::size_t i = 1; i < packed.size(); ++i) {
            // A quaternion and its negative are the same rotation, so flipping changes only the
            // way the blend takes. Going in order compares each key with a neighbour that is
            // already settled.
            auto& a = packed[i - 1].value;
            auto& b = packed[i].value;
            if (a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3] < 0)
                for (float& f : b) f = -f;
        }
}

// The caller keeps hint between calls, so sampling leaves the track itself unchanged. Times
// outside the keys hold the first or last value.
std::array<float, 4> AnimationTrack::Sample(float time, std::size_t& hint) const {
    const std::size_t n = packed.size();
    if (time <= packed.front().time || n == 1) return packed.front().value;
    if (time >= packed.back().time) return packed.back().value;
    // A hint past the last pair, or one ahead of the time after a clip loops back, restarts the
    // walk at 0. The returns above ensure that a later key exists, which stops the walk in bounds.
    if (hint >= n - 1 || packed[hint].time > time) hint = 0;
    while (packed[hint + 1].time <= time) ++hint; // keys are few: a walk from the last one is cheapest
    const Key& a = packed[hint];
    const Key& b = packed[hint + 1];
    const float s = Ease((time - a.time) * a.toNext, a.interpolation);
    std::array<float, 4> out;
    for (int i = 0; i < 4; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * s;
    if (target == TrackProperty::Rotation) {
        // Keys were turned to the same side at load, so the normalised blend keeps to the
        // short way; between keys a joint's turn is small, where it matches a slerp closely.
        const float m = 1 / std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2] + out[3] * out[3]);
        for (float& f : out) f *= m;
    }
    return out;
}

// Before the first key's time this gives the first sprite. It needs at least one key, which
// Prepare ensures.
const std::string& AnimationTrack::SpriteAt(float time) const {
    std::size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= time) ++i;
    return keys[i].sprite;
}

} // namespace wt
