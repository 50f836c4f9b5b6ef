// The NPC services as the quests module installs them: the function index behind the NPC
// click and the NPC templates, the function windows' classes and the PK-reduction answer.
#pragma once

namespace plaf {
class HookFills;
}

namespace NpcServices {
void Install(plaf::HookFills& fills);
void Uninstall();
}
