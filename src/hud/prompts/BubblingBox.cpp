/*
 * Fills a pop-up box with an item, a currency amount or a plain tip and lets it fade away. ShowBox
 * makes the panel opaque and a tween then takes its alpha down; OnFrame watches for it to come
 * close to 0 and calls the manager's DeQueue. The panel's alpha is thus both the visible fade and
 * the signal that the box is done.
 */
#include "hud/prompts/BubblingBox.h"

#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/ItemRows.h"
#include "hud/prompts/BubblingBoxManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Tween.h"

// Looks the panel up on first use and adds one if the object has none, so callers need no null
// check.
plaf::Panel& BubblingBox::BasePanel() {
    if (!m_basePanel) {
        plaf::Panel* panel = GetGameObject()->GetComponent<plaf::Panel>();
        if (!panel) panel = GetGameObject()->AddComponent<plaf::Panel>();
        m_basePanel = plaf::Ref<plaf::Panel>(panel);
    }
    return *m_basePanel.Get();
}

void BubblingBox::SetTips(const std::string& tips) {
    if (plaf::Label* label = tipsLabel.Get()) {
        label->SetText(tips);
        label->GetGameObject()->SetActive(!tips.empty());
    }
}

void BubblingBox::ShowBox(uint32_t itemid, ChequeType type, uint64_t value) {
    plaf::Panel& panel = BasePanel();
    panel.alpha = 1;
    panel.depth = 10000;
    // A PopInThenFade still waiting from an earlier call would start to fade the new content too
    // early.
    StopAllTasks();
    std::string line;
    if (itemid != 0) {
        const ItemPrototype* proto = DBMgr::Instance().tblItemPrototype->GetEntry(itemid);
        if (!proto) return;
        // The quality's colour, not its frame sprite's name: the brackets are a colour tag.
        line = "[" + DataManager::GetQualityColorString(proto->itemQuality) + "]" + DataManager::GetItemName(itemid) +
               "[-]×" + std::to_string(value);
        if (plaf::Sprite* sprite = icon.Get()) DataManager::GetItemIconPath(itemid, sprite, true);
        if (plaf::Sprite* frame = iconQulity.Get()) {
            frame->spriteName = DataManager::GetQualitySpriteName(proto->itemQuality);
            frame->MarkAsChanged();
        }
    } else {
        line = DataManager::GetChequeTypeName(type) + "×" + std::to_string(value);
        if (plaf::Sprite* sprite = icon.Get()) {
            sprite->spriteName = DataManager::GetChequeIconName(type);
            sprite->MarkAsChanged();
        }
    }
    if (plaf::GameObject* ext = gbLabelExt.Get()) ext->SetActive(true);
    if (plaf::Label* label = tipsLabel.Get()) label->GetGameObject()->SetActive(false);
    if (plaf::Label* label = lbltipsExt.Get()) label->SetText(line);
    // The pop starts at 1.2 times the size, which must be set before the task's tween shrinks it
    // to 1.
    GetTransform().SetLocalScale({1.2f, 1.2f, 1});
    StartTask("PopIn", PopInThenFade());
}

plaf::Task BubblingBox::PopInThenFade() {
    plaf::TweenScale* pop = plaf::TweenScale::Begin(GetGameObject(), 0.2f, {1, 1, 1});
    co_await plaf::WaitRealSeconds(0.2f);
    // The tween and the wait need not end together; this puts the scale at its end value before
    // the fade.
    if (pop) pop->Sample(1);
    plaf::TweenAlpha::Begin(GetGameObject(), kFadeSeconds, 0);
}

void BubblingBox::ShowBox(const std::string& tips, int pos) {
    SetTips(tips);
    plaf::Panel& panel = BasePanel();
    panel.alpha = 1;
    panel.depth = 1000;
    plaf::TweenAlpha::Begin(GetGameObject(), kFadeSeconds, 0);
    // The box moves to pos + 85, so a pos of 40 gives y = 125, in the same time as it fades.
    plaf::TweenPosition::Begin(GetGameObject(), kFadeSeconds, {0, static_cast<float>(pos) + 85, 0});
}

void BubblingBox::OnFrame() {
    Form::OnFrame();
    // Tests the field instead of calling BasePanel(), which would add a panel to a box that has
    // not been shown yet.
    if (m_basePanel && m_basePanel->alpha < 0.00001f) {
        if (BubblingBoxManager* manager = BubblingBoxManager::Instance()) manager->DeQueue();
    }
}
