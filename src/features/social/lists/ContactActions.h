// What the contact menu and the contact cells both do for a player: the team invitation
// (join his open team, else create one and invite him).
#pragma once

#include "app/ObjGUID.h"

namespace contactactions {

// Without a team: applies to the first cached open team this player leads; when none, creates
// a team of goal 2 and, when it was created, invites him. With a team: invites him.
void InviteToTeam(ObjGUID player);

} // namespace contactactions
