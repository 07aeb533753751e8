/*
 * Walks the objects of a content file and turns each fault into a line of text that begins with
 * the file's path; an empty list means the check passed. The field checks read component values as
 * JSON through the Registry and follow references by looking strings up among the object paths.
 * The road check flattens the level's driving route into points with a running distance and
 * measures each story trigger against it. The shot check works out where a cutscene camera stands
 * at a given time, then tests view, cover and line of sight to its subject. Nothing is kept
 * between calls: each check builds its own lookups.
 */
#include "ContentChecks.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include "engine/Timeline.h"
#include "game/AutopilotRoute.h"
#include "game/CutSceneCameraEvent.h"
#include "game/ShotSubject.h"
#include "motion/PathFollower.h"
#include "physics/BoxCollider.h"
#include "render/Camera.h"
#include "render/MeshRenderer.h"
#include "render/Terrain.h"
#include "vehicle/VehicleCamera.h"
#include "SceneGeometry.h"
#include <cmath>

namespace wt::content {
namespace {

// These are matched as exact registered type names, so a component registered under another name
// is not checked until it is added here.
const std::set<std::string> kUiTypes{"Text", "Button", "Image", "Slider"};
const std::set<std::string> kCanvasTypes{"Canvas", "WorldCanvas"};
// These sources have no clip of their own: their owner hands them one to play.
const std::set<std::string> kClipFeeders{"AudioManager"};

bool HasType(const GameObject& o, const std::set<std::string>& types) {
    return std::any_of(o.components().begin(), o.components().end(),
                       [&](const auto& c) { return types.count(Registry::TypeNameOf(*c)) > 0; });
}

// The walk starts at the object itself, so a canvas on the same object counts as well as one on a
// parent.
bool UnderCanvas(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (HasType(*p, kCanvasTypes)) return true;
    return false;
}

std::string Where(const ContentFile& file, const GameObject& o) { return file.path + ": " + o.path(); }

// Each TypeInfo lists its own fields and points to its base, so the chain is followed to the end
// to pick up inherited ones. The derived type's fields come first.
void FieldsOf(const TypeInfo* info, std::vector<const FieldInfo*>& out) {
    for (; info; info = info->base)
        for (const FieldInfo& f : info->fields) out.push_back(&f);
}

// Every authored field of every component in the file, with the value it holds.
void ForEachField(const ContentFile& file,
                  const std::function<void(GameObject&, const std::string& type, const std::string& field,
                                           const nlohmann::json& value)>& visit) {
    ForEachObject(file, [&](GameObject& o) {
        for (const auto& c : o.components()) {
            const std::string type = Registry::TypeNameOf(*c);
            std::vector<const FieldInfo*> fields;
            FieldsOf(Registry::Of(*c), fields);
            for (const FieldInfo* f : fields) {
                nlohmann::json value;
                // A field the Registry cannot read is passed over without a report, so the checks
                // built on this see readable values only.
                if (Registry::GetField(*c, f->name, value)) visit(o, type, f->name, value);
            }
        }
    });
}

// Type and field must both match exactly. The type is the component's own, even for a field it
// inherits, and the reason is there for readers and takes no part in the match.
bool Allowed(const std::vector<FieldException>& allowed, const std::string& type, const std::string& field) {
    return std::any_of(allowed.begin(), allowed.end(),
                       [&](const FieldException& a) { return a.type == type && a.field == field; });
}

// Every object path a field of a component of this kind names.
void CollectPaths(const nlohmann::json& value, std::set<std::string>& out) {
    // Takes in every string at any depth, path or not: {"a": "X", "b": ["Y", 3]} gives X and Y.
    // The caller sorts out the real paths by looking them up.
    if (value.is_string()) out.insert(value.get<std::string>());
    if (value.is_array() || value.is_object())
        for (const auto& item : value) CollectPaths(item, out);
}

} // namespace

std::vector<std::string> UiWithoutCanvas(const ContentFile& file, const std::set<std::string>& placedUnderCanvas) {
    std::vector<std::string> out;
    // Such a file is put under a canvas by whatever places it, which cannot be seen from its own
    // objects, so it is passed over whole.
    if (placedUnderCanvas.count(file.path)) return out;
    ForEachObject(file, [&](GameObject& o) {
        for (const auto& c : o.components()) {
            const std::string type = Registry::TypeNameOf(*c);
            if (kUiTypes.count(type) && !UnderCanvas(o))
                out.push_back(Where(file, o) + " (" + type +
                              ") has no Canvas above it: it is neither drawn nor clickable");
        }
    });
    return out;
}

std::vector<std::string> EmptyFields(const ContentFile& file, const std::vector<FieldException>& allowed) {
    std::vector<std::string> out;
    ForEachField(file,
                 [&](GameObject& o, const std::string& type, const std::string& field, const nlohmann::json& value) {
                     // Null alone counts as unset. An empty string, an empty list or a zero is a
                     // value and passes.
                     if (value.is_null() && !Allowed(allowed, type, field))
                         out.push_back(Where(file, o) + " " + type + "." + field + " is not set");
                 });
    return out;
}

std::vector<std::string> StandIns(const ContentFile& file, const std::vector<FieldNeed>& needs,
                                  const std::vector<FieldException>& places) {
    std::map<std::string, GameObject*> byPath;
    // Should two objects share a path, the later one visited takes the entry.
    ForEachObject(file, [&](GameObject& o) { byPath[o.path()] = &o; });
    auto tagged = [](GameObject& root, const std::string& tag) {
        bool found = false;
        // The walk covers the root and everything below it. It is a std::function because a plain
        // lambda cannot call itself by name.
        std::function<void(GameObject&)> walk = [&](GameObject& o) {
            found = found || o.tag() == tag;
            for (const auto& c : o.children()) walk(*c);
        };
        walk(root);
        return found;
    };
    std::vector<std::string> out;
    ForEachField(
        file, [&](GameObject& o, const std::string& type, const std::string& name, const nlohmann::json& value) {
            if (!value.is_string()) return;
            auto it = byPath.find(value.get<std::string>());
            if (it == byPath.end() || it->second == &o) return;
            GameObject& target = *it->second;
            const std::string field = type + "." + name;
            if (target.components().empty() && target.children().empty() && !Allowed(places, type, name))
                out.push_back(Where(file, o) + " " + field + " leads to " + target.path() + ", an empty stand-in");
            for (const FieldNeed& need : needs)
                if (need.type == type && need.field == name && !tagged(target, need.tag))
                    out.push_back(Where(file, o) + " " + field + " leads to " + target.path() + ", which holds no \"" +
                                  need.tag + "\"");
        });
    return out;
}

std::vector<std::string> SilentAudioSources(const ContentFile& file) {
    std::map<std::string, GameObject*> byPath;
    ForEachObject(file, [&](GameObject& o) { byPath[o.path()] = &o; });
    // Sources are sorted in a first pass over all fields and judged in a second, because the
    // script that plays a source may come after it in the file.
    std::set<const GameObject*> played, fed;
    ForEachField(file, [&](GameObject&, const std::string& type, const std::string&, const nlohmann::json& value) {
        // An AudioSource's own fields say nothing about who plays it, so they must not mark
        // anything as played.
        if (type == "AudioSource") return;
        std::set<std::string> paths;
        CollectPaths(value, paths);
        for (const std::string& p : paths)
            if (auto it = byPath.find(p); it != byPath.end())
                (kClipFeeders.count(type) ? fed : played).insert(it->second);
    });
    std::vector<std::string> out;
    ForEachObject(file, [&](GameObject& o) {
        auto* source = o.GetComponent<AudioSource>();
        // A source handed its clips by a feeder is let off first, even when it also plays on awake
        // or is named by another script.
        if (!source || fed.count(&o) || !source->clip.empty()) return;
        if (source->playOnAwake || played.count(&o))
            out.push_back(Where(file, o) + " AudioSource is played but has no clip");
    });
    return out;
}

} // namespace wt::content

