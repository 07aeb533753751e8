#pragma once

#include <memory>
#include <string>

#include "AnimationClip.h"
#include "ClipLibrary.h"

namespace wt {

class GameObject;

namespace clip {
// A clip of a clip file by name, sharing the file's memory; null when absent.
std::shared_ptr<const AnimationClip> FindIn(const std::shared_ptr<const ClipLibrary::Clips>& library,
                                            const std::string& name);
// Throws ContentError, naming the clip, its file (when it comes from one) and the track,
// when a track's path finds no object under root or no part to animate there, or a
// call names an object, component or operation that is not there.
void Check(const AnimationClip& clip, GameObject& root, const std::string& file);
} // namespace clip

} // namespace wt
