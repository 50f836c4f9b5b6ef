/*
 * Collects the records of what an operation consumes and draws them in a grid, either as they are
 * or, with the toggle on, as one currency record. A caller adds records with SetConsumeInfo, then
 * calls Submit to price and draw them, or SetConsumeGrid to draw alone. Shop updates and changes
 * of the hero's gold can redraw the panel while it is active, through handlers added on enable and
 * removed on disable or destruction.
 */
#include "features/pets/attributes/ConsumeInfo.h"

#include "app/MPEventManager.h"
#include "data/DataManager.h"
#include "data/ObjectProperties.h"
#include "features/pets/attributes/yurk_ConsumeItemSlot.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/MessageManager.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {

constexpr uint64_t kToggleText = 402001020;
constexpr int kHeight = 132, kNarrow = 167, kWide = 296;

} // namespace

void ConsumeInfo::OnEnabled() {
    // The toggle listener stays across disabling, so it is added once; added on each enable, it
    // would run several times for one click.
    if (!mBound) {  // first enable: the template's fields are set
        mBound = true;
        SetToggleQuietly(false);
        if (plaf::Toggle* toggle = _LyCheckToggle.Get())
            toggle->onChange.push_back([ref = plaf::Ref<ConsumeInfo>(this)](bool on) {
                ConsumeInfo* self = ref.Get();
                if (self && !self->mQuiet) self->OnClickLYCheckToggle(on);
            });
    }
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddEventHandlerOfObj(this, [ref = plaf::Ref<ConsumeInfo>(this)](const MPEventArgs& args) {
            ConsumeInfo* self = ref.Get();
            if (self && args.Type == MPETypes::SHOP_UPDATA && self->GetGameObject()->ActiveInHierarchy()) self->Submit();
        });
    // Gold matters here only with the toggle on, when the record drawn holds the hero's money.
    Hero::Instance().AddAttrEventHandlerOfObj(this, [ref = plaf::Ref<ConsumeInfo>(this)](uint32_t index) {
        ConsumeInfo* self = ref.Get();
        constexpr auto kGold = static_cast<uint32_t>(ObjectProperties::PLAYER_PROPERTIES::PLAYER_FIELD_GOLD);
        if (self && index == kGold && self->ToggleOn() && self->GetGameObject()->ActiveInHierarchy()) self->SetConsumeGrid();
    });
}

void ConsumeInfo::Unsubscribe() {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(this);
    Hero::Instance().RemoveAllAttrEventHandlerOfObj(this);
}

void ConsumeInfo::OnDisabled() { Unsubscribe(); }
void ConsumeInfo::OnDestroyed() { Unsubscribe(); }

bool ConsumeInfo::ToggleOn() const {
    const plaf::Toggle* toggle = _LyCheckToggle.Get();
    return toggle && toggle->Value();
}

// mQuiet makes the listener ignore a change set from code, which would otherwise be handled as a
// click.
void ConsumeInfo::SetToggleQuietly(bool on) {
    plaf::Toggle* toggle = _LyCheckToggle.Get();
    if (!toggle) return;
    mQuiet = true;
    toggle->SetValue(on);
    mQuiet = false;
}

void ConsumeInfo::SetConsumeInfo(std::shared_ptr<yurk_ConsumeItemData> data) {
    // Two records, a redraw and a third record leave just the third in the list, with both price
    // sums back at 0.
    if (!_ResetEd) {
        mConsumeList.clear();
        mConsumeItemPrice = 0;
        mConsumeExtraPrice = 0;
        _ResetEd = true;
    }
    mConsumeList.push_back(std::move(data));
}

