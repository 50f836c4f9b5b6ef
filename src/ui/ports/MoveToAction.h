// One auto-way run of the hero: where to go (the current stage and further stages, each a
// QuestNavData on some map instance), why (MoveType) and what to do on arrival. The creator
// fills it and hands it to the hero controller; GameState keeps the current one.
//
// The record lives here so that the windows, links and the cast bar can build runs; the
// arrival tests, the finish handling and the continuation at a world entry need the in-world
// state and are defined by player control (src/control/MoveToAction.cpp), so only player
// control and what links it call them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/InstGUID.h"
#include "platform/Math.h"
#include "ui/ports/QuestNavData.h"

class QuestLog;
class QuestPrototype;

class MoveToAction {
public:
    enum class MoveToType : int32_t {
        MOVE_TO_NONE = 0,
        MOVE_TO_AVAILABLE_QUEST = 1,
        MOVE_TO_EXECUTE_QUEST = 2,
        MOVE_TO_FINISHED_QUEST = 3,
        MOVE_TO_SPAWN_POINT = 4,
        MOVE_TO_LOCATABLE = 5,
        MOVE_TO_POSITION = 6,
        MOVE_TO_BIAOCHE = 7,
        MOVE_TO_NPC_OPEN_FORM = 8,
        MOVE_TO_CREATURE = 9,
        MOVE_TO_NPC_OPEN_FORM_CHOOSE = 10,
        MOVE_TO_WAIT_EXITGHOST_AND_QUEST = 11,
        MOVE_TO_USE_ITEM = 12,
        MOVE_TO_BUY_ITEM = 13,
        MOVE_TO_BOSS_AND_ATTACK = 14,
        MOVE_TO_BYMOUSE = 15,
        MOVE_TO_AUTO_COMBAT = 16,
        MOVE_TO_AUTO_GO_TO_LEADER = 17,
        MOVE_TO_MAP = 18,
    };
    // questNavIdx of a quest-guide stage.
    static constexpr int8_t kQuestGuideNavIdx = -3;
    // A stage target y above this has no fixed position.
    static constexpr float kNoFixedPositionY = 2147483648.0f;
    // The arrival tolerance added to a stage's keep distance.
    static constexpr float kArrivalSlack = 0.4f;

    MoveToAction() = default;
    // Brings every field back to its start value before a run is reused.
    void Clean() { *this = MoveToAction(); }

    // The quest a run serves, held by its ids: its log can go while the run waits for a reply
    // or walks (handed in, given up, or a fake log replaced by the accepted one), so the log
    // is looked up again whenever it is needed (QuestLogNow).
    struct QuestKey {
        uint32_t questGuid = 0;  // the log's key; 0 for the fake log of a quest not accepted yet
        uint32_t questTypeID = 0;
        bool IsFake() const { return questGuid == 0; }
        // The run serves a quest.
        explicit operator bool() const { return questGuid != 0 || questTypeID != 0; }
    };

    MoveToType MoveType = MoveToType::MOVE_TO_NONE;
    const QuestPrototype* questPrototype = nullptr;
    QuestKey questLog;
    std::vector<QuestNavData> questNavDataList;  // further stages, taken from the end
    bool hasStage = false;                        // questNavData holds the current stage
    QuestNavData questNavData;
    int32_t questCondIdx = 0;
    int8_t questNavIdx = 0;
    bool isPending = false;
    bool isActivityAutoWay = false;
    bool isFreeCostGlod = true;
    std::function<void()> questAction;
    bool useSpellTeleprot = false;
    plaf::Vector3 destPosition{};
    float destRadius = 0;
    uint64_t NpcId = 0;  // the target world object's id (0: none)
    // The target map instance as stored; AutoTargetInstance() is the reading with its default.
    InstGUID AutoTargetInstanceID;

    // Sets the current stage.
    void SetStage(const QuestNavData& stage) {
        questNavData = stage;
        hasStage = true;
    }
    // The stored target instance; when none is stored, first stores one on TargetMapId with
    // UID 0 and TID 0.
    InstGUID AutoTargetInstance();
    // The map of the target NPC when NpcId is set, else the MAPID of the stored instance.
    uint32_t TargetMapId() const;

    // --- defined by player control ---
    // The run serves `log`'s quest.
    void ServeQuest(const QuestLog& log);
    // The log of the quest served, as the hero's quest storage holds it now; null when the run
    // serves none or the log has gone.
    QuestLog* QuestLogNow() const;
    // The run serves a quest whose log has gone: the run is over.
    bool LostQuestLog() const { return questLog && !QuestLogNow(); }
    // The current stage is on the current map (map type and id) and the hero's net position
    // lies within its keep distance + 0.4.
    bool IsStageReached() const;
    bool IsAllReached() const { return IsStageReached() && questNavDataList.empty(); }
    void OnMoveFinished(bool isAllReached);
    // How the run goes on after the hero entered a map: -1 no stage, 3 pending, 2 a new stage
    // on this map or the last stage on another, 0 a new stage on another map, 1 the last stage
    // on this map.
    int Continue4OnHeroPushToWorld();
};
