/*
 * Keeps the list of dead teammates and redraws its cells once a second. AddSlot and DeleteSlot
 * change mList and bind it to the grid again. Each cell hooks a handler into the form's timer, and
 * the handler passes its tick to OnFrame through an atomic flag. On a redraw, a cell whose player
 * has left AppGame's directory asks the form to delete its record, and deleting the last record
 * closes the form.
 */
#include "combat/results/wupa_ReliveOtherForm.h"

#include <algorithm>

#include "app/AppGame.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/TextKey.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"

wupa_ReliveOtherForm* wupa_ReliveOtherForm::_instance = nullptr;

void wupa_ReliveOtherForm::OnCreated() {
    _instance = this;
    CodeShare::Form::OnCreated();
}

void wupa_ReliveOtherForm::OnDestroyed() {
    m_timer.Stop();
    CodeShare::Form::OnDestroyed();
    // Compared first, so that destroying an older form does not wipe the pointer of a newer one.
    if (_instance == this) _instance = nullptr;
}

void wupa_ReliveOtherForm::OnOpen() {
    CodeShare::Form::OnOpen();
    m_timer.Start();
}

void wupa_ReliveOtherForm::OnClose() {
    CodeShare::Form::OnClose();
    m_timer.Stop();
    mList.clear();
}

void wupa_ReliveOtherForm::OnReset() {
    CodeShare::Form::OnReset();
    // The grid receives the address of the member list, not a list of its own, so mList is the one
    // place to change records.
    if (CodeShare::UIItemGrid* grid = mGrid.Get()) grid->DataProvider(&mList);
}

void wupa_ReliveOtherForm::Rebind() {
    if (CodeShare::UIItemGrid* grid = mGrid.Get()) grid->DataProvider(&mList);
}

void wupa_ReliveOtherForm::AddSlot(std::shared_ptr<DeadTeammer> dt) {
    // Duplicates are not filtered. DeleteSlot removes one match per call, so a teammate added
    // twice needs two calls.
    mList.push_back(std::move(dt));
    Rebind();
    if (CodeShare::UIItemGrid* grid = mGrid.Get()) grid->ResetScrollViewPosition();
}

// The guid is taken by value, so it stays valid while the record it came from is erased.
void wupa_ReliveOtherForm::DeleteSlot(ObjGUID guid) {
    auto it = std::find_if(mList.begin(), mList.end(), [&](const CodeShare::UIItemDataPtr& data) {
        auto* dead = dynamic_cast<DeadTeammer*>(data.get());
        return dead && dead->guid == guid;
    });
    if (it != mList.end()) mList.erase(it);
    Rebind();
    if (!mList.empty()) {
        if (CodeShare::UIItemGrid* grid = mGrid.Get()) grid->ResetScrollViewPosition();
        return;
    }
    SafeClose();
}

// --- the cell ---

void wupa_ReliveOtherSlot::Awake() {
    CodeShare::UIItemSlot::Awake();
    wupa_ReliveOtherForm* form = m_form.Get();
    if (!form) form = wupa_ReliveOtherForm::Instance();
    // Without a form no handler is added and mTimerHandler stays 0, which OnDestroyed checks
    // before removing it.
    if (!form) return;
    m_form = plaf::Ref<wupa_ReliveOtherForm>(form);
    // The worker's tick only raises the flag; the redraw happens on the main thread.
    mTimerHandler = form->Timer().AddHandler([ticked = mTicked] { ticked->store(true); });
}

void wupa_ReliveOtherSlot::OnDestroyed() {
    if (wupa_ReliveOtherForm* form = m_form.Get(); form && mTimerHandler) form->Timer().RemoveHandler(mTimerHandler);
    CodeShare::UIItemSlot::OnDestroyed();
}

void wupa_ReliveOtherSlot::OnFrame() {
    CodeShare::UIItemSlot::OnFrame();
    // Reads and clears the flag in one step, so no tick is lost in between. Several ticks before
    // one frame lead to a single redraw.
    if (mTicked->exchange(false)) Dirty(false);
}

void wupa_ReliveOtherSlot::OnReset() {
    CodeShare::UIItemSlot::OnReset();
    auto dead = GetItemData<wupa_ReliveOtherForm::DeadTeammer>();
    if (!dead) return;
    if (plaf::Label* tips = m_tips.Get()) {
        const std::string format = DataManager::GetTextById(textkey::Make(STRING_TEXT_TYPE::BASE_TEXT, kTipText));
        tips->SetText(StringBuilderManager::FormatArgs(format, {FormatArg(dead->selfName), FormatArg(dead->killerName)}));
    }
    AppGame* app = AppGame::Instance();
    if (!app || app->m_PlayersDir.count(dead->guid) == 0) OnClose();
}

void wupa_ReliveOtherSlot::OnClose() {
    auto dead = GetItemData<wupa_ReliveOtherForm::DeadTeammer>();
    wupa_ReliveOtherForm* form = m_form.Get();
    if (dead && form) form->DeleteSlot(dead->guid);
}

void wupa_ReliveOtherSlot::OnClickRelieveNow() { OnClose(); }