namespace wt::content {
namespace {

// The volumes the jeep's trigger dispatch answers, and whether each slows the jeep and
// lets it roll on (a stopped jeep is held by its brakes; a slowed one is not).
struct StoryTag {
    const char* tag;
    bool slows;
    bool spans; // an unseen volume the story needs: it reaches well past both edges of the road
};
// For example, NoFuel both slows the jeep and must span the road, so it gets the reach and the
// grade checks, while Coins merely has to touch the road.
constexpr StoryTag kStoryTags[] = {
    {"checkPoint", false, false}, {"Coins", false, false},   {"HelpGirl", false, true}, {"DeAttach", false, true},
    {"Finish", false, false},     {"Bander", false, true},   {"Gorila", false, false},  {"SmallBander", false, true},
    {"4x", false, false},         {"Giraffa", false, true},  {"Army", false, true},     {"NoFuel", true, true},
    {"Final", false, false},      {"Memories", false, true},
};
constexpr float kSpanBeyond = 6;                     // metres past the road's edge that a jeep cutting a bend may stray
constexpr float kRollBackGrade = 0.06f;              // steeper than this and a slowed jeep rolls back
constexpr float kGradeBefore = 15, kGradeAfter = 25; // metres of road around a volume that must be that flat

// Null means the tag is not part of the story, and the road check then ignores the object.
const StoryTag* StoryTagOf(const GameObject& o) {
    for (const StoryTag& t : kStoryTags)
        if (o.tag() == t.tag) return &t;
    return nullptr;
}

struct RoutePoint {
    Vector3 at;
    float along; // metres from the start
};

// Uses the first AutopilotRoute that has points and ignores later ones. Distances add up from
// point to point: gaps of 3 m and 4 m give along values of 0, 3 and 7. The result is empty when
// there is no route.
std::vector<RoutePoint> Route(const ContentFile& level) {
    std::vector<RoutePoint> out;
    ForEachObject(level, [&](GameObject& o) {
        auto* route = o.GetComponent<AutopilotRoute>();
        if (!route || !out.empty()) return;
        float along = 0;
        for (std::size_t i = 0; i < route->size(); ++i) {
            Vector3 p = route->WorldPoint(i);
            if (!out.empty()) along += Vector3::Distance(out.back().at, p);
            out.push_back({p, along});
        }
    });
    return out;
}

float FlatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The nearest place on the route to p, on the ground plane: distance and metres along.
std::pair<float, float> NearestOnRoute(const std::vector<RoutePoint>& route, Vector3 p) {
    std::pair<float, float> best{1e9f, 0};
    for (std::size_t i = 1; i < route.size(); ++i) {
        const Vector3 a = route[i - 1].at, b = route[i].at;
        const float dx = b.x - a.x, dz = b.z - a.z, len2 = dx * dx + dz * dz;
        // Projects p onto the segment and clamps to its ends. From (0,0) to (10,0), a p at (4,3)
        // gives t = 0.4, a distance of 3 and 4 m along. Two route points at the same spot would
        // divide by zero, so t is then 0.
        const float t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.z - a.z) * dz) / len2, 0.0f, 1.0f) : 0;
        const Vector3 q = Vector3::Lerp(a, b, t);
        if (const float d = FlatDistance(p, q); d < best.first)
            best = {d, route[i - 1].along + t * (route[i].along - route[i - 1].along)};
    }
    return best;
}

