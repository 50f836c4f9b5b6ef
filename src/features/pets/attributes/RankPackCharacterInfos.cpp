/*
 * Asks the server for a ranked player's details, parses the reply into a record and an item map,
 * and passes both on as an event; the grid cell for single or paired attribute values is here too.
 */
#include "features/pets/attributes/RankPackCharacterInfos.h"

#include <any>
#include <exception>
#include <utility>
#include <vector>

#include "app/MPEventManager.h"
#include "buffer/NetBuffer.h"
#include "features/activities/ActivityRequests.h"
#include "features/items/Item.h"
#include "features/items/PackedItems.h"
#include "platform/Log.h"

void RankPackCharacterInfos::SetRankData(NetBuffer& buffer) {
    // The order and the field types are the wire layout: reordering a line or widening a field
    // shifts everything read after it.
    buffer.Read(m_playerId);
    buffer.Read(m_playerName);
    buffer.Read(m_lastLevel);
    buffer.Read(m_career);
    buffer.Read(m_gender);
    buffer.Read(m_lastFightValue);
    buffer.Read(m_isOnline);
    buffer.Read(m_lastOnlineTime);
    buffer.Read(m_guildId);
    buffer.Read(m_guildName);
    buffer.Read(m_rebornNum);
    buffer.Read(m_camp);
    buffer.Read(m_transferNum);
}

void RankingPlayerAttrItemSlot::OnReset() {
    UIItemSlot::OnReset();
    auto record = GetItemData<RankPlayerAttrItemData>();
    if (!record) return;
    // Init comes first because Reset takes the name and the potential check from the kind it
    // stores.
    m_pairInfo.Init(record->m_attrID);
    if (record->m_itemState) m_pairInfo.Reset(record->m_attrID, record->m_attrValues, record->m_attrValuesX1);
    else m_pairInfo.Reset(record->m_attrID, record->m_attrValues);
}

namespace RankPlayerDetails {

void ReadReply(NetBuffer& reply, RankPackCharacterInfos& record, std::map<uint32_t, std::shared_ptr<Item>>& items) {
    record.SetRankData(reply);
    PackedItems::Read(reply.Read<std::string>(), items);
}

void Request(uint32_t playerId) {
    ActivityRequests::SendRPCRankingListPlayerData(playerId, [](NetBuffer& reply, int32_t err, bool /*eof*/) {
        if (err != 0) {
            plaf::Log::Error("RankPlayerDetails: the details request failed, error " + std::to_string(err));
            return;
        }
        auto record = std::make_shared<RankPackCharacterInfos>();
        std::map<uint32_t, std::shared_ptr<Item>> items;
        try {
            // A parse that throws may leave both objects half filled; they are local, so the early
            // return discards them and no event goes out.
            ReadReply(reply, *record, items);
        } catch (const std::exception& e) {
            plaf::Log::Error(std::string("RankPlayerDetails: a broken details reply: ") + e.what());
            return;
        }
        // Receivers must any_cast to exactly std::shared_ptr<RankPackCharacterInfos> and the map
        // type, as AnalysisRankListData does, since std::any allows no conversions.
        if (MPEventManager* bus = MPEventManager::Instance())
            bus->AddNewEvent(MPEventArgs(MPETypes::RANKPLAYERINFO, 0, {std::any(record), std::any(std::move(items))}));
    });
}

} // namespace RankPlayerDetails
