/*
 * Hands out speech bubbles from a pool and tracks which identifiers have one. PopMsgBox picks a
 * bubble, fills it and opens it; the bubble then runs by itself and erases its identifier from
 * m_npcGUID when it closes. A free bubble is an inactive one in mList, so hiding a bubble is what
 * returns it to the pool.
 */
#include "features/quests/npc/NpcBubblingManager.h"

#include <algorithm>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/SystemRows.h"
#include "features/quests/npc/NPCBubblingBox.h"
#include "platform/BundleTree.h"
#include "platform/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tween.h"

namespace {
NpcBubblingManager* gManager = nullptr;
constexpr float kShowSeconds = 0.01f;
}

NpcBubblingManager* NpcBubblingManager::Instance() { return gManager; }

void NpcBubblingManager::Awake() {
    Form::Awake();
    gManager = this;
}

void NpcBubblingManager::OnDestroyed() {
    // Clears the pointer only if it is its own, so an older manager destroyed late leaves a newer
    // one in place.
    if (gManager == this) gManager = nullptr;
    Form::OnDestroyed();
}

void NpcBubblingManager::OnFirstFrame() {
    // Without the row the default of 5 seconds stays.
    if (const GlobalValue* row = DBMgr::Instance().tblGlobalValue->GetEntry(kChatPopRemindTime))
        mPlayerPopChatRemainTime = static_cast<float>(row->key);
}

void NpcBubblingManager::OnOpen() {
    Form::OnOpen();
    if (NPCBubblingBox* bubble = mTemplate.Get()) {
        bubble->GetGameObject()->SetActive(false);
        // Opened again at every scene set-up: the template joins the pool once.
        if (std::none_of(mList.begin(), mList.end(), [bubble](const auto& ref) { return ref.Get() == bubble; }))
            mList.emplace_back(bubble);
    }
}

NPCBubblingBox* NpcBubblingManager::CloneTemplate() {
    NPCBubblingBox* original = mTemplate.Get();
    if (!original) return nullptr;
    // Destroyed bubbles would count towards the limit, and the loop below uses the references
    // without a null check.
    std::erase_if(mList, [](const auto& ref) { return !ref.Get(); });
    if (mList.size() >= kMaxBubbles) {
        NPCBubblingBox* oldest = nullptr;
        // With 4, 1.5 and 0.8 seconds left, the last one holding a callback, the bubble with 1.5
        // is taken. Bubbles with a callback are spared because their owner waits for the close, as
        // NpcChatForm does to move to its next line.
        for (const auto& ref : mList)
            if (NPCBubblingBox* bubble = ref.Get(); !bubble->m_onCloseCallBack && (!oldest || bubble->m_time < oldest->m_time))
                oldest = bubble;
        if (oldest) m_npcGUID.erase(oldest->m_guid);
        return oldest;
    }
    plaf::GameObject* copy = plaf::Instantiate(*original->GetGameObject(), GetGameObject());
    NPCBubblingBox* bubble = copy ? copy->GetComponent<NPCBubblingBox>() : nullptr;
    if (bubble) mList.emplace_back(bubble);
    return bubble;
}

NPCBubblingBox* NpcBubblingManager::GetBubBoxByGuid(ObjGUID guid) {
    for (const auto& ref : mList)
        if (NPCBubblingBox* bubble = ref.Get(); bubble && bubble->m_guid == guid) return bubble;
    return nullptr;
}

NPCBubblingBox* NpcBubblingManager::GetBubblingBox() {
    for (const auto& ref : mList)
        if (NPCBubblingBox* bubble = ref.Get(); bubble && !bubble->GetGameObject()->ActiveSelf()) return bubble;
    return CloneTemplate();
}

NPCBubblingBox* NpcBubblingManager::ShownBubble(ObjGUID guid) {
    // Both checks are needed: CloseBox forgets the identifier at once, while its bubble is still
    // open and fading.
    if (!m_npcGUID.count(guid)) return nullptr;
    NPCBubblingBox* bubble = GetBubBoxByGuid(guid);
    return bubble && !bubble->IsClosed() ? bubble : nullptr;
}

void NpcBubblingManager::PopMsgBox(ObjGUID guid, const std::string& text, plaf::GameObject* target, float time,
                                   float height, float offsetY, std::function<void()> cb) {
    if (text.empty()) return;
    NPCBubblingBox* bubble = nullptr;
    // A known speaker gets its own bubble refilled, so two texts do not overlap over one object; a
    // copy is made only if that bubble is gone.
    if (m_npcGUID.count(guid)) {
        bubble = GetBubBoxByGuid(guid);
        if (!bubble) bubble = CloneTemplate();
    } else {
        m_npcGUID.insert(guid);
        bubble = GetBubblingBox();
    }
    if (!bubble) return;
    bubble->OffsetY = offsetY;
    bubble->ShowBox(guid, text, target, time, height);
    // On a refilled bubble this replaces the callback of the text before.
    bubble->m_onCloseCallBack = std::move(cb);
    plaf::Panel& panel = bubble->BubblePanel();
    // One above the manager's own panel, so the bubble draws over it.
    if (const plaf::Panel* own = GetGameObject()->GetComponent<plaf::Panel>()) panel.depth = own->depth + 1;
    // A bubble can be refilled during its closing fade; this brings it back to full alpha.
    plaf::TweenAlpha::Begin(bubble->GetGameObject(), kShowSeconds, 1);
    bubble->Open();
}

void NpcBubblingManager::CloseBox(ObjGUID guid) {
    if (!m_npcGUID.count(guid)) return;
    // This only starts the fade. The bubble closes in its own OnFrame, once its time has run out
    // and its alpha is near 0.
    if (NPCBubblingBox* bubble = GetBubBoxByGuid(guid))
        plaf::TweenAlpha::Begin(bubble->GetGameObject(), NPCBubblingBox::kFadeSeconds, 0);
    m_npcGUID.erase(guid);
}

void NpcBubblingManager::ClearForm() {
    for (const auto& ref : mList) {
        NPCBubblingBox* bubble = ref.Get();
        if (!bubble) continue;
        bubble->Close();
        bubble->GetGameObject()->SetActive(false);
    }
    m_npcGUID.clear();
}
