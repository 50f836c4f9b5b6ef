// What the main window reads of the friends, team, activity and war features, which are
// not built yet: each slot stands for the call named beside it and gives the default named
// there while empty. The features fill them when they land.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ObjGUID.h"
#include "platform/HookSlot.h"
#include "ui/UIItemData.h"

// A party member as the team feature describes it (wupa_TeamMemberData).
struct MainWindowTeamMember {
    ObjGUID objGUID;
    uint32_t guidId = 0;
    int32_t level = 0;
    uint32_t career = 0;
    uint32_t gender = 0;
    std::string name;
    bool online = true;
};

// A record of the party list: the member and its 1-based place (TeamItemData).
class TeamItemData : public CodeShare::UIItemData {
public:
    std::shared_ptr<MainWindowTeamMember> memberData;
    int32_t num = 0;
};

// The hero's mount or guard item: whether it is a mount (class Mount), its name, its
// life (itemCreatureLife) and its durability maximum (MountPrototype or ElfConfig row).
struct MainWindowGuardItem {
    bool isMount = false;
    std::string name;
    int64_t life = 0;
    int32_t durabilityMax = 0;
};

struct MainWindowNeighbours : plaf::HookGroupOf<MainWindowNeighbours> {
    MainWindowNeighbours() : HookGroupOf("MainWindowNeighbours") {}

    // Social::IsIgnore(guid) of the hero's social lists; default false.
    HOOK_SLOT(IsIgnoredSender, bool(ObjGUID sender));
    // Team: whether the hero is in a party, its leader (GetLeaderInfo) and the member map's
    // entries in map order (null entries allowed); defaults: no party.
    HOOK_SLOT(InParty, bool());
    HOOK_SLOT(PartyLeader, std::shared_ptr<MainWindowTeamMember>());
    HOOK_SLOT(PartyMembers, std::vector<std::shared_ptr<MainWindowTeamMember>>());
    // Whether the hero holds a quest of that quest type id; default false.
    HOOK_SLOT(HasQuestOfType, bool(uint32_t questTypeId));
    // RefineTowerMgr's current stage; default 0.
    HOOK_SLOT(RefineTowerStage, int32_t());
    // GameState::StartAutoCombat(objType, objID, isneedevent, isneedsetpos) and
    // GameState::StopAutoCombatState of the auto combat.
    HOOK_SLOT(StartAutoCombat, void(uint32_t objType, uint32_t objID, bool isneedevent, bool isneedsetpos));
    HOOK_SLOT(StopAutoCombatState, void());
    // The current map id is in the disabledmapid list of the hero's equipped mount's
    // MountPrototype row; default false.
    HOOK_SLOT(MountDisabledHere, bool());
    // The hero's item in attach slot Pet_Guard, as the mount bar shows it; default none.
    HOOK_SLOT(GuardItem, std::shared_ptr<const MainWindowGuardItem>());
};
HOOK_GROUP_EXTERN(MainWindowNeighbours);
