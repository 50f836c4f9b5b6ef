// The table database's module: the codec set-up of the start-up and of the root, and the
// start-up texts load (on DataManager::Instance(), made by the host). It declares the slots
// through which the database reaches later subsystems (DataHooks) and the ports through
// which the look-ups and rules read them.
#pragma once

#include <vector>

namespace plaf { class HookGroup; }

namespace DataModule {

void Install();
// Empties the slots Install filled, and every slot of the database's groups.
void Uninstall();
// DataHooks and the ports (GameStatePort, GangPort, IconSetPort, ItemPort, MainLayerPort,
// PromptPort, QuestNpcPort, ResourcePort, SpellPort).
std::vector<plaf::HookGroup*> SlotGroups();

} // namespace DataModule
