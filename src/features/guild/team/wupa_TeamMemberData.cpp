/*
 * Decodes one team member from a packet, including the worn appearance pieces, which arrive as
 * packed text.
 */
#include "features/guild/team/wupa_TeamMemberData.h"

#include "buffer/NetBuffer.h"
#include "data/TextUnpacker.h"
#include "features/items/Item.h"

void wupa_TeamMemberData::LoadDataForTeamList(NetBuffer& pck, ObjGUID leaderGuid, uint16_t count) {
    objGUID = pck.Read<ObjGUID>();
    name = pck.Read<std::string>();
    career = pck.Read<uint8_t>();
    level = pck.Read<uint32_t>();
    hpPerc = pck.Read<double>();
    instGUID = InstGUID(pck.Read<uint64_t>());
    mpPerc = pck.Read<double>();
    LoadEffectItemsFromPck(pck);
    guidId = pck.Read<uint32_t>();
    gender = pck.Read<uint8_t>();
    isOnline = pck.Read<bool>();
    lastPos = pck.Read<plaf::Vector3>();
    // Read only to move past it; otherwise transferNum would take these four bytes.
    pck.Read<float>();
    transferNum = pck.Read<uint32_t>();
    isLeader = objGUID == leaderGuid;
    memberCount = count;
}

void wupa_TeamMemberData::LoadEffectItemsFromPck(NetBuffer& pck) {
    allEffectItems = pck.Read<std::string>();
    if (allEffectItems.empty()) return;
    // Filled apart and then moved over EffectItemList, so a slot missing from the new text
    // disappears from the member.
    std::map<uint32_t, std::shared_ptr<Item>> items;
    TextUnpacker unpacker(allEffectItems);
    while (!unpacker.IsEmpty() && !unpacker.IsAnchor(u';')) {
        std::shared_ptr<Item> item;
        uint32_t slot = 0;
        // A record that yields no item is left out, and the loop goes on with the next.
        if (Item::LoadAppearenceItem(unpacker, item, slot) && item) items[slot] = std::move(item);
    }
    EffectItemList = std::move(items);
}
