/*
 * Turns queued key events into per-frame state. Writers only queue key edges; BeginFrame applies
 * them to the held, down and up sets, which the static calls read through the current engine. Axes
 * skip the queue and keep their value until set again or cleared.
 */
#include "Input.h"

#include <algorithm>

#include "Engine.h"

namespace wt {

bool Input::GetKey(std::string_view key) { return Engine::current().input().held(key); }
bool Input::GetKeyDown(std::string_view key) { return Engine::current().input().down(key); }
bool Input::GetKeyUp(std::string_view key) { return Engine::current().input().up(key); }
bool Input::anyKeyDown() { return Engine::current().input().anyDown(); }
float Input::GetAxis(std::string_view axis) { return Engine::current().input().axis(axis); }

void Input::TapKey(std::string key) {
    queued_.emplace_back(key, Edge::Down);
    tapped_.push_back(std::move(key));
}

void Input::PressKey(std::string key) { queued_.emplace_back(std::move(key), Edge::Down); }
void Input::ReleaseKey(std::string key) { queued_.emplace_back(std::move(key), Edge::Up); }

void Input::SetAxis(std::string_view axis, float value) {
    // Set every frame: a known axis is found without making its name a string.
    const float clamped = std::clamp(value, -1.0f, 1.0f);
    if (auto it = axes_.find(axis); it != axes_.end())
        it->second = clamped;
    else
        axes_.emplace(std::string(axis), clamped);
}
void Input::ClearAxes() { axes_.clear(); }

void Input::BeginFrame() {
    down_.clear();
    up_.clear();
    // Releases from earlier taps go first, so a key tapped again in the next frame reads as both
    // up and down there.
    for (const auto& key : releaseNow_)
        if (held_.erase(key)) up_.insert(key);
    for (auto& [key, edge] : queued_) {
        // A press of a key already held gives no new down edge. Press and release queued together
        // show both edges, with the key not held.
        if (edge == Edge::Down && !held_.count(key)) {
            held_.insert(key);
            down_.insert(key);
        } else if (edge == Edge::Up && held_.erase(key)) {
            up_.insert(key);
        }
    }
    queued_.clear();
    // Taps applied in this frame are released by the next BeginFrame.
    releaseNow_ = std::move(tapped_);
    tapped_.clear();
}

bool Input::held(std::string_view key) const { return held_.find(key) != held_.end(); }
bool Input::down(std::string_view key) const { return down_.find(key) != down_.end(); }
bool Input::up(std::string_view key) const { return up_.find(key) != up_.end(); }

float Input::axis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

} // namespace wt
