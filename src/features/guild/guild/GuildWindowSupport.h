// What the guild windows share: the hero's guild model and own guild, the session, the
// texts and prompts, the guild-channel lines, the member count of a guild row and the list
// of listed guilds by position.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "features/guild/records/Gang.h"
#include "platform/ui/UiTypes.h"
#include "ui/UIItemData.h"

class GameSession;
class GangInformation;
class DirtyNode;
class MPEventArgs;
namespace plaf {
class GameObject;
class Label;
}
namespace CodeShare {
class UIItemGrid;
}

namespace guildwindows {

// The hero's guild model; none before the hero's first create block.
Gang* HeroGang();
// 0 without a guild model.
uint32_t OwnGuildId();
// The own post; 0 (the master) without a guild model.
int8_t OwnPost();
bool IsMaster();
GameSession* Session();
std::string Text(uint32_t id);
void Prompt(uint32_t textId);
// A line on the guild channel, to nobody, without links.
void GuildLine(const std::string& text);
// Raises an event now (its listeners run at the next delivery).
void Raise(uint32_t type);
// The toggle on the object that raised a click is on.
bool ToggleOn(plaf::GameObject* sender);
// The own relation with a guild; none without one.
const uint8_t* RelationWith(uint32_t guildId);
// The presentation of a relation value: 0 and 1 friendly, 2 and above hostile.
std::string RelationText(uint8_t relation);
// The relation's colour; gray for none.
plaf::UiColor RelationColor(const uint8_t* relation);
// "{total}/{capacity}", in red when the guild is full.
std::string MemberCountText(const GangInformation& info);
// The hero's level.
int32_t HeroLevel();

// The listed guilds by position (keys 0 up to 998) as rows, in key order; the first row is
// selected when `selectFirst` and there is one, else the selection is cleared; the grid is
// repositioned and back at its top.
void FillGuildRows(const Gang::GangMap& guilds, CodeShare::UIItemDataList& rows, CodeShare::UIItemGrid* grid,
                   bool selectFirst);
// Marks every row of a grid for redraw.
void RedrawRows(CodeShare::UIItemGrid* grid);
// The events a guild list follows: 26 the listed guilds, 30 a search's result (FillGuildRows),
// 28 every row and the list itself redrawn. False for any other event.
bool FollowGuildListEvent(const MPEventArgs& args, CodeShare::UIItemDataList& rows, CodeShare::UIItemGrid* grid,
                          bool selectFirst, DirtyNode& list);

} // namespace guildwindows
