// Character records: the server's complete character record with its five part records,
// and the two reduced views sharing its table name "inst_player_char": the public outline
// and the preview entry of the character list (the only one the client decodes).
#pragma once

#include "data/rows/RowFamily.h"

// ---- part records, read in place

class IpcFlags : public RowRecord {
#define IPCFLAGS_FIELDS(F) F(isInit, bool)
    ROW_RECORD(IpcFlags, IPCFLAGS_FIELDS)
};

// The appearance chosen at creation: the character type id and four single bytes.
class IpcAppearance : public RowRecord {
#define IPCAPPEARANCE_FIELDS(F) \
    F(charTypeId, uint32)       \
    F(hairType, uint8)          \
    F(hairColor, uint8)         \
    F(face, uint8)              \
    F(skin, uint8)
    ROW_RECORD(IpcAppearance, IPCAPPEARANCE_FIELDS)
};

// Capacities, bank currencies and potentials.
class IpcStatValue : public RowRecord {
#define IPCSTATVALUE_FIELDS(F)          \
    F(bagCapacity, uint32)              \
    F(bankCapacity, uint32)             \
    F(bagExCapacity, list<uint32>)      \
    F(bankCurrencies, list<int64>)      \
    F(potentials, list<int32>)          \
    F(Expotentials, list<int32>)
    ROW_RECORD(IpcStatValue, IPCSTATVALUE_FIELDS)
};

// Each ranked value with the time it was reached.
class IpcRankValue : public RowRecord {
#define IPCRANKVALUE_FIELDS(F)         \
    F(lastLevelTime, int64)            \
    F(lastFightValue, uint64)          \
    F(lastFightValueTime, int64)       \
    F(lastAchievePoint, uint32)        \
    F(lastAchieveTime, int64)          \
    F(lastRebornNum, uint32)           \
    F(lastRebornNumTime, int64)        \
    F(lastFinishTaskNum, uint32)       \
    F(lastFinishTaskNumTime, int64)
    ROW_RECORD(IpcRankValue, IPCRANKVALUE_FIELDS)
};

// Values shared with other players.
class IpcShareValue : public RowRecord {
#define IPCSHAREVALUE_FIELDS(F)                \
    F(equipItems, string)                      \
    F(attrValues, string)                      \
    F(lastWeekContributeGloryCount, uint32)    \
    F(luckyRollRound, uint32)                  \
    F(luckyRollScore, uint32)                  \
    F(luckyRollLastTime, int64)                \
    F(canDeleteTime, int64)
    ROW_RECORD(IpcShareValue, IPCSHAREVALUE_FIELDS)
};

// ---- the character list entry

// One character of the character list reply (records back to back up to the end of the
// message). ipcEffectItems: packed text of appearance entries (slot, item type id, forge
// level, excellent flag) up to the end of the text.
class InstPlayerPreviewInfo : public RowRecord {
#define INSTPLAYERPREVIEWINFO_FIELDS(F) \
    F(ipcInstID, uint32)                \
    F(ipcNickName, string)              \
    F(ipcAppearance, IpcAppearance)     \
    F(ipcCareer, uint8)                 \
    F(ipcGender, uint8)                 \
    F(ipcLevel, uint32)                 \
    F(ipcVipLevel, uint32)              \
    F(ipcRebornNum, uint32)             \
    F(ipcTransferNum, uint32)           \
    F(ipcEffectItems, string)
    ROW_RECORD(InstPlayerPreviewInfo, INSTPLAYERPREVIEWINFO_FIELDS)
    ROW_TABLE("inst_player_char", Hash, ipcInstID)
};

// ---- the server's records, decoded by no message handler of the client

