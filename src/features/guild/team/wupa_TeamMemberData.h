// One team member as the team-info message, the member-sync message and the team-list reply
// carry it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "app/InstGUID.h"
#include "app/ObjGUID.h"
#include "platform/Math.h"
#include "ui/UIItemData.h"

class Item;
class NetBuffer;

class wupa_TeamMemberData : public CodeShare::UIItemData {
public:
    uint32_t objId = 0;
    std::string sectName;
    uint32_t level = 0;
    std::string name;
    int64_t lastFightingValue = 0;
    uint8_t career = 0;
    uint8_t gender = 0;
    bool isLeader = false;
    ObjGUID objGUID;
    double hpPerc = 0;  // health fraction, 0 to 1
    double mpPerc = 0;  // mana fraction, 0 to 1
    InstGUID instGUID;  // the instance the member is in
    // Display slot -> the appearance piece worn there.
    std::map<uint32_t, std::shared_ptr<Item>> EffectItemList;
    std::string allEffectItems;  // the packed form of EffectItemList
    uint32_t guidId = 0;
    bool isOnline = true;
    uint16_t memberCount = 0;
    plaf::Vector3 lastPos{};
    plaf::Vector3 m_MemberDir{};
    uint32_t transferNum = 0;  // number of class changes

    // One member of the team-info message: ObjGUID, name, u8 career, u32 level, f64 health,
    // InstGUID, f64 mana, the effect items, u32 guidId, u8 gender, bool online, Vector3 last
    // position, f32 (not kept), u32 transfer count.
    void LoadDataForTeamList(NetBuffer& pck, ObjGUID leaderGuid, uint16_t count);
    // One string: the member's packed appearance pieces (slot, type id, forge level, flag per
    // record, up to the end or a ";"). An empty one keeps the pieces held; a later record of
    // a slot replaces an earlier one.
    void LoadEffectItemsFromPck(NetBuffer& pck);
};
