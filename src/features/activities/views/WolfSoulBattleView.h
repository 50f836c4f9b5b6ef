// The Wolf Spirit Fortress: the battle's side panel (waves, altars, countdown, the reward
// table), its altar and reward cells, the boss's health panel and the settlement window.
// While the side panel exists the hero is in the battle: the creature click, the mount
// display and the target frame ask it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "app/ObjGUID.h"
#include "features/activities/WolfSoulAltarItemData.h"
#include "features/activities/views/InstancePanel.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class Label;
class ProgressBar;
class Slider;
class Sprite;
class Widget;
}
namespace CodeShare {
class UIItemGrid;
}

class WolfSoul_Reward_Data : public CodeShare::UIItemData {
public:
    static constexpr const char* rankStr[5] = {"D", "C", "B", "A", "S"};
    // The rank's letter; empty outside 1 to 5.
    static const char* RankLetter(int64_t rank);

    std::vector<uint32_t> m_point;  // [low, high], both included
    int32_t m_rankLevel = 0;
    uint32_t m_getExp = 0;
    bool meet = false;
};

class WolfSoul_Reward_Slot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_point, m_rank, m_exp;

protected:
    void OnReset() override;
};

class WolfSoulAltarSlot : public CodeShare::UIItemSlot {
public:
    static constexpr const char* m_count_spriteName[3] = {"greyIcon", "greenIcon_1", "greenIcon_2"};
    static constexpr const char* m_count_color[3] = {"", "c3ff00", "2d3b00"};

    plaf::Ref<plaf::Label> m_leftCount;
    plaf::Ref<plaf::Sprite> m_leftCountBg;
    plaf::Ref<plaf::Widget> m_sfx;

protected:
    void OnReset() override;
};

class WolfSoulBattleView : public InstancePanel {
public:
    // The panel from its first opening until its object is destroyed.
    static WolfSoulBattleView* Instance();

    std::map<uint32_t, std::shared_ptr<WolfSoulAltarItemData>> altarDic;
    std::map<uint32_t, int64_t> m_altarEffectHandler;  // altar id to the "sfx_lhys_02" effect
    std::map<uint32_t, ObjGUID> qianyue;               // altar id to its signer
    bool bossInfo = false;
    int64_t m_endTime = 0;
    int64_t m_prepareEndTime = 0;

    plaf::Ref<CodeShare::UIItemGrid> m_altarGrid;
    plaf::Ref<plaf::ProgressBar> m_totalHp;
    plaf::Ref<plaf::Label> m_waveLbl, m_monsterLbl, m_timeCaptionLbl, m_timeLbl, m_pointLbl;
    plaf::Ref<plaf::GameObject> m_rewardPanel;
    plaf::Ref<CodeShare::UIItemGrid> m_rewardGrid;
    CodeShare::UIItemDataList altarList, rewardList;

    void OnOpen() override;
    void OnClose() override;
    void SetActvtEndTime(int64_t endTime, int64_t prepareEndTime);
    void UpdateActvtLeftTime();
    void UpdateWaveAndMonsterInfo(uint32_t wave, uint32_t left, uint32_t total);
    void UpdateWolfSoulAltarInfo(const std::vector<WolfSoulAltarItemData>& list);
    void OnClickShowReward();
    void OnClickCloseReward();
    void SetRewardData(uint32_t points);
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    // The main screen shows and hides the panel: showing opens it, hiding closes it.
    void OnEnabled() override;
    void OnDisabled() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void OnDestroyed() override;

private:
    void ShowOpened();
    void RemoveAltarEffects();
};

class WolfSoulBossInfo : public CodeShare::TableForm {
public:
    // The panel while it exists (set when it is created).
    static WolfSoulBossInfo* instance();

    plaf::Ref<plaf::Sprite> m_icon;
    plaf::Ref<plaf::Label> m_name;
    plaf::Ref<plaf::Slider> m_hpSlider;
    plaf::Ref<plaf::Label> m_hpLbl;
    plaf::Ref<plaf::GameObject> bossInfo;

    void SetBossInfo(uint32_t hp, uint32_t maxHp);

protected:
    void Awake() override;
    void OnDestroyed() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
};

class WolfSoulFinishForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    bool m_isVectory = false;
    uint32_t m_rankLevel = 0;
    uint32_t m_getExp = 0;
    plaf::Ref<plaf::GameObject> m_vectory, m_failure;
    plaf::Ref<plaf::Label> m_rankLbl, m_expLbl;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WOLF_SOUL_FINISH; }
    bool IsNeedSetLayer() override { return true; }
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
