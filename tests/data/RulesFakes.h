// Fakes of the later subsystems behind the ports the rules read: quest logs, items, an NPC and
// an effect holder, each holding plain values the test sets.
#pragma once

#include <string>
#include <vector>

#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/DataModule.h"
#include "data/RegistryScope.h"
#include "data/ports/GameStatePort.h"
#include "data/ports/ItemPort.h"
#include "data/ports/MainLayerPort.h"
#include "data/ports/PromptPort.h"
#include "data/ports/QuestNpcPort.h"
#include "data/ports/SfxPort.h"
#include "data/ports/SpellPort.h"

// A fresh facade and table database for one test; the ports are emptied afterwards.
struct RulesWorld {
    RegistryScope registry;
    DataManager data;
    DBMgr db;
    ~RulesWorld() {
        DataModule::Uninstall();
    }
};

struct FakeQuestLog : RuleQuestLog {
    bool fake = false, finished = false, processing = false, failed = false;
    QuestClass questClass = QuestClass::MainLine;
    QuestObjType verifierType = QuestObjType::NPC;
    uint32_t verifierObjID = 0;
    std::string notDone;

    bool IsFake() const override { return fake; }
    bool IsFinished() const override { return finished; }
    bool IsStatusProcessing() const override { return processing; }
    bool IsStatusFailed() const override { return failed; }
    QuestClass GetQuestClass() const override { return questClass; }
    QuestObjType VerifierType() const override { return verifierType; }
    uint32_t VerifierObjID() const override { return verifierObjID; }
    std::string QuestNotDone() const override { return notDone; }
};

struct FakeItem : RuleItem {
    uint32_t typeId = 0;
    const ItemPrototype* proto = nullptr;
    const ItemEquipPrototype* equip = nullptr;
    RuleItemProp prop;
    bool hasProp = true;

    uint32_t GetItemTypeID() const override { return typeId; }
    const ItemPrototype* GetItemProto() const override { return proto; }
    const ItemEquipPrototype* GetEquipProto() const override { return equip; }
    const RuleItemProp* GetRuleItemProp() const override { return hasProp ? &prop : nullptr; }
};

// An NPC whose condition id is `conditionId` for every object type.
struct FakeCreature : RuleLocatable {
    uint32_t conditionId = 0;
    uint32_t GetQuestConditionId(QuestObjType) const override { return conditionId; }
};

struct FakeSfxHolder : RuleSfxHolder {
    std::vector<bool> activeCalls;
    std::vector<std::string> names;
    void SetActive(bool active) override { activeCalls.push_back(active); }
    void SetSfxName(const std::string& name) override { names.push_back(name); }
};

struct FakeSpellProto : RuleSpellProto {
    size_t levels = 0;
    explicit FakeSpellProto(size_t n) : levels(n) {}
    size_t LevelCount() const override { return levels; }
};
