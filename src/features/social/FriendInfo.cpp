/*
 * Decodes one friend, foe or request record, the shared base part first and then the list's own
 * fields; the order of the reads is the wire order.
 */
#include "features/social/FriendInfo.h"

#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"

void FriendInfo::LoadInfo(NetBuffer& pck) {
    SocialCharacterInfo::LoadInfo(pck);
    info.createTime = pck.Read<int64_t>();
    info.friendlyVal = pck.Read<uint64_t>();
    m_bIsOnline = pck.Read<bool>();
    m_intimacy = info.friendlyVal;
    const auto& rows = DBMgr::Instance().tblFriendShip;
    const FriendShip* level = rows->GetReverseLowerBoundEntry(m_intimacy);
    if (level) m_intimacyLevel = level->Lv;
    const FriendShip* next = rows->GetLowerBoundEntry(m_intimacy);
    // With no next row the reached level's own value is used; with neither row both level fields
    // keep their earlier values.
    if (!next) next = level;
    if (next) m_intimacyToNextLevel = next->FriendShipValue;
}

void FoeInfo::LoadInfo(NetBuffer& pck) {
    SocialCharacterInfo::LoadInfo(pck);
    info.createTime = pck.Read<int64_t>();
}

void ApplyInfo::LoadInfo(NetBuffer& pck) {
    SocialCharacterInfo::LoadInfo(pck);
    info.createTime = pck.Read<int64_t>();
}
