#pragma once

#include <set>
#include <string>
#include <vector>

#include "ShippedContent.h"

namespace wt {

// Checks over authored content. Each returns one line per fault, naming the file and
// the object path, so a failing test says what to mend in the content tools.
namespace content {

// A field the rule does not hold for: the component's type, the field and why.
struct FieldException {
    std::string type;
    std::string field;
    std::string reason;
};

// A Text, Button, Image or Slider with no Canvas (or board canvas) above it is never drawn or hit.
std::vector<std::string> UiWithoutCanvas(const ContentFile& file, const std::set<std::string>& placedUnderCanvas);
// An object or component field left empty, unless allowed.
std::vector<std::string> EmptyFields(const ContentFile& file, const std::vector<FieldException>& allowed);
// What a script's field must lead to: an object tagged `tag` at or under it.
struct FieldNeed {
    std::string type;
    std::string field;
    std::string tag;
};

// A script field that leads to an empty stand-in (no component, no child) unless it names
// a mere place, or to an object without what the script needs of it.
std::vector<std::string> StandIns(const ContentFile& file, const std::vector<FieldNeed>& needs,
                                  const std::vector<FieldException>& places);
// An AudioSource that plays by itself or that a script plays, with no clip to play.
std::vector<std::string> SilentAudioSources(const ContentFile& file);

// A story trigger the jeep must drive through that does not reach the road (the
// level's driving route, widened to the road), an unseen one the story needs that a jeep
// cutting the bend could pass beside, or one that stops or slows the jeep on a grade it
// would roll back down into the volume.
std::vector<std::string> TriggersOffTheRoad(const ContentFile& level, float roadHalfWidth);

// A cutscene camera that names no subject, or whose subject, at the shot's start and
// middle, is not in view, covers less than `minCover` of the frame, or hides behind
// something else on the line from the camera to its centre.
std::vector<std::string> ShotsMissingTheirSubject(const ContentFile& file, float minCover);

} // namespace content
} // namespace wt