void ConsumeInfo::SetConsumeGrid() {
    // The drawn list is separate from mConsumeList, so turning the toggle off can bring the item
    // records back.
    mGridList.clear();
    if (ToggleOn()) {
        auto record = std::make_shared<yurk_ConsumeItemData>();
        record->nItemId = DataManager::GetCurrencyItemTypeID(mConsumeCt);
        record->nNeedCount = mConsumeItemPrice;
        record->nHaveCount = yurk_ConsumeItemData::ClampAmount(Hero::Instance().GetMoney(mConsumeCt));
        record->nExtraCount = mConsumeExtraPrice;
        mGridList.push_back(std::move(record));
    } else {
        mGridList.assign(mConsumeList.begin(), mConsumeList.end());
    }
    if (CodeShare::UIItemGrid* grid = mGridConsumeList.Get()) {
        grid->DataProvider(&mGridList);
        grid->Reposition();
    }
    if (plaf::Sprite* bg = mBg.Get()) {
        // No record or one gives width 167; two or more give 296.
        bg->width = mGridList.size() < 2 ? kNarrow : kWide;
        bg->height = kHeight;
    }
    _ResetEd = false;
}

void ConsumeInfo::Submit() {
    for (const auto& record : mConsumeList) {
        if (!record) continue;
        const uint32_t price = GetConsumeItemPrice(record->nItemId);
        if (record->nNeedCount != 0) mConsumeItemPrice += price * record->nNeedCount;
        if (record->nExtraCount != 0) mConsumeExtraPrice += price * record->nExtraCount;
    }
    SetConsumeGrid();
}

uint32_t ConsumeInfo::GetConsumeItemPrice(uint32_t) const { return 0; }

void ConsumeInfo::ShowToggle(bool isShow) {
    plaf::Toggle* toggle = _LyCheckToggle.Get();
    if (!toggle) return;
    toggle->GetGameObject()->SetActive(isShow);
    // A hidden toggle must not stay on, or the next redraw would still show the currency record.
    // The grid isn't redrawn here.
    if (!isShow) SetToggleQuietly(false);
}

void ConsumeInfo::CancelLYToggle() {
    if (mConsumeItemPrice == 0) return;
    SetToggleQuietly(false);
    SetConsumeGrid();
}

void ConsumeInfo::OnClickLYCheckToggle(bool on) {
    if (on) {
        SetConsumeGrid();
        Response cancel = [ref = plaf::Ref<ConsumeInfo>(this)](MessageBox*) {
            if (ConsumeInfo* self = ref.Get()) self->CancelLYToggle();
        };
        MessageBox* box = MessageManager::Instance().PopMsgBox(DataManager::GetTextById(kToggleText),
                                                               DataManager::GetCommandName(CommandName::eOK), nullptr,
                                                               DataManager::GetCommandName(CommandName::eCancel), cancel,
                                                               nullptr, nullptr, true, true);
        // Closing the box counts as cancelling. OK has no handler, so the toggle stays on.
        if (box) box->Closelistener = cancel;
    } else {
        CancelLYToggle();
    }
    if (_ToggleChange) _ToggleChange();
}

plaf::Task ConsumeInfo::playConsumeSfx() {
    // Waiting for the end of the frame lets a grid redraw from the same frame go first.
    co_await plaf::EndOfFrame{};
    if (CodeShare::UIItemGrid* grid = mGridConsumeList.Get())
        for (CodeShare::UIItemSlot* cell : grid->getComponentsInChildren(false))
            if (auto* consume = dynamic_cast<yurk_ConsumeItemSlot*>(cell)) consume->ShowSfx();
}

void ConsumeInfo::ShowTips() {
    // Only the first matching cell shows its tips.
    if (CodeShare::UIItemGrid* grid = mGridConsumeList.Get())
        for (CodeShare::UIItemSlot* cell : grid->getComponentsInChildren(true))
            if (auto* consume = dynamic_cast<yurk_ConsumeItemSlot*>(cell)) {
                consume->OnClickShowTips();
                return;
            }
}

bool ConsumeInfo::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    // Other messages are reported as unhandled.
    if (message != "ShowTips") return false;
    ShowTips();
    return true;
}
