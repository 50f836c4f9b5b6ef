// The activity views' module: the NPC entry gate of the timed instances
// (NpcClickHooks::ShowActivityForm), the join window's and band cell's template classes, and
// the dump texts of the gate's window arguments; the maze's, the refine tower's and the
// Wolf Spirit Fortress's windows, and what the world, the NPC click and the main screen ask
// of them (WorldHooks::IsInQianyue, NpcClickHooks::HasAltarBattleView and AltarLeftCount,
// MainWindowNeighbours::RefineTowerStage); the dragon invasion's status request at map entry
// (SceneSetUpHooks::SendGetFireDragonOpenStatus).
#pragma once

namespace ActivityViewsModule {
void Install();
void Uninstall();
} // namespace ActivityViewsModule
