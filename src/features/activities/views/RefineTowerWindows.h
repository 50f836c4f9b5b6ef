// The refine tower's windows: the join form of the tower NPC (the tower's state with its
// countdowns, the entry checks and the join effect), the tower task panel with its stage
// cell, and the finish window.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/ObjGUID.h"
#include "features/activities/views/InstancePanel.h"
#include "features/activities/views/RefineTowerMgr.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class Label;
}
namespace CodeShare {
class UIItemSlotTable;
}
class Item;

class RefineTowerJoinForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    using Status = RefineTowerMgr::ActvtStatus;

    plaf::Ref<plaf::Label> m_towerOpenInfo;
    plaf::Ref<plaf::Label> m_curTowerInfo;
    plaf::Ref<plaf::Label> m_joinTowerReq;
    ObjGUID m_npcGUID;
    // A snapshot of the worn items by type id, rebuilt in OnOpen; the entry checks read this map,
    // not the storage.
    std::map<uint32_t, std::shared_ptr<Item>> playerEquips;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;
    void OnClickJoin();
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void ResetTowerInfoByStatus(uint32_t playerCount, Status status, uint64_t timePass);
    void RefreshTowerStateText(uint32_t playerCount, Status status, const std::string& time);
    // The argument matters for Status::Failed alone; the other end time comes from the manager's
    // stage.
    void UpdateTime(Status state);
    static std::string JudgeCurStage();
    // Both Judge checks return true to refuse entry, after telling the player why.
    bool JudgeEnterState();
    bool JudgeEnterCondition();
    static bool IsUseMount(const Item& wingItem);
    void InitPlayerEquips();

protected:
    void OnFrame() override;

private:
    // The default text is for hiding, where it isn't read.
    void ShowRequirement(bool show, uint64_t text = 0);
};

class RefineTowerTaskItemSlot;

// Holds one stage record at a time. Init hands it to the table, the table's cell reports itself in
// slot, and the two tabs act on that cell. Instance gives the panel created last, or null once
// that one is destroyed.
class RefineTowerTaskWindow : public InstancePanel {
public:
    static RefineTowerTaskWindow* Instance();

    std::shared_ptr<RefineTowerStageData> stageData;
    plaf::Ref<CodeShare::UIItemSlotTable> taskTable;
    // Set by the cell in its OnReset, so it is null until the table has filled a cell; the tabs
    // test it.
    plaf::Ref<RefineTowerTaskItemSlot> slot;
    // The table gets this list's address, so it has to live as long as the table uses it.
    CodeShare::UIItemDataList stageList;

    void Init(const std::shared_ptr<RefineTowerStageData>& data);
    // The tabs also show (task) or hide (team) the cell's countdown.
    void OpenTask(bool on);
    void OpenTeam(bool on);
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

class RefineTowerTaskItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> hintLab, playerLab, pCountLab, monsterLab, mCountLab, surplusLab, timeLab;
    std::shared_ptr<RefineTowerStageData> data;
    // The texts for a started stage, prepared in OnReset and put on the labels when
    // EqualToWaitTime says so.
    std::string hintStr, monsterStr, mCountStr;

protected:
    void OnReset() override;
    void OnFrame() override;
};

class RefineTowerFinishView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::GameObject> m_vectory;
    plaf::Ref<plaf::GameObject> m_failure;
    // Stays false when no bool arrives, which shows m_failure.
    bool m_isVectory = false;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    bool IsNeedSetLayer() override { return true; }
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_REFINETOWER_FINISHVIEW; }
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