// The complete character record (65 fields).
class inst_player_char : public RowRecord {
#define INST_PLAYER_CHAR_FIELDS(F)          \
    F(ipcInstID, uint32)                    \
    F(ipcAcctID, uint32)                    \
    F(ipcNickName, string)                  \
    F(ipcFlags, IpcFlags)                   \
    F(ipcAppearance, IpcAppearance)         \
    F(ipcCareer, uint8)                     \
    F(ipcGender, uint8)                     \
    F(ipcCamp, uint8)                       \
    F(ipcMapType, uint16)                   \
    F(ipcMapID, uint16)                     \
    F(ipcPosX, float32)                     \
    F(ipcPosY, float32)                     \
    F(ipcPosZ, float32)                     \
    F(ipcPosO, float32)                     \
    F(ipcRebornNum, uint32)                 \
    F(ipcTransferNum, uint32)               \
    F(ipcVipLevel, uint32)                  \
    F(ipcLevel, uint32)                     \
    F(ipcExp, int64)                        \
    F(ipcCurHP, int64)                      \
    F(ipcCurMP, int64)                      \
    F(ipcCurAG, int64)                      \
    F(ipcCurSD, int64)                      \
    F(ipcCurrencies, list<int64>)           \
    F(ipcServerID, uint32)                  \
    F(ipcCreateTime, int64)                 \
    F(ipcLastLoginTime, int64)              \
    F(ipcLastOnlineTime, int64)             \
    F(ipcDeleteTime, int64)                 \
    F(ipcActivityStatus, string)            \
    F(ipcVipStatus, string)                 \
    F(ipcVipService, string)                \
    F(ipcQuestionAnswers, string)           \
    F(ipcQuestsDone, string)                \
    F(ipcQuests, string)                    \
    F(ipcEffectItems, string)               \
    F(ipcStorageItems, string)              \
    F(ipcStorageStatus, string)             \
    F(ipcMountStatus, string)               \
    F(ipcPetStatus, string)                 \
    F(ipcShopStatus, string)                \
    F(ipcJueXueStatus, string)              \
    F(ipcTitleStatus, string)               \
    F(ipcWealStatus, string)                \
    F(ipcSpellStatus, string)               \
    F(ipcAchieveStatus, string)             \
    F(ipcSpellSlots, string)                \
    F(ipcSpells, string)                    \
    F(ipcBuffs, string)                     \
    F(ipcAuraObjects, string)               \
    F(ipcSummonObjects, string)             \
    F(ipcCooldowns, string)                 \
    F(ipcLocalBuffs, string)                \
    F(ipcLocalAuraObjects, string)          \
    F(ipcLocalSummonObjects, string)        \
    F(ipcLocalCooldowns, string)            \
    F(ipcComponentStatus, string)           \
    F(ipcJsonValue, string)                 \
    F(ipcF32Values, list<float32>)          \
    F(ipcS32Values, list<int32>)            \
    F(ipcS64Values, list<int64>)            \
    F(ipcStatValue, IpcStatValue)           \
    F(ipcRankValue, IpcRankValue)           \
    F(ipcShareValue, IpcShareValue)         \
    F(ipcClientData, map<uint8, string>)
    ROW_RECORD(inst_player_char, INST_PLAYER_CHAR_FIELDS)
    ROW_TABLE("inst_player_char", Hash, ipcInstID)
};

// A public outline of a character, in an order of its own: level before VIP level, the
// part records and the rebirth and transfer counts last.
class InstPlayerOutlineInfo : public RowRecord {
#define INSTPLAYEROUTLINEINFO_FIELDS(F) \
    F(ipcInstID, uint32)                \
    F(ipcAcctID, uint32)                \
    F(ipcNickName, string)              \
    F(ipcFlags, IpcFlags)               \
    F(ipcCareer, uint8)                 \
    F(ipcGender, uint8)                 \
    F(ipcCamp, uint8)                   \
    F(ipcMapType, uint16)               \
    F(ipcMapID, uint16)                 \
    F(ipcPosX, float32)                 \
    F(ipcPosY, float32)                 \
    F(ipcPosZ, float32)                 \
    F(ipcPosO, float32)                 \
    F(ipcLevel, uint32)                 \
    F(ipcVipLevel, uint32)              \
    F(ipcServerID, uint32)              \
    F(ipcCreateTime, int64)             \
    F(ipcLastOnlineTime, int64)         \
    F(ipcEffectItems, string)           \
    F(ipcRankValue, IpcRankValue)       \
    F(ipcShareValue, IpcShareValue)     \
    F(ipcStatValue, IpcStatValue)       \
    F(ipcRebornNum, uint32)             \
    F(ipcTransferNum, uint32)
    ROW_RECORD(InstPlayerOutlineInfo, INSTPLAYEROUTLINEINFO_FIELDS)
    ROW_TABLE("inst_player_char", Hash, ipcInstID)
};
