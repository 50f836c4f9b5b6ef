/*
 * Picks which of a chat row's three items is visible from the sender and receiver ids, and keeps a
 * running total of item heights. The row hands the line to the chosen item; the item's OnReset
 * measures its label and adds the height, and DecreaseHeight later takes that stored height off
 * again. The total and the re-layout flag are static, so a reset of one item can lead to a layout
 * that another item carries out in its late frame.
 */
#include "features/social/chat/wupa_ContactChatSlot.h"

#include "features/social/chat/wupa_ChatBubbles.h"
#include "features/social/lists/SocialListRecords.h"
#include "features/social/yurk_Friend.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "world/Hero.h"

namespace {
constexpr int32_t kRowHeightFactor = 3, kRowHeightExtra = 33;

} // namespace

// ---- the row's items

void wupa_ContactChatSlot::ChatItem::OnCreated() {
    DirtyNode::OnCreated();
    FindScrollView();
}

void wupa_ContactChatSlot::ChatItem::FindScrollView() {
    // The search starts at the parent and the nearest scroll view wins. If none is found,
    // m_scrollView stays as it was.
    for (plaf::GameObject* up = GetGameObject()->Parent(); up; up = up->Parent()) {
        if (auto* view = up->GetComponent<plaf::ScrollView>()) {
            m_scrollView = plaf::Ref<plaf::ScrollView>(view);
            return;
        }
    }
}

void wupa_ContactChatSlot::ChatItem::OnReset() {
    DirtyNode::OnReset();
    // A second try for an item that had no scroll view above it when it was created.
    if (!m_scrollView) FindScrollView();
    if (const plaf::Label* label = GetGameObject()->GetComponentInChildren<plaf::Label>()) {
        // A label 20 high gives 20 * 3 + 33 = 93. The result is kept in m_height so that
        // DecreaseTotalHeight can subtract the same amount, even if the label has changed since.
        m_height = label->height * kRowHeightFactor + kRowHeightExtra;
        s_totalHeight += m_height;
    }
    s_repostion = true;
}

void wupa_ContactChatSlot::ChatItem::OnLateFrame() {
    DirtyNode::OnLateFrame();
    // An item with m_updatePos off leaves the request standing for another item. Lowering the flag
    // afterwards means several resets in one frame cost a single layout.
    if (!s_repostion || !m_updatePos) return;
    yurk_Friend* view = yurk_Friend::Instance();
    if (plaf::Table* table = view ? view->m_table.Get() : nullptr) table->Reposition();
    s_repostion = false;
}

void wupa_ContactChatSlot::ChatItem::DecreaseTotalHeight() {
    if (s_totalHeight < 1) {
        const plaf::GameObject* parent = GetGameObject()->Parent();
        plaf::Log::Error("ChatItemError: " + (parent ? parent->Name() : std::string()));
    }
    s_totalHeight -= m_height;
}

const ChatThingList& wupa_ContactChatSlot::ChatItem::argList() const {
    // The method returns a reference, so an item without a line needs an empty list that outlives
    // the call.
    static const ChatThingList kNone;
    return m_chatInfo ? m_chatInfo->argList : kNone;
}

void wupa_TimeItem::Initialize(const std::shared_ptr<ChatListInfo>& chatInfo, bool updatePos) {
    m_chatInfo = chatInfo;
    plaf::SetText(m_time, chatInfo ? chatInfo->time.ToString() : std::string());
    m_updatePos = updatePos;
    Dirty(false);
}

// ---- the row

void wupa_ContactChatSlot::Initialize(ObjGUID fromGuid, ObjGUID toGuid, const std::shared_ptr<ChatListInfo>& chatInfo,
                                      bool updatePos) {
    const ObjGUID hero = Hero::Instance().Guid();
    // The sender is tested first, so a line from the hero to himself is shown as his own.
    _type = fromGuid == hero ? ItemType::MINE : toGuid == hero ? ItemType::OTHER : ItemType::TIME;
    plaf::SetActive(m_mineItem, _type == ItemType::MINE);
    plaf::SetActive(m_otherItem, _type == ItemType::OTHER);
    plaf::SetActive(m_timeItem, _type == ItemType::TIME);
    switch (_type) {
    case ItemType::MINE:
        if (wupa_MineItem* item = m_mineItem.Get()) item->Initialize(chatInfo, updatePos);
        break;
    case ItemType::OTHER:
        if (wupa_OthersItem* item = m_otherItem.Get()) item->Initialize(chatInfo, updatePos);
        break;
    case ItemType::TIME:
        if (wupa_TimeItem* item = m_timeItem.Get()) item->Initialize(chatInfo, updatePos);
        break;
    }
}

void wupa_ContactChatSlot::DecreaseHeight() {
    ChatItem* item = nullptr;
    switch (_type) {
    case ItemType::TIME: item = m_timeItem.Get(); break;
    case ItemType::OTHER: item = m_otherItem.Get(); break;
    case ItemType::MINE: item = m_mineItem.Get(); break;
    }
    if (item) item->DecreaseTotalHeight();
}
