// The activity views' module: the NPC entry gate of the timed instances
// (NpcClickHooks::ShowActivityForm).
#pragma once

namespace ActivityViewsModule {
void Install();
void Uninstall();
} // namespace ActivityViewsModule
