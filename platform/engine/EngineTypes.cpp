/*
 * Enters the engine's own component classes in the Registry, each under a fixed name.
 */
#include "EngineTypes.h"

#include "Animation.h"
#include "Animator.h"
#include "AudioListener.h"
#include "AudioSource.h"
#include "Button.h"
#include "Canvas.h"
#include "CanvasGroup.h"
#include "Image.h"
#include "RectTransform.h"
#include "Registry.h"
#include "Slider.h"
#include "Text.h"
#include "Timeline.h"

namespace wt {

void RegisterEngineTypes() {
    // The name is written out beside the class, not derived from it, so renaming a class leaves
    // its registered name unchanged until the string is changed too; content that uses the old
    // name depends on that.
    Registry::Register<RectTransform>("RectTransform");
    Registry::Register<Canvas>("Canvas");
    Registry::Register<CanvasGroup>("CanvasGroup");
    Registry::Register<Text>("Text");
    Registry::Register<Image>("Image");
    Registry::Register<Button>("Button");
    Registry::Register<Slider>("Slider");
    Registry::Register<Animator>("Animator");
    Registry::Register<Animation>("Animation");
    Registry::Register<Timeline>("Timeline");
    Registry::Register<AudioSource>("AudioSource");
    Registry::Register<AudioListener>("AudioListener");
}

} // namespace wt
