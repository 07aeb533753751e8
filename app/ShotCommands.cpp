/*
 * Registers a read-only driver command that starts from the main camera and looks at the
 * components on its object: one names the subject, the timeline gives the length. The reply has
 * the same three keys whether or not a camera exists.
 */
#include "ShotCommands.h"

#include <nlohmann/json.hpp>

#include "driver/Driver.h"
#include "engine/GameObject.h"
#include "engine/Timeline.h"
#include "game/ShotSubject.h"
#include "render/Camera.h"

namespace wt {
namespace {

using nlohmann::json;

float ShotLength(const GameObject& camera) {
    const auto* timeline = camera.GetComponent<Timeline>();
    if (!timeline) return 0;
    // The first event in list order that calls this method decides, even if a later one calls it
    // too.
    for (const TimelineEvent& e : timeline->events)
        if (e.call.method == "OnCamera1_End") return e.time;
    return 0;
}

} // namespace

void AddShotCommands(Driver& driver) {
    driver.AddCommand("shot", [](const json&) {
        const Camera* camera = Camera::main();
        if (!camera) return json{{"camera", nullptr}, {"subject", nullptr}, {"length", 0}};
        const GameObject& o = camera->gameObject();
        const auto* named = o.GetComponent<ShotSubject>();
        const GameObject* subject = named ? named->subject.get() : nullptr;
        // Both branches are wrapped as json because a string and a null have no common type for
        // the conditional.
        return json{{"camera", o.path()},
                    {"subject", subject ? json(subject->path()) : json(nullptr)},
                    {"length", ShotLength(o)}};
    });
}

} // namespace wt
