#pragma once

#include <memory>

namespace wt {

class Driver;
class SandboxRemoteConfig;
class MachineDeviceQueries;

// The driver commands of the remote switches and the device tier:
//   {"cmd":"remote.set","values":{...}}       the values the next fetch returns
//   {"cmd":"remote.outcome","outcome":"success|failure|pending","reason":"throttled|error"}
//   {"cmd":"device.set","profile":{...}}      the device to pretend to be; {} or null: this machine
//   {"cmd":"switches"}                        every RemoteConfig switch and AdConstants variable
void AddSwitchesCommands(Driver& driver, std::shared_ptr<SandboxRemoteConfig> remote,
                         std::shared_ptr<MachineDeviceQueries> device);

} // namespace wt
