// The world objects' module entry points: Install fills what the folder owns, Uninstall
// empties its hook slots again.
#pragma once

namespace WorldModule {
void Install();
void Uninstall();
} // namespace WorldModule
