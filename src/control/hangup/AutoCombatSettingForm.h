// The auto-fight tab of the settings window: potion thresholds, automatic repair, loot
// pickup, the leash distance of auto combat, the remaining auto-combat time with the items
// that add to it, the four spells auto combat casts and the offline hang-up points. The
// skill choices are stored at once; the other values when the tab closes.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "frontend/settings/GameSettingWithSliderAndToggle.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemGrid.h"
#include "control/hangup/OffLineOnHookPointSlot.h"

class OfflineHangup;

class AutoCombatSettingForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr uint32_t kNoTimeItemText = 13223;
    static constexpr uint32_t kLowLevelText = 6356;
    static constexpr uint32_t kNoFeeText = 15807;
    static constexpr uint32_t kEquipMissingText = 14207;  // {0}: the equipment slot's name
    static constexpr float kTimeRefreshSeconds = 1.0f;

    // --- potions and repair ---
    GameSettingWithSliderAndToggle m_HpSetting, m_MpSetting;
    plaf::Ref<plaf::Toggle> m_autoFix;
    // --- leash distance ---
    plaf::Ref<plaf::Toggle> m_limitCombatDistance;
    plaf::Ref<plaf::Slider> m_curCombatDis;
    plaf::Ref<plaf::Label> m_curCombatDisLbl;
    uint32_t m_minCombatDis = 0, m_maxCombatDis = 0;
    // --- pickup ---
    plaf::Ref<plaf::Toggle> m_pickupEverything, m_assignItem;
    plaf::Ref<plaf::Toggle> m_autoGem, m_pickupFashionItem, m_pickupMoney, m_autoSpEquipment, m_pickupOtherItem,
        m_pickupMaterial;
    // --- the four auto skills and the candidate list ---
    plaf::Ref<CodeShare::UIItemGrid> m_skillGrid, m_addSkillGrid;
    plaf::Ref<plaf::ScrollView> m_addSkillVie;
    plaf::Ref<plaf::GameObject> m_closeAutoSkill;
    std::vector<uint32_t> m_spellId;
    plaf::Ref<CodeShare::UIItemSlot> m_itemSlot;
    // --- remaining time and time items ---
    plaf::Ref<plaf::Label> m_leftTime;
    plaf::Ref<plaf::GameObject> m_addTimeWindow;
    plaf::Ref<CodeShare::UIItemGrid> m_addTimeItemGrid;
    std::shared_ptr<CodeShare::UIItemDataT<uint32_t>> m_curSelectData;  // an item type
    uint32_t m_lastSelectItemID = 0;
    // --- offline hang-up points ---
    plaf::Ref<CodeShare::UIItemGrid> m_OffLineOnHookGrid;
    plaf::Ref<OffLineOnHookPointSlot> cur_PointSlot;
    std::map<uint32_t, uint32_t> carrerLevelLimitDic;  // career -> minimum level

    void OnOpen() override;
    void OnClose() override;
    void OnReset() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

    // --- handlers ---
    void OnSelectSkill(CodeShare::UIItemSlot* cell);
    void OnSelectAddSkill(CodeShare::UIItemSlot* cell);
    void OnClickCloseAutoSkill();
    void OnClickResetSkillData();
    void OnClickOpenAddTimeWindow();
    void OnClickCloseAddTimeWindow();
    void OnSelectAddTimeItem(CodeShare::UIItemSlot* cell);
    void OnClickUseAddTimeItem();
    void OnPickupToggleChanged();
    void AutoFixEquipHandler();
    void OnClickSaveConfig();
    void OnClickClose();
    void OnClickSwitchOnHook(CodeShare::UIItemSlot* cell);
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // Edits the stored list: nothing for a position outside it; a non-zero id already listed
    // swaps places with the entry; else the entry becomes the id.
    void SetAutoSpellList(int32_t targetPos, uint32_t spellID);
    // True refuses the point: a career the point's transmit row does not list (silently), a
    // level below its minimum (6356), a fee the hero cannot pay off the point's own map
    // (15807), or a required equipment slot left empty (14207).
    bool CheckLimit(const OfflineHangup& row, uint32_t rowId);

    // --- the redraw's parts ---
    void ShowPotionAndRepair();
    void ShowPickup();
    void RefreshAutoSkillGrid();
    void RefreshAddAutoSkillGrid();
    void RefreshOnHookGrid();
    void RefreshLeftTime();
    void ShowCombatDistance();
    void ResetAddTimeItemGrid();
    void InitAutoPickup() {}  // hook: the pickup categories keep the template's state
    // The four slots into the character settings.
    void CloseAutoSkill();
    void OnCombatDistanceChanged();
    // The distance label's text: the nearest whole number, halves to even.
    static std::string DistanceText(float distance);

protected:
    void Awake() override;
    void OnDestroyed() override;

private:
    void SaveValues();
    void ShowCandidates(bool show);
    void ScheduleTimeRefresh();

    CodeShare::UIItemDataList mSkillData, mCandidateData, mTimeItemData, mPointData;
};
