// What the facade's game-rule helpers need of subsystems that are built later: the hero's
// quests and items, spells, the NPC over which a quest mark shows, the in-world state, the
// main window stack and the prompts. Each subsystem fills its slots at start-up (the host
// wires them); an empty slot answers "none" (no quest, no item, nothing unlocked) and a
// command slot does nothing.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/QuestEnums.h"

class ItemPrototype;
class ItemEquipPrototype;
class MapInfo;

// QUEST_STATUS values the rules compare against.
enum class QUEST_STATUS : int32_t {
    QMGR_QUEST_INVALID = -1,
    QMGR_QUEST_NOT_AVAILABLE = 0,
    QMGR_QUEST_AVAILABLE = 4,
};

// A quest log of the hero, or the placeholder log of a quest an NPC offers.
class RuleQuestLog {
public:
    virtual ~RuleQuestLog() = default;
    virtual bool IsFake() const = 0;
    virtual bool IsFinished() const = 0;
    virtual bool IsStatusProcessing() const = 0;
    virtual bool IsStatusFailed() const = 0;
    virtual QuestClass GetQuestClass() const = 0;
    // The quest prototype's questVerifier: its objType (a QuestObjType) and objID.
    virtual QuestObjType VerifierType() const = 0;
    virtual uint32_t VerifierObjID() const = 0;
    // QuestLog::QuestNotDone.
    virtual std::string QuestNotDone() const = 0;
};

// A placed world object as the quest marks see it.
class RuleLocatable {
public:
    virtual ~RuleLocatable() = default;
    // Locatable::GetQuestConditionId: the spawn or type id for that kind, 0 otherwise.
    virtual uint32_t GetQuestConditionId(QuestObjType objType) const = 0;
};

// The instance values of an item that the rules read (Item::GetItemProp).
struct RuleItemProp {
    uint32_t itemDurability = 0;
    uint32_t itemWingForgeLevel = 0;
    uint32_t itemEquipGrowLevel = 0;
    std::vector<uint32_t> itemEquipSpellIdxs;
};

// One item of the hero or a preview item.
class RuleItem {
public:
    virtual ~RuleItem() = default;
    virtual uint32_t GetItemTypeID() const = 0;
    virtual const ItemPrototype* GetItemProto() const = 0;
    virtual const ItemEquipPrototype* GetEquipProto() const = 0;
    virtual const RuleItemProp* GetItemProp() const = 0;
};

// A spell prototype: the number of its levels (SpellPrototype::sliList).
class RuleSpellProto {
public:
    virtual ~RuleSpellProto() = default;
    virtual size_t LevelCount() const = 0;
};

// A learned spell (SpellPropInfo).
struct RuleLearnedSpell {
    const RuleSpellProto* pSpellProto = nullptr;
    int32_t spellLevel = 0;
};

// The holder of a UI effect (SfxUILoader on its object).
class RuleSfxHolder {
public:
    virtual ~RuleSfxHolder() = default;
    virtual void SetActive(bool active) = 0;
    virtual void SetSfxName(const std::string& name) = 0;
};

struct GameRulePorts {
    // --- quests of the hero (QuestStorage)
    std::function<std::vector<const RuleQuestLog*>(const RuleLocatable& creature)> GetAllNPCRelationQuests;
    std::function<const RuleQuestLog*(uint32_t questTypeID)> CreateAndGetFakeQuestLog;
    std::function<const RuleQuestLog*(uint32_t questTypeID)> GetQuestLogByEntry;
    // The entry of GetAllQuestWatchStatus for the quest; none when it has no status.
    std::function<std::optional<QUEST_STATUS>(uint32_t questTypeID)> GetQuestWatchStatus;

    // --- items of the hero (ItemStorage)
    std::function<uint32_t()> GetMedicineNumberInBag;
    std::function<uint32_t()> GetBagCapacity;
    std::function<const RuleItem*(uint32_t slotType, uint32_t slot)> GetItem;

    // --- in-world state (GameState)
    std::function<const MapInfo*()> CurrentMapInfo;
    std::function<bool(uint32_t functionId)> IsFunctionUnlocked;

    // --- windows and prompts
    // UIMainLayer::Instance's PushForm(formName, a form parameter holding `arg`).
    std::function<void(const std::string& formName, std::any arg)> PushMainForm;
    // PromptBoxMgr::PopPromtpBubblingBox(text, bIsDiscardSame).
    std::function<void(const std::string& text, bool discardSame)> PopPromptBubblingBox;

    static GameRulePorts& Get();
    // Empties every slot (tests).
    static void Reset();
};
