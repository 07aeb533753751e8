#pragma once

namespace wt {

class Driver;
class Renderer;

// The driver's screenshot command: {"cmd":"screenshot","file":F} writes a PNG of the
// current view to exactly F (no shell, no directories made) and answers its size.
void AddRenderCommands(Driver& driver, Renderer& renderer);

} // namespace wt
