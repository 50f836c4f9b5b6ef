// The button bar of item tip windows: each action has one registered button and an
// optional condition; a 64-bit mask says which actions the shown item offers. A button
// shows while its action is in the mask and its condition holds.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/ObjectRef.h"

namespace plaf {
class GameObject;
class Button;
} // namespace plaf

namespace CodeShare {

// TipBtnsMgr::BtnStatus: an action, and its bit number in the masks.
enum class TipBtnStatus : int32_t {
    Use = 0, Equip = 1, Unequip = 2, TakeOut = 3, PutIn = 4, Sell = 5, CallBack = 6, TradeBack = 7,
    Show = 8, LayInBag = 9, LayInBank = 10, CancelSell = 11, Bind = 12, Unbind = 13, Source = 14,
    Split = 15, Identify = 16, MountDeEquip = 17, More = 18, SpareEquip = 19, SpareDeEquip = 20, UpGrade = 21,
};

// The mask of a set of actions: bit (action modulo 64) of each.
template <class Actions> constexpr uint64_t TipBtnMask(const Actions& actions) {
    uint64_t mask = 0;
    for (TipBtnStatus s : actions) mask |= uint64_t{1} << (static_cast<uint32_t>(s) % 64);
    return mask;
}
constexpr uint64_t TipBtnMask(std::initializer_list<TipBtnStatus> actions) {
    return TipBtnMask<std::initializer_list<TipBtnStatus>>(actions);
}

class TipBtnsMgr {
public:
    using BtnStatus = TipBtnStatus;

    struct ShowBtn {
        std::function<bool()> require;  // none: always
        plaf::Ref<plaf::GameObject> m_btn;
    };

    static constexpr uint64_t MakeViewShowType(std::initializer_list<BtnStatus> status) { return TipBtnMask(status); }
    static uint64_t MakeViewShowType(const std::vector<BtnStatus>& status) { return TipBtnMask(status); }

    static constexpr uint64_t AllBtnStatus = ~uint64_t{0};
    static constexpr uint64_t NoneBtn = 0;
    static constexpr uint64_t CallbackType = TipBtnMask({BtnStatus::CallBack});
    static constexpr uint64_t NormalCommon =
        TipBtnMask({BtnStatus::Show, BtnStatus::LayInBag, BtnStatus::LayInBank, BtnStatus::Sell, BtnStatus::CancelSell,
                    BtnStatus::Bind, BtnStatus::Unbind, BtnStatus::Source});
    static constexpr uint64_t NormalEquipDetailView =
        NormalCommon | TipBtnMask({BtnStatus::Equip, BtnStatus::Unequip, BtnStatus::More});
    static constexpr uint64_t NormalItemIntroduceForm =
        NormalCommon | TipBtnMask({BtnStatus::Use, BtnStatus::Unequip, BtnStatus::Split, BtnStatus::MountDeEquip,
                                   BtnStatus::Identify, BtnStatus::UpGrade});
    static constexpr uint64_t NormalSpareEquipDetailView =
        NormalCommon | TipBtnMask({BtnStatus::Equip, BtnStatus::Unequip, BtnStatus::SpareEquip});
    static constexpr uint64_t NormalDeSpareEquipDetailView = NormalCommon | TipBtnMask({BtnStatus::SpareDeEquip});

    uint64_t m_btnsStatus = 0;

    // Registers the button of an action; an action already registered keeps its first one.
    void AddBtn(BtnStatus state, plaf::GameObject* button, std::function<bool()> require);
    void AddBtn(BtnStatus state, plaf::Button* button, std::function<bool()> require);
    void SetShowStatus(uint64_t showBtnType);
    void SetShowStatus(const std::vector<BtnStatus>& status) { SetShowStatus(MakeViewShowType(status)); }
    bool CheckCanBtnShow(BtnStatus state) const;
    // Each registered button active exactly while it can show (More last).
    void ResetBtns();
    // Hides every button; ClearAllStatus also forgets them.
    void InitAllStatus();
    void ClearAllStatus();

private:
    const ShowBtn* Find(BtnStatus state) const;
    bool CanShow(BtnStatus state, const ShowBtn& btn) const;

    // m_btns: the registrations in registration order.
    std::vector<std::pair<BtnStatus, ShowBtn>> m_btns;
};

} // namespace CodeShare
