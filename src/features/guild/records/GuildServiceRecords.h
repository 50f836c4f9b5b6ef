// The small records of the guild services kept by the guild model: auction lots and their
// log, leadership hand-overs, donations, material help and help calls. No message of this
// client fills them; the guild windows read what fills them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/ObjGUID.h"
#include "ui/UIItemData.h"

class Item;

// One guild auction lot.
class GangAuction : public CodeShare::UIItemData {
public:
    uint32_t mItemGuid = 0;
    uint32_t mItemNum = 0;
    uint32_t mItemPrice = 0;
    // Unix seconds.
    uint32_t mExpireTs = 0;
    std::vector<ObjGUID> mAppliedPlayerIds;
    std::string strBelongTo;
    std::shared_ptr<Item> mItem;
};

// One line of the auction log.
class GangAuctionLog : public CodeShare::UIItemData {
public:
    uint32_t m_nId = 0, GSId = 0, m_nGangId = 0, m_nPlayerId = 0, m_nPlayerGsId = 0, m_nItemGuid = 0, m_nItemId = 0,
             m_nItemNum = 0, m_nPrice = 0, m_nActionType = 0, m_nTime = 0;
    std::string m_strPlayerName;
};

// One leadership hand-over.
struct GangDemiseRecord {
    uint32_t mId = 0;
    uint32_t mGangId = 0;
    ObjGUID mNewMasterId;
    ObjGUID mOldMasterId;
    // Unix seconds until which the new leader is protected.
    uint32_t mProtectTime = 0;
};

// One line of the donation log.
class GangDonateLog : public CodeShare::UIItemData {
public:
    ObjGUID playerId;
    std::string playername;
    uint32_t donateItemId = 0;
    uint32_t mCreateTime = 0;
};

// A call for material help.
struct GangMaterialInfo {
    ObjGUID mPlayerId;
    uint32_t mMaterialId = 0;
    uint32_t mMaterialFlag = 0;
    uint32_t mMaterialExpireTs = 0;
};

// One help call.
struct HelpInfo {
    ObjGUID m_nPlayerId;
    std::string m_playerName;
    uint8_t m_nClass = 0;
    uint32_t m_nLevel = 0;
    uint32_t m_nGiveHelpNum = 0;
    uint32_t m_nGetHelpNum = 0;
    uint32_t m_nCallType = 0;
    uint32_t m_nParam1 = 0;
    uint32_t m_nExpireTs = 0;
};
