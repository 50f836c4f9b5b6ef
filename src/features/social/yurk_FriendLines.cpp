// The friends view's conversation: the selected player's lines as line objects under the
// content, reused by index, at most 50, laid out again after the frame.
#include <string>

#include "features/social/Social.h"
#include "features/social/chat/wupa_ContactChatSlot.h"
#include "features/social/yurk_Friend.h"
#include "platform/BundleTree.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "world/Hero.h"

namespace {
void InitLine(plaf::GameObject& line, ObjGUID from, ObjGUID to, const std::shared_ptr<ChatListInfo>& info, bool updatePos) {
    if (auto* row = line.GetComponent<wupa_ContactChatSlot>()) row->Initialize(from, to, info, updatePos);
}
void DecreaseLineHeight(plaf::GameObject& line) {
    if (auto* row = line.GetComponent<wupa_ContactChatSlot>()) row->DecreaseHeight();
}
} // namespace

// The height total belongs to the line class and not to one view, hence the static call.
void yurk_Friend::ResetLineHeights() { wupa_ContactChatSlot::ChatItem::ResetHeight(); }

void yurk_Friend::OnClickFriend(ObjGUID player, bool force) {
    if (player.IsNull()) {
        plaf::SetActive(rightObj, false);
        return;
    }
    if (player != mSelectGUID || force) {
        // All lines are hidden first, because a shorter conversation reuses only the first
        // objects: after 12 lines, one of 5 leaves children 5 to 11 hidden.
        if (plaf::GameObject* content = m_content.Get())
            for (size_t i = 0; i < content->ChildCount(); ++i) content->Child(i)->SetActive(false);
        // Must be set before the loop below, since AppendMessage drops lines that don't involve
        // the selected player. The index restarts at 0 so that the existing children are reused
        // from the top.
        mSelectGUID = player;
        m_newIndex = 0;
        m_lastMessageTime = DateTime();
        Social::ChatLines lines;
        if (const Social* social = Hero::Instance().social()) {
            // This is a local copy of the groups, so moving the lines out and sorting them leaves
            // the order kept by Social untouched.
            auto groups = social->GetChatListDic();
            if (auto found = groups.find(player); found != groups.end()) lines = std::move(found->second);
        }
        Social::SortChatList(lines);
        const ObjGUID hero = Hero::Instance().Guid();
        // Only the last line asks for a position update: of three lines, the one with i = 2.
        for (size_t i = 0; i < lines.size(); ++i) {
            const bool mine = lines[i]->info.isSender;
            AppendMessage(mine ? hero : player, mine ? player : hero, lines[i], i + 1 == lines.size(), true);
        }
    }
    StartRepositionTask();
}

void yurk_Friend::AppendMessage(ObjGUID guidFrom, ObjGUID guidTo, const std::shared_ptr<ChatListInfo>& chatInfo, bool updatePos,
                                bool needShowTime) {
    // Two null ids mark a time row, which belongs to no player and so passes the selection test.
    const bool timeRow = guidFrom.IsNull() && guidTo.IsNull();
    if (!timeRow && guidFrom != mSelectGUID && guidTo != mSelectGUID) return;
    if (needShowTime && chatInfo && CheckIsNeedShowTime(chatInfo->time)) {
        m_lastMessageTime = chatInfo->time;
        AppendMessage(ObjGUID::ObjGUID_NULL, ObjGUID::ObjGUID_NULL, chatInfo, updatePos, false);
    }
    plaf::GameObject* content = m_content.Get();
    plaf::GameObject* tmpl = m_chatTemplate.Get();
    if (!content || !tmpl) return;
    plaf::GameObject* line = static_cast<size_t>(m_newIndex) < content->ChildCount() ? content->Child(m_newIndex) : nullptr;
    if (!line) line = plaf::Instantiate(*tmpl, content);
    if (!line) return;
    // Switched off first, so that a line that was already active is activated anew.
    line->SetActive(false);
    line->SetActive(true);
    line->SetName("chat_" + std::to_string(m_newIndex));
    ++m_newIndex;
    InitLine(*line, guidFrom, guidTo, chatInfo, updatePos);
    // The index has already been raised, so the 51st line arrives here with 51. It isn't lowered
    // again, so later lines find no child at their index and are made from the template, while the
    // child count stays at 50.
    if (static_cast<size_t>(m_newIndex) <= kMaxLineObjects) return;  // from the 51st line on, the oldest goes
    plaf::GameObject* oldest = content->Child(0);
    // The height is taken off the shared total while the line still exists. Detaching it then
    // removes it from the content's children at once, so Child(0) is the next oldest.
    DecreaseLineHeight(*oldest);
    oldest->SetParent(nullptr, false);
    plaf::GameObject::Destroy(oldest);
}

void yurk_Friend::StartRepositionTask() {
    // No layout is started while the view is inactive in the hierarchy.
    if (GetGameObject()->ActiveInHierarchy()) StartTask("friend lines layout", RepositionAfterFrame());
}

plaf::Task yurk_Friend::RepositionAfterFrame() {
    // Waiting for the end of the frame lets all lines added in it be laid out together. The scroll
    // position is reset after the table, on the new layout.
    co_await plaf::EndOfFrame{};
    if (plaf::Table* table = m_table.Get()) table->Reposition();
    if (plaf::ScrollView* left = m_leftScorllView.Get()) left->ResetPosition();
}

plaf::Task yurk_Friend::ResetScrollAfterTwoFrames() {
    co_await plaf::EndOfFrame{};
    co_await plaf::NextFrame{};
    co_await plaf::EndOfFrame{};
    if (plaf::ScrollView* right = m_rightScrollView.Get()) right->ResetPosition();
}