// The route's point and flat heading at `along` metres from its start.
std::pair<Vector3, Vector3> RouteFrame(const std::vector<RoutePoint>& route, float along) {
    for (std::size_t i = 1; i < route.size(); ++i) {
        // Stops at the first segment that ends at or past the distance asked for. The last segment
        // also takes anything beyond the route, and the clamp below then holds the result at the
        // route's end.
        if (route[i].along < along && i + 1 < route.size()) continue;
        const float span = route[i].along - route[i - 1].along;
        const float t = span > 0 ? std::clamp((along - route[i - 1].along) / span, 0.0f, 1.0f) : 0;
        const Vector3 d = route[i].at - route[i - 1].at;
        return {Vector3::Lerp(route[i - 1].at, route[i].at, t), Vector3{d.x, 0, d.z}.normalized()};
    }
    // Reached only with fewer than two points, and the route must still hold one.
    // TriggersOffTheRoad returns before this when the route is shorter than two.
    return {route.front().at, Vector3::forward()};
}

// Whether the volume's footprint covers the road's cross-section at `along`, and kSpanBeyond past it.
bool SpansTheRoad(const GameObject& o, const BoxCollider& box, const std::vector<RoutePoint>& route, float along,
                  float roadHalfWidth) {
    const auto [at, heading] = RouteFrame(route, along);
    // The heading turned a quarter on the ground plane: a heading of (0,0,1) gives (1,0,0).
    const Vector3 across{heading.z, 0, -heading.x};
    const Vector3 half = box.size * 0.5f;
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 local =
            o.transform().InverseTransformPoint(at + across * (side * (roadHalfWidth + kSpanBeyond))) - box.center;
        if (std::fabs(local.x) > half.x || std::fabs(local.z) > half.z + 3) return false; // a bend skews the line
    }
    return true;
}

