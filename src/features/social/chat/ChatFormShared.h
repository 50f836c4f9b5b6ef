// What the two chat windows share: the hero's guild and team tests of the channel rules, and
// the emoticon list built from the emoticon atlas, the turning icons of the item pickers.
#pragma once

#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"

namespace CodeShare {
class UIFaceExpression;
class UIItemSlot;
}

namespace chatshared {

bool HeroHasGuild();
bool HeroHasTeam();
// The atlas sprites whose name begins with `prefix`, in atlas order, as emoticon records.
void FillFaceList(const plaf::Ref<CodeShare::UIFaceExpression>& face, std::string_view prefix,
                  CodeShare::UIItemDataList& list);
// An item picker's selection: the cell left stops turning its 3D icon, the chosen one starts.
void TurnItemIcons(CodeShare::UIItemSlot* chosen, CodeShare::UIItemSlot* left);

} // namespace chatshared
