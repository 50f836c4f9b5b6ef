// The commands of the NPC windows' buttons: '|'-separated fields, the first a command word
// ("FixSingleItem", "FixAllItem") or the template name of a window.
#pragma once

#include <string>
#include <vector>

#include "app/ObjGUID.h"
#include "ui/FormParamter.h"

namespace NpcCommands {

// The fields of a command.
std::vector<std::string> Split(const std::string& command);
// The first field.
std::string Word(const std::string& command);
// "FixSingleItem": the bag opens for repairing one item at the NPC.
void FixSingleItem(ObjGUID npc);
// "FixAllItem": the repair of everything worn, at the NPC.
void FixAllItem(ObjGUID npc);
// Pushes the window of that template name; a name without a template opens nothing.
void OpenWindow(const std::string& name, CodeShare::FormParamterPtr params);

} // namespace NpcCommands
