// The exchange (type 7, UI type 1) and discount-sale (UI type 2) views of the event hub: one
// row per limited offer in offer order, with the purchases left today and in total, a VIP lock
// per offer and the buy request of the cell's position. Both read the same parameter record,
// purchase counts and limits; they differ in what an offer costs and how it is shown.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "features/commerce/operating/OperatingEventView.h"

class OperatingExchangeItem;
namespace plaf {
class Sprite;
}

// One offer.
class ExchangeItemData : public CodeShare::UIItemData {
public:
    uint64_t uniqueKey = 0;
    uint32_t dayNum = 0, totalNum = 0;
    uint32_t daySurplusNum = 0, totalSurplusNum = 0;
    uint32_t lvLimit = 0, vipLimit = 0, vipLvReq = 0;
    std::vector<FItemInfo> sourceItems, rewardItems;
};

class DiscountBuyData : public ExchangeItemData {
public:
    uint32_t oldPrice = 0;
};

// What the two views share: the purchase counts of the user data and the offer rows.
class OperatingOfferView : public OperatingEventView {
public:
    struct RewardStatus {
        uint32_t dayNum = 0, totalNum = 0;
    };
    struct UserData {
        std::map<uint8_t, RewardStatus> rewardStatus;
    };

    const OperatingExchangeItem* m_actvtParams = nullptr;
    UserData userData;

    void OnMPEventHandler(const MPEventArgs& args) override;
    void GetAcivityData();
    // Triples {offer, bought today, bought in total}.
    void GetUseData();
    void GetRewardData();

protected:
    // Whether the activity's user data holds the counts this view reads.
    virtual bool HasCounts(const OperatingData& activity) const = 0;
    virtual std::shared_ptr<ExchangeItemData> NewRow(size_t offer) const = 0;
};

class zov_ExchangeItemView : public OperatingOfferView {
protected:
    bool HasCounts(const OperatingData& activity) const override;
    std::shared_ptr<ExchangeItemData> NewRow(size_t offer) const override;
};

class zov_DiscountBuyView : public OperatingOfferView {
protected:
    bool HasCounts(const OperatingData& activity) const override;
    std::shared_ptr<DiscountBuyData> MakeRow(size_t offer) const;
    std::shared_ptr<ExchangeItemData> NewRow(size_t offer) const override { return MakeRow(offer); }
};

// An offer row: the VIP lock, the purchases left and the buy button.
class OperatingOfferSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<CodeShare::UIItemGrid> rewardGrid;
    plaf::Ref<plaf::Label> limit, vipLimit;
    plaf::Ref<plaf::GameObject> getBtn;
    CodeShare::UIItemDataList rewardList;

    void OnReset() override;
    void GetLimitData();
    void OnClickExchange();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    virtual void GetItemData() = 0;
    // The text of the VIP lock.
    virtual uint32_t VipLockText() const = 0;
    // Whether the player can pay every source entry; prompts the first one short.
    virtual bool CanPay(const ExchangeItemData& offer) const = 0;
    std::shared_ptr<ExchangeItemData> Offer() const { return UIItemSlot::GetItemData<ExchangeItemData>(); }
};

class zov_ExchangeItemItemSlot : public OperatingOfferSlot {
public:
    plaf::Ref<CodeShare::UIItemGrid> sourceGrid;
    CodeShare::UIItemDataList sourceList;

protected:
    void GetItemData() override;
    uint32_t VipLockText() const override { return 8049; }
    bool CanPay(const ExchangeItemData& offer) const override;
};

class zov_DiscountBuyItemSlot : public OperatingOfferSlot {
public:
    plaf::Ref<plaf::Label> discount, oldPrice, buyPrice;
    plaf::Ref<plaf::Sprite> moneyIcon1, moneyIcon2;

protected:
    void GetItemData() override;
    uint32_t VipLockText() const override { return 8048; }
    bool CanPay(const ExchangeItemData& offer) const override;
};
