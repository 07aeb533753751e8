#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"
#include "engine/Vector3.h"

namespace wt {

// On a cutscene camera: what its shot is there to show. The content checks hold every
// shot to framing it, and the contact sheet of shots captions the picture with it.
class ShotSubject : public Component {
public:
    Ref<GameObject> subject;
    // For a subject placed there at run time (the player's jeep at a reset point): the
    // size of the box it fills, standing on the subject's point.
    Vector3 bounds;

    static void Describe(TypeBuilder<ShotSubject>& t) {
        t.Field("subject", &ShotSubject::subject);
        t.Field("bounds", &ShotSubject::bounds);
    }
};

} // namespace wt