float HeightAlong(const std::vector<RoutePoint>& route, const Terrain* ground, float along) {
    for (std::size_t i = 1; i < route.size(); ++i) {
        if (route[i].along < along && i + 1 < route.size()) continue;
        const float span = route[i].along - route[i - 1].along;
        const float t = span > 0 ? std::clamp((along - route[i - 1].along) / span, 0.0f, 1.0f) : 0;
        const Vector3 p = Vector3::Lerp(route[i - 1].at, route[i].at, t);
        // The terrain's height wins over the route's own, so the grade is that of the surface when
        // the level has one.
        return ground ? ground->SampleHeight(p.x, p.z) : p.y;
    }
    return route.empty() ? 0 : route.front().at.y;
}

// Steepest uphill grade of the road from before the volume to after it, against the direction of travel.
float RollBackGrade(const std::vector<RoutePoint>& route, const Terrain* ground, float along) {
    // Starting from zero means a level or falling road reads as no grade. A rise of 0.25 m over
    // one 2.5 m step gives 0.1, which is over kRollBackGrade. Samples past either end of the route
    // are held at that end and add no rise.
    float worst = 0;
    for (float s = along - kGradeBefore; s < along + kGradeAfter; s += 2.5f) {
        const float rise = HeightAlong(route, ground, s + 2.5f) - HeightAlong(route, ground, s);
        worst = std::max(worst, rise / 2.5f);
    }
    return worst;
}

const Terrain* GroundOf(const ContentFile& file) {
    const Terrain* found = nullptr;
    ForEachObject(file, [&](GameObject& o) {
        if (!found) found = o.GetComponent<Terrain>();
    });
    return found;
}

std::string Percent(float share) { return std::to_string(static_cast<int>(std::lround(share * 100))) + "%"; }

struct Shot {
    GameObject* camera;
    float length;
};

// The first OnCamera1_End event in the list closes the shot, whatever the duration says. Without
// one, the shot lasts to the later of the duration and the last event: a duration of 5 with an
// event at 7 gives 7. No timeline gives 0.
float ShotLength(const GameObject& camera) {
    auto* timeline = camera.GetComponent<Timeline>();
    if (!timeline) return 0;
    float last = timeline->duration;
    for (const TimelineEvent& e : timeline->events) {
        if (e.call.method == "OnCamera1_End") return e.time;
        last = std::max(last, e.time);
    }
    return last;
}

