// The welfare hall's two points exchanges ("wupa_LiuLiuDaShunView", "wupa_SiJiFaCaiView"): the
// reward list and the hero's activity points; the first also shows its final-reward effect on
// the list's last cell.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"

namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class Label;
}

class wupa_SiJiFaCaiView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> RewardList;
    plaf::Ref<plaf::Label> LeftTime, Points;

    void OnReset() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void myOnAttrDataChanged(uint32_t attrId) override;
    void OnClickHowToGetPoints() {}
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
};

class wupa_LiuLiuDaShunView : public wupa_SiJiFaCaiView {
public:
    static constexpr const char* kFinalRewardEffect = "SFX/sfx_ui_fuli_shouchong_red";

    plaf::Ref<plaf::GameObject> _sfx_parent, _dajiang_parent, _sfx_dajiang;
    plaf::Ref<CodeShare::UIItemSlot> _FinalReward;

    void OnReset() override;
    void OnClose() override;
    // The effect placed on the list's last cell.
    void PlaySfx();

protected:
    void Awake() override;

private:
    void OnEffectLoaded(plaf::GameObject& effect);
};
