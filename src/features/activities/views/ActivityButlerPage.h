// The butler page of the activity hall: the activities the hired agent can complete (their
// consumed item, remaining runs and reward) and the employ panel with the hire offers, paid
// with an item or with money.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace plaf {
// Forward declarations are enough because these classes appear here only as Ref arguments and
// pointers; a source file that uses their members must include the full headers.
class GameObject;
class Label;
class Sprite;
}
namespace CodeShare {
class UIItemGrid;
}
class ItemPrototype;
class activity_butler;
class activity_prototype;

// Wraps one activity row so that a grid can carry it as item data. The pointer is borrowed: the
// record neither copies nor frees the row, so the row must outlive it.
class ActivityEventManagerData : public CodeShare::UIItemData {
public:
    explicit ActivityEventManagerData(const activity_prototype* row) : activityInfo(row) {}
    const activity_prototype* activityInfo = nullptr;
};

class ActivityEventBuyManagerData : public CodeShare::UIItemData {
public:
    // The body is out of line because activity_butler is only declared in this header, so code
    // that reads the row's columns cannot stand here.
    explicit ActivityEventBuyManagerData(const activity_butler* row);
    const activity_butler* info = nullptr;
    // Being null is a valid state that marks the payment kind, so test it before reading the item.
    const ItemPrototype* item = nullptr;  // none: a money offer
};

// UiMessageReceiver is a second base here because the view takes its button messages itself; the
// slots below override the ReceiveUiMessage they inherit through UIItemSlot.
class ActivityEventManagerView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr uint32_t kEmptyText = 2151;
    static constexpr uint32_t kBottomTitleText = 23001;
    static constexpr uint32_t kBottomDesText = 23002;
    static constexpr uint32_t kLeftDaysText = 628;

    plaf::Ref<CodeShare::UIItemGrid> m_eventGrid;
    plaf::Ref<plaf::GameObject> m_employPage;
    plaf::Ref<plaf::Label> m_bottomTitle;
    plaf::Ref<plaf::Label> m_bottomDes;
    plaf::Ref<plaf::Label> m_bottomInfo;
    plaf::Ref<plaf::Label> m_leftDays;
    plaf::Ref<plaf::Label> m_employPage_leftDays;
    plaf::Ref<plaf::Label> m_employPage_Info;
    plaf::Ref<CodeShare::UIItemGrid> m_employPageGrid;
    plaf::Ref<plaf::Label> m_notActivityTitle;

    void OnOpen() override;
    void OnReset() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void ResetText();
    void ResetEmployPageData();
    void OnClickOpenEmploy();
    void OnClickCloseEmploy();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};

class ActivityEventManagerSlot : public CodeShare::UIItemSlot {
public:
    static constexpr uint32_t kCanManageText = 617;
    // The award row that BandedRewardItem answers for; when that method returns 0, the caller has
    // to use the item named in the row.
    static constexpr uint32_t kBandedAwardRow = 16;

    plaf::Ref<plaf::Sprite> m_pic;
    plaf::Ref<plaf::Label> m_lblTitle;
    plaf::Ref<plaf::Sprite> m_consumeIcon;
    plaf::Ref<plaf::Label> m_consumeCount;
    plaf::Ref<plaf::Label> m_lblCanManage;
    plaf::Ref<CodeShare::UIItemGrid> m_rewardGrid;
    plaf::Ref<plaf::GameObject> m_objFull;
    // Shared ownership keeps the record alive while the slot shows it, even if the list that
    // supplied it is rebuilt.
    std::shared_ptr<ActivityEventManagerData> itemData;

    // The reward item of the banded award row for a hero level (0: the row's own item).
    static uint32_t BandedRewardItem(int32_t heroLevel);

    void OnClickTrusteeship();
    void OnClickItem() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnReset() override;

private:
    // A member rather than a local, so that a list handed to a grid by address lives as long as
    // the slot.
    CodeShare::UIItemDataList mRewards;
};

class ActivityEventBuyManagerSlot : public CodeShare::UIItemSlot {
public:
    static constexpr uint32_t kDaysText = 629;

    plaf::Ref<plaf::Sprite> m_icon;
    plaf::Ref<plaf::Label> m_name;
    plaf::Ref<plaf::Label> m_lblCostItem;
    plaf::Ref<plaf::GameObject> m_CostItem;
    plaf::Ref<plaf::Sprite> m_CostMoneyIcon;
    plaf::Ref<plaf::Label> m_lblCostMoney;
    plaf::Ref<plaf::GameObject> m_CostMoney;
    // The record's item pointer tells an item offer from a money offer, so code that handles the
    // price has to look at it first.
    std::shared_ptr<ActivityEventBuyManagerData> mItemData;

    bool CheckIsEnough() const;
    void ShowUseItem();
    void ShowUseMoney();
    void OnClickEmploy();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnReset() override;
};