// Where the camera stands t seconds into its shot: walking its path if it has one.
geometry::Pose CameraAt(const GameObject& camera, float t) {
    geometry::Pose pose{camera.transform().position(), camera.transform().rotation()};
    auto* path = camera.GetComponent<PathFollower>();
    // A path that does not start on enable, or has fewer than two points, leaves the camera where
    // it was authored.
    if (!path || !path->moveOnEnable || path->points.size() < 2) return pose;
    const Transform* parent = camera.transform().parent();
    // Path points are held in the space of the camera's parent, so they need its transform before
    // they can be compared with world positions.
    auto world = [&](std::size_t i) { return parent ? parent->TransformPoint(path->points[i]) : path->points[i]; };
    float left = path->speed * t;
    for (std::size_t i = 1; i < path->points.size(); ++i) {
        const Vector3 a = world(i - 1), b = world(i);
        const float len = Vector3::Distance(a, b);
        // At speed 2 after 3 s there are 6 m to walk: a first leg of 4 m leaves 2, which is 0.4 of
        // a 5 m second leg. On the last leg the share is capped at 1, so the camera waits at the
        // end of its path.
        if (left <= len || i + 1 == path->points.size()) {
            pose.position = Vector3::Lerp(a, b, len > 0 ? std::min(left / len, 1.0f) : 0);
            if (path->faceAlongPath && len > 0) pose.rotation = Quaternion::LookRotation(b - a);
            return pose;
        }
        left -= len;
    }
    return pose;
}

// The root counts as inside itself.
bool Inside(const GameObject& o, const GameObject& root) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p == &root) return true;
    return false;
}

// What stands first on the line from the eye to the subject's centre, if not the subject.
std::string InTheWay(const ContentFile& file, const GameObject& camera, const GameObject& subject,
                     const std::vector<geometry::Box>& subjectBoxes, const geometry::Pose& eye) {
    const Vector3 centre = geometry::Centre(subjectBoxes);
    const Vector3 to = centre - eye.position;
    const float dist = to.magnitude();
    // With the eye at the subject's centre there is no direction to look along, and nothing can
    // stand between.
    if (dist < 1e-3f) return "";
    const Vector3 dir = to * (1 / dist);
    // The limit is pulled in from the centre to the subject's nearest face, so something standing
    // behind that face is not taken for a blocker.
    float subjectAt = dist;
    for (const geometry::Box& b : subjectBoxes)
        if (auto hit = geometry::RayHits(b, eye.position, dir)) subjectAt = std::min(subjectAt, *hit);
    // Ground in front of the subject is reported straight away, without looking for a nearer
    // object.
    if (const Terrain* ground = GroundOf(file))
        if (auto hit = geometry::GroundHit(*ground, eye.position, centre); hit && *hit < subjectAt) return "the ground";
    std::string blocker;
    float nearest = subjectAt;
    for (const auto& root : file.roots)
        for (const geometry::Box& b : geometry::DrawnBoxes(*root)) {
            // The subject cannot hide itself, and whatever is mounted on the camera object is not
            // counted against its own view. See-through renderers, with an alpha below 1, are
            // passed over next.
            if (Inside(*b.owner, subject) || Inside(*b.owner, camera)) continue;
            if (auto* r = b.owner->GetComponent<MeshRenderer>(); r && r->color.a < 1) continue;
            if (auto hit = geometry::RayHits(b, eye.position, dir); hit && *hit < nearest) {
                nearest = *hit;
                blocker = b.owner->path();
            }
        }
    return blocker;
}

} // namespace

