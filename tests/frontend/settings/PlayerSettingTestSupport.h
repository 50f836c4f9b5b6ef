// The per-character settings tests' fixture: the device-settings fixture with a local player
// whose id a test can change or take away, a server clock in a fixed time zone, and the
// events the bus delivers. Also the tests' own writer of packed don't-prompt texts, from the
// text's layout ("type,flag,year,month,day;" per entry).
#pragma once

#include <string>
#include <vector>

#include "SettingsTestSupport.h"
#include "app/AppTime.h"
#include "app/AppWorldHooks.h"
#include "frontend/settings/PlayerSetting.h"

namespace settingstest {

struct PackedEntry {
    std::string type, flag, year, month, day;  // texts, so that a fixture can hold a bad number
};

inline std::string PackDontPrompt(const std::vector<PackedEntry>& entries) {
    std::string text;
    for (const PackedEntry& e : entries) text += e.type + "," + e.flag + "," + e.year + "," + e.month + "," + e.day + ";";
    return text;
}

// The packed table of a new character: the 18 types, each not shown and without a date.
inline std::string NewDontPromptText() {
    std::vector<PackedEntry> entries;
    for (int type = 0; type < 18; ++type) entries.push_back({std::to_string(type), "0", "0", "0", "0"});
    return PackDontPrompt(entries);
}

class PlayerSettingTest : public SettingsTest {
protected:
    // 2023-11-14 22:13:20 UTC on the fake wall clock: 2023-11-15 06:13:20 on a server at UTC+8.
    static constexpr int32_t kServerZone = 8 * 3600;

    PlayerSettingTest() {
        AppTime::Reset();
        AppTime::SetOffsetServerTZ(kServerZone);
        UseHero(kHero);
        bus.AddEventHandlerOfObj(&delivered, [this](const MPEventArgs& e) { delivered.push_back(e); });
    }
    ~PlayerSettingTest() override { AppTime::Reset(); }

    void UseHero(ObjGUID id) {
        hero = id;
        AppWorldHooks::Get().HeroGuid = [this] { return hero; };
    }
    // The types of the events delivered since the last call.
    std::vector<MPETypes> TakeEvents() {
        bus.Update();
        std::vector<MPETypes> types;
        for (const MPEventArgs& e : delivered) types.push_back(e.Type);
        lastDelivered = std::move(delivered);
        delivered.clear();
        return types;
    }
    PlayerSetting& Record() {
        std::shared_ptr<PlayerSetting> record = Settings().m_PlayerSetting();
        if (!record) throw std::logic_error("no local player");
        return *record;
    }

    static inline const ObjGUID kHero = ObjGUID::MakeGuid(3, 10, 77);
    static inline const ObjGUID kOtherHero = ObjGUID::MakeGuid(3, 10, 78);
    ObjGUID hero;
    std::vector<MPEventArgs> delivered;
    std::vector<MPEventArgs> lastDelivered;
};

} // namespace settingstest
