#pragma once

namespace wt {

// Registers every gameplay component under the name the content files use.
void RegisterGameTypes();

} // namespace wt
