/*
 * Forwards each static call to the clock of whichever engine is current, keeping no state here.
 * Deltas and the scale are narrowed to float, while running times stay double to keep their
 * precision as they grow.
 */
#include "Time.h"

#include <algorithm>

#include "Engine.h"

namespace wt {

float Time::deltaTime() { return static_cast<float>(Engine::current().time().deltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(Engine::current().time().unscaledDeltaTime); }
float Time::fixedDeltaTime() { return static_cast<float>(Engine::current().time().fixedDeltaTime); }
double Time::time() { return Engine::current().time().time; }
double Time::unscaledTime() { return Engine::current().time().unscaledTime; }
double Time::realtimeSinceStartup() { return Engine::current().time().realtimeSinceStartup; }
float Time::timeScale() { return static_cast<float>(Engine::current().time().timeScale); }
// A negative scale is stored as 0, so -1 stops game time.
void Time::SetTimeScale(float scale) { Engine::current().time().timeScale = std::max(0.0f, scale); }
std::uint64_t Time::frameCount() { return Engine::current().time().frameCount; }

} // namespace wt