std::vector<std::string> TriggersOffTheRoad(const ContentFile& level, float roadHalfWidth) {
    std::vector<std::string> out;
    const std::vector<RoutePoint> route = Route(level);
    // Two points are the least that make a segment to measure against, so a shorter route is
    // itself the one fault reported.
    if (route.size() < 2) return {level.path + ": no driving route to check its triggers against"};
    const Terrain* ground = GroundOf(level);
    ForEachObject(level, [&](GameObject& o) {
        const StoryTag* tag = StoryTagOf(o);
        auto* box = o.GetComponent<BoxCollider>();
        // Solid colliders and objects without a story tag are not the jeep's triggers and pass
        // unchecked.
        if (!tag || !box || !box->isTrigger) return;
        // The volume's footprint, sampled a metre apart: it reaches the road if any sample does.
        float nearest = 1e9f, along = 0;
        const Vector3 half = box->size * 0.5f;
        // The step is a quarter of the half size: a half.x of 4 samples from -4 to 4 in steps of
        // 1. The 0.5 floor keeps the step above zero for a volume with no width, which would
        // otherwise loop forever, and the small slack keeps rounding from dropping the far edge.
        for (float x = -half.x; x <= half.x + 1e-3f; x += std::max(half.x, 0.5f) / 4)
            for (float z = -half.z; z <= half.z + 1e-3f; z += std::max(half.z, 0.5f) / 4) {
                auto [d, s] = NearestOnRoute(route, o.transform().TransformPoint(box->center + Vector3{x, 0, z}));
                // The route distance of the closest sample is kept as well, because the span and
                // grade checks below look at the road there.
                if (d < nearest) nearest = d, along = s;
            }
        // One line per volume, worst first: the span and the grade mean nothing for a volume that
        // never touches the road.
        if (nearest > roadHalfWidth)
            out.push_back(Where(level, o) + " (\"" + o.tag() + "\") stands " +
                          std::to_string(static_cast<int>(nearest)) + " m from the road: no drive meets it");
        else if (tag->spans && !SpansTheRoad(o, *box, route, along, roadHalfWidth))
            out.push_back(Where(level, o) + " (\"" + o.tag() + "\") does not reach " +
                          std::to_string(static_cast<int>(kSpanBeyond)) +
                          " m past both edges of the road: a jeep cutting the bend drives by it");
        else if (tag->slows && RollBackGrade(route, ground, along) > kRollBackGrade)
            out.push_back(Where(level, o) + " (\"" + o.tag() + "\") slows the jeep on a " +
                          Percent(RollBackGrade(route, ground, along)) + " grade: it rolls back into it");
    });
    return out;
}

std::vector<std::string> ShotsMissingTheirSubject(const ContentFile& file, float minCover) {
    constexpr float kAspect = 16.0f / 9;
    std::vector<std::string> out;
    ForEachObject(file, [&](GameObject& o) {
        auto* camera = o.GetComponent<Camera>();
        // Only cutscene cameras are judged; one that follows a vehicle has no fixed shot to check.
        if (!camera || o.GetComponent<VehicleCamera>() || !o.GetComponent<CutSceneCameraEvent>()) return;
        auto* named = o.GetComponent<ShotSubject>();
        GameObject* subject = named ? named->subject.get() : nullptr;
        if (!subject) {
            out.push_back(Where(file, o) + " names no subject (ShotSubject)");
            return;
        }
        std::vector<geometry::Box> boxes = geometry::DrawnBoxes(*subject);
        // A subject that draws nothing itself can be given bounds instead. The box stands on the
        // subject's position: bounds 2 high put its centre 1 up along the subject's own axis, and
        // the half sizes are what the box takes.
        if (boxes.empty() && named->bounds.magnitude() > 0) {
            const Transform& at = subject->transform();
            boxes.push_back({at.position() + at.rotation() * (Vector3::up() * (named->bounds.y / 2)), at.rotation(),
                             named->bounds * 0.5f, subject});
        }
        if (boxes.empty()) {
            out.push_back(Where(file, o) + ": its subject " + subject->path() + " draws nothing");
            return;
        }
        const float length = ShotLength(o);
        for (float t : {0.0f, length / 2}) {
            const std::string when = t == 0 ? "at its start" : "in its middle";
            const geometry::Pose eye = CameraAt(o, t);
            const float cover = geometry::ScreenCover(boxes, eye, camera->fieldOfView, kAspect);
            // The tests run from the plainest fault to the finest and stop at the first, so each
            // moment gives at most one line, and the search for a blocker runs only for a subject
            // that is in view and large enough.
            if (!geometry::InView(geometry::Centre(boxes), eye, camera->fieldOfView, kAspect))
                out.push_back(Where(file, o) + " " + when + ": " + subject->path() + " is out of view");
            else if (cover < minCover)
                out.push_back(Where(file, o) + " " + when + ": " + subject->path() + " covers " + Percent(cover) +
                              " of the frame");
            else if (std::string blocker = InTheWay(file, o, *subject, boxes, eye); !blocker.empty())
                out.push_back(Where(file, o) + " " + when + ": " + blocker + " hides " + subject->path());
        }
    });
    return out;
}

} // namespace wt::content
