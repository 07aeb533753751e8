#pragma once

#include <memory>

namespace wt {

class Driver;
class Engine;
class SandboxAdMediation;
class SandboxNativeAlert;

// The driver commands of the ad sandbox, the native alerts and the app's focus:
//   {"cmd":"ads.set","format":"interstitial|rewarded|banner|mrec|appopen", knobs...}
//       knobs: fill, error, latencySeconds, displayFails, displayError,
//              reward ("before|after|never"), closeAfterSeconds (null: until ads.close), revenue, network
//   {"cmd":"ads.state"}                 the controller's formats, clocks and flags, and the sandbox's
//   {"cmd":"ads.close","format":F}      the player closes the full-screen advert now
//   {"cmd":"alerts"}                    open alerts; {"cmd":"alert.dismiss"} presses the oldest one's button
//   {"cmd":"app.pause"}, {"cmd":"app.resume"}
void AddAdsCommands(Driver& driver, Engine& engine, std::shared_ptr<SandboxAdMediation> ads,
                    std::shared_ptr<SandboxNativeAlert> alerts);

} // namespace wt
