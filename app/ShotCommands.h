#pragma once

namespace wt {

class Driver;

// The driver command that tells which camera draws the screen, for the contact sheet of
// shots (scripts/shots):
//   {"cmd":"shot"}   camera (its path, or null), subject (the path its shot names, or
//                    null) and length (seconds until the shot calls its end, 0 if none)
void AddShotCommands(Driver& driver);

} // namespace wt
