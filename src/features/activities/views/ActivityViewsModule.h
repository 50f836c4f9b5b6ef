// The activity views' module: the NPC entry gate of the timed instances
// (NpcClickHooks::ShowActivityForm), the join window's and band cell's template classes, and
// the dump texts of the gate's window arguments.
#pragma once

namespace ActivityViewsModule {
void Install();
void Uninstall();
} // namespace ActivityViewsModule
