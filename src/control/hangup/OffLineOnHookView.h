// The offline hang-up window: in its start view it names the chosen point and starts the
// hang-up on confirmation; in its reward view it shows what the character gained while the
// player was away (the time, the coins and the two item lists of the server's report).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "ui/Form.h"

class OffLineOnHookView : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    static constexpr uint32_t kHintText = 17602;      // {0}: the point's name
    static constexpr uint32_t kStartTitle = 17603;
    static constexpr uint32_t kRewardTitle = 17604;
    static constexpr uint32_t kTimeText = 17609;      // {0} hours, {1} minutes
    static constexpr uint32_t kCoinText = 17611;
    static constexpr uint32_t kHpBottleText = 17612;
    static constexpr uint32_t kMpBottleText = 17613;
    static constexpr uint32_t kNoItemText = 2840;

    plaf::Ref<plaf::GameObject> falseViewObj, trueViewObj;
    plaf::Ref<plaf::Label> hintLab, timeLab, expLab, coinLab, hpBottleLab, mpBottleLab, titleLab;
    bool IsAwardInterface = false;
    CodeShare::FormParamterPtr f_Parmater;

    // The siege-war join window reports the same kind; nothing looks this view up by it.
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_SIEGEWARJOINFORM; }
    // The first argument, when present, is IsAwardInterface; the second holds the gains.
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;

    void OnClickYes();
    void OnClickClose();
    void OnClickOpenSetting();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // The reward panel's labels from the gains (four u64, then two flattened pair lists).
    void RefreshTrueObj();
    // Each pair with a non-zero count as "<item name>x<count>", joined by ","; text 2840 when
    // no pair counts.
    static std::string RewardListText(const std::vector<uint32_t>& flatPairs);
};
