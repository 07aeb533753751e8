#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

// On a cutscene camera: what its shot is there to show. The content checks hold every
// shot to framing it, and the contact sheet of shots captions the picture with it.
class ShotSubject : public Component {
public:
    Ref<GameObject> subject;

    static void Describe(TypeBuilder<ShotSubject>& t) { t.Field("subject", &ShotSubject::subject); }
};

} // namespace wt
