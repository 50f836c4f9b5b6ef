/*
 * Switches tip buttons by a 64-bit mask and an optional condition for each. SetShowStatus stores
 * the mask and immediately re-evaluates every registration through CanShow. AddBtn leaves the
 * button's active state alone, so buttons are registered before the mask is set, or ResetBtns is
 * called afterwards.
 */
#include "ui/text/TipBtnsMgr.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiTools.h"

namespace CodeShare {

void TipBtnsMgr::AddBtn(BtnStatus state, plaf::GameObject* button, std::function<bool()> require) {
    if (Find(state)) return;
    m_btns.push_back({state, ShowBtn{std::move(require), plaf::Ref<plaf::GameObject>(button)}});
}

void TipBtnsMgr::AddBtn(BtnStatus state, plaf::Button* button, std::function<bool()> require) {
    AddBtn(state, button ? button->GetGameObject() : nullptr, std::move(require));
}

void TipBtnsMgr::SetShowStatus(uint64_t showBtnType) {
    m_btnsStatus = showBtnType;
    ResetBtns();
}

const TipBtnsMgr::ShowBtn* TipBtnsMgr::Find(BtnStatus state) const {
    for (const auto& [s, btn] : m_btns)
        if (s == state) return &btn;
    return nullptr;
}

bool TipBtnsMgr::CanShow(BtnStatus state, const ShowBtn& btn) const {
    bool allowed = true;
    if (btn.require) {
        // Starts from refusal, so a condition that never delivers its result leaves the button
        // hidden.
        allowed = false;
        plaf::UiTools::SafeCall("tip button condition", [&] { allowed = btn.require(); });
    }
    // The modulo keeps the shift below 64, where it is defined. More (18) reads bit 18.
    return allowed && (m_btnsStatus >> (static_cast<uint32_t>(state) % 64) & 1);
}

bool TipBtnsMgr::CheckCanBtnShow(BtnStatus state) const {
    const ShowBtn* btn = Find(state);
    return btn && CanShow(state, *btn);
}

void TipBtnsMgr::ResetBtns() {
    for (const auto& [state, btn] : m_btns)
        if (plaf::GameObject* o = btn.m_btn.Get()) o->SetActive(CanShow(state, btn));
    // More is evaluated again once the other buttons have their new state, for a condition that
    // depends on them.
    if (const ShowBtn* more = Find(BtnStatus::More))
        if (plaf::GameObject* o = more->m_btn.Get()) o->SetActive(CanShow(BtnStatus::More, *more));
}

void TipBtnsMgr::InitAllStatus() { SetShowStatus(NoneBtn); }

void TipBtnsMgr::ClearAllStatus() {
    // Hiding comes first: with the list already empty, ResetBtns would have nothing to switch off.
    InitAllStatus();
    m_btns.clear();
}

} // namespace CodeShare
