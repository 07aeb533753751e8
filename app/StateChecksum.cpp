/*
 * Gathers the state of several systems into an ordered list of named text values, and converts
 * such a list to and from one line. Poses and times stay readable, so a difference shows what
 * moved, while preferences and advert state are reduced to hashes. A missing object gives the word
 * "none" and not a dropped field, so the names and their order stay the same from one call to the
 * next.
 */
#include "StateChecksum.h"

#include <algorithm>
#include <sstream>

#include "RunRecord.h"
#include "ads/AdController.h"
#include "ads/AdsManager.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/RunJournal.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "game/JeepController.h"
#include "render/Camera.h"

namespace wt {
namespace {

// Seven numbers joined by commas, position first and then rotation, with no spaces to split the
// field.
std::string Pose(const Transform* t) {
    if (!t) return "none";
    const Vector3 p = t->position();
    const Quaternion q = t->rotation();
    std::string out;
    for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) out += (out.empty() ? "" : ",") + RunJournal::ExactText(v);
    return out;
}

// The type letter keeps the integer 1 ("i1") apart from the string "1" ("s1"), and the zero bytes
// mark where a key or value ends, so key "ab" with "c" cannot run together like "a" with "bc". The
// order of the entries affects the hash.
std::string Preferences() {
    std::string bytes;
    for (const auto& [key, value] : Engine::current().prefs().entries()) {
        bytes += key;
        bytes += '\0';
        if (const int* i = std::get_if<int>(&value))
            bytes += "i" + std::to_string(*i);
        else if (const float* f = std::get_if<float>(&value))
            bytes += "f" + RunJournal::ExactText(*f);
        else
            bytes += "s" + std::get<std::string>(value);
        bytes += '\0';
    }
    return RunRecord::Hash(bytes);
}

// Two pending rewards, no interstitial callback and adverts ready give "2:0:ready".
std::string Rewards() {
    const AdsManager* ads = AdsManager::Instance();
    return std::to_string(AdsManager::gaveRewardMethod.size()) + ":" +
           std::to_string(AdsManager::callAfterInterstitial.size()) + ":" +
           (ads ? (ads->Ads_Ready() ? "ready" : "waiting") : "none");
}

std::string Adverts() {
    const AdController* controller = AdController::Instance();
    return controller ? RunRecord::Hash(controller->StateJson().dump()) : "none";
}

} // namespace

StateChecksum::Fields StateChecksum::Take() {
    JeepController* jeep = JeepController::instance.get();
    Camera* camera = Camera::main();
    const TimeState& t = Engine::current().time();
    // The scene and the game clock catch a run that took another way (a load, a pause) early.
    std::string scene = Engine::current().scenes().active().name();
    std::replace(scene.begin(), scene.end(), ' ', '_'); // a field holds no space
    return {{"scene", scene},
            {"time", RunRecord::ExactSeconds(t.time) + "x" + RunRecord::ExactSeconds(t.timeScale)},
            {"jeep", Pose(jeep ? &jeep->transform() : nullptr)},
            {"camera", Pose(camera ? &camera->transform() : nullptr)},
            {"gamedata", Preferences()},
            {"rewards", Rewards()},
            {"ads", Adverts()}};
}

std::string StateChecksum::Format(const Fields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) out += (out.empty() ? "" : " ") + name + "=" + value;
    return out;
}

// Splits on whitespace and then at the first "=", so a value may itself contain "=". Words without
// one, or starting with one, are dropped. A space inside a value would cut it short here, which is
// why the scene name "Level 1" is stored as "Level_1".
StateChecksum::Fields StateChecksum::Parse(const std::string& text) {
    Fields fields;
    std::istringstream in(text);
    std::string word;
    while (in >> word)
        if (const std::size_t eq = word.find('='); eq != std::string::npos && eq > 0)
            fields.emplace_back(word.substr(0, eq), word.substr(eq + 1));
    return fields;
}

} // namespace wt
