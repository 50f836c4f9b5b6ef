// The siege task panel's row of the hero's guild: waiting texts during the opening phase,
// then the side's texts, with the count-down to the end of the opening phase or of the battle.
#pragma once

#include <memory>

#include "app/DateTime.h"
#include "features/guild/siege/SiegeRecords.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class ComponentFactory;
class Label;
}
class GuildWar;

class SiegeWarTaskItemSlot : public CodeShare::UIItemSlot {
public:
    static constexpr int kBattleMinutes = 35, kOpeningMinutes = 5;

    plaf::Ref<plaf::Label> taskHintLab, targetLab, targetHintLab, surplusLab, timeLab;
    std::shared_ptr<SiegeWarStageData> data;
    DateTime nextDataTime;  // the end of the battle, on the server clock
    const GuildWar* guildWarBattleData = nullptr;
    const GuildWar* guildWarNowData = nullptr;
    TimeSpan fiveTime{};  // the battle's start + 5 minutes, as a time of day

    void OnReset() override;
    void Init();
    void InitNextDateTime();
    void UpdateTime();

    static void Register(plaf::ComponentFactory& factory);

protected:
    void OnFrame() override;
};
