// "WingAppendView": raises a wing's append level by one per request (736). It lists all of the
// hero's wings; choosing one puts it in at once (choosing it again also opens its tips) beside
// a preview one append level higher, with the rate, the material and the money of an append.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "features/growth/equipment/EquipAppendData.h"
#include "features/growth/wings/WingViewBase.h"

class WingAddition;

class WingAppendView : public WingViewBase {
public:
    std::shared_ptr<EquipAppendData> currItem, nextItem;
    uint32_t maxLv = 0;  // the highest append level, from the chosen wing's row

    void OnReset() override;

    void InitComponent();
    void GetEquipItemData() override;
    void OnSelectItem(CodeShare::UIItemSlot* slot) override;
    void SetItemSlot();
    static std::shared_ptr<EquipAppendData> CloneEquipAppendData(const EquipAppendData& data);
    void GetNeedItemData();
    void GetNeedMoneyData(const WingAddition& row);
    bool CheckNeedItemCount() const;
    bool CheckNeedMoneyCount() const;
    void OnClickAppend();
    void NetWorkResp(uint8_t errCode);
    void OnClickChance() override;

protected:
    std::shared_ptr<Item> CurrentWing() const override;
    std::shared_ptr<Item> PreviewWing() const override;
    bool ReceiveViewMessage(std::string_view message) override;
};
