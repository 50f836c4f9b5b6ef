// "WingIntensifyView": enhances the hero's wings from the ordinary enhancement bound up to,
// not including, the top level (both from the enhancement settings). Choosing a wing puts it
// in at once; the player picks a material option, a luck or a protection charm; the request
// is the wing forge (735) after a confirmation.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "features/growth/ConsumeItemData.h"
#include "features/growth/EquipIntensifyData.h"
#include "features/growth/wings/WingViewBase.h"

class WingForge;

class WingIntensifyView : public WingViewBase {
public:
    // The material whose choice needs no confirmation.
    static constexpr uint32_t kNoConfirmItem = 1000007;

    std::shared_ptr<EquipIntensifyData> currItem, nextItem;
    std::shared_ptr<ConsumeItemData> currConsumeItem;
    int32_t costIdx = -1;
    uint32_t isPick = 0;
    uint32_t oldEquipForgeLv = 0;
    uint32_t bagMaxLv = 0;  // the lowest listed level
    uint32_t maxLv = 0;     // wings at or above it are not listed
    const WingForge* m_CurWingForgeData = nullptr;
    bool m_UseLuck = false;
    bool m_UseProtect = false;

    void OnReset() override;
    void OnOpen() override;

    void InitComponent();
    void GetEquipItemData() override;
    void OnSelectItem(CodeShare::UIItemSlot* slot) override;
    void SetItemSlot();
    static std::shared_ptr<EquipIntensifyData> CloneEquipIntensifyData(const EquipIntensifyData& data);
    void GetNeedItemData();
    void GetNeedMoneyData(const WingForge& row);
    void OnSelectNeedItem(CodeShare::UIItemSlot* slot);
    bool CheckNeedMoneyCount() const;
    bool CheckNeedItemCount() const;
    void OnClickIntensify();
    void ItemPopMsgBox();
    void SendWingInfo();
    void NetWorkResp(uint8_t errCode, std::optional<uint32_t> level);
    void OnClickChance() override;

protected:
    void Awake() override;
    std::shared_ptr<Item> CurrentWing() const override;
    std::shared_ptr<Item> PreviewWing() const override;
    bool ReceiveViewMessage(std::string_view message) override;

private:
    // The first success chance of the row (a fraction), 0 without one.
    float FirstChance() const;
};
