#pragma once

namespace wt {

class Driver;

// The driver command of the network sandbox:
//   {"cmd":"network","reachability":"none|carrier|lan"}   the network the device is on from now
void AddNetworkCommands(Driver& driver);

} // namespace wt
