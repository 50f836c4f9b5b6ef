// What the name look-ups read of the quest and NPC subsystem: the NPC templates. Quest logs
// are seen through RuleQuestLog (GameRulePorts.h).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

struct NpcTemplateView {
    uint32_t NameId = 0;
    uint32_t ModelID = 0;
};

struct QuestNpcPort {
    // NpcPrototype::mTemplateList's entry of an NPC id; none when there is none.
    std::function<std::optional<NpcTemplateView>(uint32_t npcId)> FindNpcTemplate;

    static QuestNpcPort& Get();
    static void Reset();
};
