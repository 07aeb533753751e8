/*
 * Turns timeline progress into the model's position on each update. Driving out starts at most
 * once per activation: out_ latches when the animator asks for it and is cleared only by OnEnable.
 */
#include "ShowroomDrive.h"

#include <algorithm>

#include "JeepSelectionAnim.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace wt {

void ShowroomDrive::Describe(TypeBuilder<ShowroomDrive>& t) {
    t.Field("animator", &ShowroomDrive::animator);
    t.Field("driveIn", &ShowroomDrive::driveIn);
    t.Field("driveOut", &ShowroomDrive::driveOut);
    t.Field("inFrom", &ShowroomDrive::inFrom);
    t.Field("outTo", &ShowroomDrive::outTo);
}

// Taken before OnEnable moves the model to inFrom: this resting place ends the way in and starts
// the way out.
void ShowroomDrive::Awake() { place_ = transform().localPosition(); }

void ShowroomDrive::OnEnable() {
    out_ = false;
    transform().SetLocalPosition(inFrom);
}

float ShowroomDrive::Share(const Timeline& t) {
    return t.duration > 0 ? std::clamp(static_cast<float>(t.time() / t.duration), 0.0f, 1.0f) : 1.0f;
}

void ShowroomDrive::Update() {
    const bool wantOut = animator && animator->GetBool(JeepSelectionAnim::kOut);
    if (wantOut && !out_ && driveOut) {
        out_ = true;
        if (driveIn) driveIn->Stop();
        driveOut->Play();
    }
    const Timeline* playing = out_ ? driveOut.get() : driveIn.get();
    if (!playing) return;
    const Vector3 from = out_ ? place_ : inFrom;
    const Vector3 to = out_ ? outTo : place_;
    // A timeline that is not playing counts as finished, which holds the model at the end point; 1
    // second into a 4-second timeline, s is 0.25.
    const float s = playing->isPlaying() ? Share(*playing) : 1.0f;
    transform().SetLocalPosition(from + (to - from) * s);
}

} // namespace wt
