// The typed game configuration, parsed from the "configure" table once all tables are
// loaded (a phase-3 task of the table loader). Read-only after the load.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/RefreshTime.h"
#include "data/SpellCountData.h"
#include "data/rows/SystemRows.h"

class DBMgr;

class GameConfig {
public:
    static GameConfig& Instance();

    GameConfig() = default;
    GameConfig(const GameConfig&) = delete;
    GameConfig& operator=(const GameConfig&) = delete;

    // Registers LoadAllConfig of the instance as a phase-3 task of `db`; call it before any
    // other phase-3 registration so that it runs first.
    static void RegisterLoadTask(DBMgr& db);

    // Parses rows 2 to 11 of DBMgr::Instance().tblConfigure into the fields, starting from
    // an empty configuration. A missing row, a repeated key in rows 2 or 5, a repeated name
    // in row 10 or a row 7 without '|' stops it there (what was parsed stays) and reports
    // "load game config error ! " through DataManager::OnLoadFailed.
    void LoadAllConfig();

    // Rows 8 and 9, whole; absent until loaded.
    const std::optional<std::string>& PlayerNameInputInclude() const { return mPlayerNameInputInclude; }
    const std::optional<std::string>& PlayerNameInputExclude() const { return mPlayerNameInputExclude; }

    std::map<uint32_t, std::string> WeaponActionTypes;  // row 2: weapon action type -> animation
    std::vector<std::string> SpellActions;              // row 3
    std::vector<uint32_t> StoreShopType;                // row 4
    std::map<uint32_t, std::string> mountActions;       // row 5
    std::vector<std::string> specialDieAnim;            // row 6
    // No row fills these; their readers see them empty.
    std::map<uint32_t, uint32_t> EquipReputeReq;
    std::map<uint32_t, uint8_t> EquipRootClass;
    std::unordered_set<uint32_t> PercentageAttributeType;
    std::vector<uint32_t> EquipQiHunParams;
    std::vector<uint32_t> SocialCounts;
    std::vector<RefreshTime> RefreshShopNeedTime;
    std::vector<RefreshTime> RefreshConsignmentNeedTime;
    std::map<uint32_t, uint32_t> CreatingRoles;
    std::map<uint32_t, std::vector<uint32_t>> CompositemGoods;
    std::map<uint32_t, std::vector<uint32_t>> MedalSubType;
    std::map<std::string, std::vector<std::vector<SpellCountData>>> GuMuAotoCamBatSpells;
    // Row 7: the attachment points before '|', the effect name after it.
    std::vector<std::string> m_equip15SfxPoint;
    std::optional<std::string> m_equip15SfxName;
    // Rows 10 and 11: animation name -> cross-fade time in milliseconds.
    std::map<std::string, uint32_t> m_smoothAction;

private:
    void Clear();
    void Parse();
    static std::string CfgVal(configure_Id id);

    std::optional<std::string> mPlayerNameInputInclude;
    std::optional<std::string> mPlayerNameInputExclude;
};
