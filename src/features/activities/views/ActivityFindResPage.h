// The resource retrieval page of the activity hall: for the chosen retrieval kind, every
// activity with missed runs at the hero's current difficulty, with the missed count and the
// price, and the batch confirm panel (which, as built, only reports shortages).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/ChequeType.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace plaf {
// Only names are needed here, since the classes are used through Ref and pointers.
class GameObject;
class Label;
class Sprite;
}
namespace CodeShare {
class UIItemGrid;
}
class activity_find_resource;
class activity_prototype;

// Joins an offer line with the activity it belongs to. Both pointers are borrowed from the data
// tables, so the record must not outlive them.
class FindResData : public CodeShare::UIItemData {
public:
    explicit FindResData(const activity_find_resource* line);
    const activity_find_resource* findResource = nullptr;
    const activity_prototype* activityInfo = nullptr;
};

class ActivityFindResView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr uint32_t kShortText = 400000734;
    static constexpr uint32_t kGoldBoxText = 402000038;
    static constexpr uint32_t kNotEnoughText = 18018;

    plaf::Ref<CodeShare::UIItemGrid> mActFindResGrid;
    plaf::Ref<plaf::GameObject> m_noneActivityObj;
    // Holds a FindResType as a plain number so that it compares directly with a line's Type
    // column.
    uint32_t curType = 2;
    uint32_t mFindResActId = 0;
    // The plus and minus handlers keep a chosen count between 1 and mFindResActMaxNum; at the
    // initial 0 of both fields neither handler changes anything.
    uint32_t mFindResActFindNum = 0;
    uint32_t mFindResActMaxNum = 0;
    uint32_t mFindResMoney = 0;
    // Derived from mFindResMoney and mFindResActFindNum by SetFnidNumInfo; call that after
    // changing either.
    uint32_t mFindResConsMoney = 0;
    // The currency the total is checked against; it also decides how a shortage is reported.
    CurrencyType mFindResType = CurrencyType::BindGold;

    void OnOpen() override;
    void OnReset() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void SetFindResType();
    void SetActivityFindRes();
    // Static because it reads only the offer table and ActivityMgr, so it can be asked without an
    // open page.
    static bool IsHaveActivityFind();
    void OnClickOpenNormalView();
    void OnClickOpenNPerfectView();
    void OnClickFindResBindSilver();
    void OnClickFindResAuctionMoney();
    void OnInputChange();
    void OnFindResConfirmPlus();
    void OnFindResConfirmMinus();
    void OnFindResConfirmOk();
    void CheckGoldEnough();
    void SetFnidNumInfo();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

private:
    // Must live as long as the grid uses it, since the grid is given its address.
    CodeShare::UIItemDataList mLines;
};

class ActivityFindResSlot : public CodeShare::UIItemSlot {
public:
    static constexpr uint32_t kMissedText = 626;

    plaf::Ref<plaf::Label> mNameLabel;
    plaf::Ref<plaf::Sprite> mIcon;
    plaf::Ref<plaf::Label> mlblFindRes;
    plaf::Ref<plaf::Sprite> mMoneyIcon;
    plaf::Ref<plaf::Label> mMoneyNum;
    plaf::Ref<CodeShare::UIItemGrid> mItemGrid;
    // Null until a reset finds a record, so the click handlers test it first.
    std::shared_ptr<FindResData> mItemData;

    void RestGrid();
    void OnClickGet();
    void OnClickItem() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnReset() override;

private:
    CodeShare::UIItemDataList mRewards;
};
