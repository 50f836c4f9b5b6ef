// The friends view's input line: sending as a whisper, the emoticon, item and position links,
// the rule that keeps a link whole while the line is edited, and hold to talk.
#include <optional>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/social/ChatMessageThings.h"
#include "features/social/LinkableItems.h"
#include "features/social/Social.h"
#include "features/social/chat/ChatFormShared.h"
#include "features/social/chat/ChatItemCells.h"
#include "features/social/yurk_Friend.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/Utf8Encode.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"
#include "ui/text/FaceExpression.h"
#include "world/Hero.h"

namespace {
// These are text ids, looked up through DataManager::GetTextById when they are shown.
constexpr uint32_t kAlreadyPressedText = 400004485;
constexpr uint32_t kNoConversationText = 400100070;
constexpr uint32_t kSpeakText = 400004401;

// Only the last character decides, so plain text that ends in "]" counts as a link too.
bool EndsWithLink(const std::string& segment) { return !segment.empty() && segment.back() == ']'; }

// Segments between "|"; an empty one is missing.
std::vector<std::optional<std::string>> SplitSegments(const std::string& text) {
    // There is one segment more than there are bars, so the result is never empty: "[A]|" gives
    // "[A]" and a missing one, "a||b" gives "a", a missing one and "b".
    std::vector<std::optional<std::string>> segments;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        std::string part = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        segments.push_back(part.empty() ? std::nullopt : std::optional<std::string>(std::move(part)));
        if (bar == std::string::npos) return segments;
        start = bar + 1;
    }
}

void PromptBase(uint32_t text) { PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetTextById(text), false); }
} // namespace

// --- sending ---

void yurk_Friend::OnClickSend() {
    plaf::InputField* input = m_input.Get();
    if (!input || input->Value().empty()) return;
    std::string text = input->Value();
    // A text over 190 characters that doesn't end in a link is cut back to its last "]", so no
    // link is split. With 200 characters and the last "]" at the 180th, 180 are kept.
    if (plaf::Utf8Length(text) > kLongestMessage && text.back() != ']')
        if (const size_t close = text.rfind(']'); close != std::string::npos) text.resize(close + 1);
    // The cut has to come first, so that the links are arranged for the text that is really sent.
    const std::unique_ptr<NetBuffer> links = ChatMessageThings::ArrangeChatMessage4S(text, m_chatArgList);
    if (GameSession* session = GameSession::Instance())
        session->SendChatMsg(ChatDef::ChannelType::tWhisper, mSelectGUID, text, links.get());
    input->SetValue("");
    // The input is empty now: its links are no longer referred to.
    m_chatArgList.clear();
    // The numbering restarts together with the list, since both are handed as a pair to the calls
    // that build the next link.
    m_chatArgSN = 0;
    if (Social* social = Hero::Instance().social()) social->RefreshChatList();
}

// --- the insert panel and its links ---

void yurk_Friend::AppendToInput(const std::string& text) {
    // The text goes to the end of the whole value, wherever the player was typing.
    if (plaf::InputField* input = m_input.Get()) input->SetValue(input->Value() + text);
}

void yurk_Friend::OnClickFace() {
    plaf::GameObject* panel = m_facialPanel.Get();
    if (!panel) return;
    panel->SetActive(!panel->ActiveSelf());
}

void yurk_Friend::OnClickEmoji() {
    plaf::SetActive(m_emojiPanel, true);
    plaf::SetActive(m_itemPanel, false);
}

void yurk_Friend::OnClickItem() {
    plaf::SetActive(m_emojiPanel, false);
    plaf::SetActive(m_itemPanel, true);
}

void yurk_Friend::OnClickCloseFace() { plaf::SetActive(m_facialPanel, false); }

void yurk_Friend::OnSelectFace(CodeShare::UIItemSlot* cell) {
    const auto face = cell ? cell->GetItemData<FaceExpressionItemData>() : nullptr;
    if (!face) return;
    // The set named by the cell's own data comes first, the view's set is the fallback. A sprite
    // name without a symbol adds nothing.
    const CodeShare::UIFaceExpression* set = face->uiFaceExpression.Get();
    if (!set) set = m_FaceExpression.Get();
    if (!set) return;
    if (const auto symbol = set->GetFaceExpressionSymbolStringFromSpriteName(face->spriteName)) AppendToInput(*symbol);
}

void yurk_Friend::OnSelectItem(CodeShare::UIItemSlot* cell, CodeShare::UIItemSlot* previous) {
    chatshared::TurnItemIcons(cell, previous);
    const auto item = cell ? cell->GetItemData<Item>() : nullptr;
    if (item) {
        // The bar closes the link's segment, so that OnChangeInputField can tell the link from the
        // text typed after it.
        const std::string link = DataManager::GetItemString(item.get(), m_chatArgList, m_chatArgSN) + "|";
        plaf::InputField* input = m_input.Get();
        const size_t current = input ? plaf::Utf8Length(input->Value()) : 0;
        // Both lengths are in characters, not bytes, and the bar is counted.
        textLength = static_cast<int32_t>(current + plaf::Utf8Length(link));
        // A limit of 0 or less means no limit, and an exact fit is accepted: with a limit of 200,
        // 193 characters plus a link of 7 still go in.
        if (input && (input->characterLimit <= 0 || input->characterLimit >= textLength)) AppendToInput(link);
    }
    plaf::SetActive(m_facialPanel, false);
}

void yurk_Friend::OnClickPosition() {
    AppendToInput(DataManager::GetPositionString(m_chatArgList, m_chatArgSN));
    plaf::SetActive(m_facialPanel, false);
}

void yurk_Friend::RefreshItemGrid() {
    // Cleared before collecting, so without a storage the grid is given an empty list instead of
    // the previous items.
    mItemRecords.clear();
    if (const ItemStorage* storage = Hero::Instance().GetItemStorage()) social::CollectLinkableItems(*storage, mItemRecords);
    if (CodeShare::UIItemGrid* grid = m_itemGrid.Get()) grid->DataProvider(&mItemRecords);
}

// The input is segments between "|", a segment ending in "]" holding a link; an edit that
// touches a link's segment removes that whole segment.
void yurk_Friend::OnChangeInputField() {
    plaf::InputField* input = m_input.Get();
    if (!input) return;
    const std::string typed = input->Value();
    if (typed.empty()) {
        tempText.clear();
        return;
    }
    // The first text after an empty input becomes its own baseline, and the length test below then
    // returns at once.
    if (tempText.empty()) tempText = typed;
    // An edit is recognised by a changed character count alone, measured against the last accepted
    // text.
    if (plaf::Utf8Length(tempText) == plaf::Utf8Length(typed)) return;
    // Without a bar the old text holds no closed link, so the typed text is taken as it is.
    if (tempText.find('|') == std::string::npos) {
        tempText = typed;
        return;
    }
    auto old = SplitSegments(tempText);
    const auto now = SplitSegments(typed);
    std::vector<bool> dropped(old.size(), false);
    // Fewer segments mean that a bar was deleted, and the old segment at the last new index goes.
    // Deleting the final bar of "[A]|[B]|" leaves two segments, so index 1, "[B]", is dropped and
    // "[A]|" remains. The index is valid because a split gives at least one segment.
    if (now.size() < old.size()) {
        dropped[now.size() - 1] = true;
    } else {
        bool matched = true;
        for (size_t i = 0; i < old.size(); ++i) {
            // A missing old segment is a free place for typed text: "[A]|" edited to "[A]|x" fills
            // index 1 with "x". Only the first difference is handled, and now[i] exists because
            // this branch has at least as many new segments as old.
            if (!old[i]) {
                old[i] = now[i];
                matched = false;
                break;
            }
            if (old[i] == now[i]) continue;
            matched = false;
            // Plain text is edited in place; a link goes whole.
            if (EndsWithLink(*old[i])) dropped[i] = true;
            else old[i] = now[i];
            break;
        }
        if (matched) {  // the edit lies beyond the old segments: the text as typed
            tempText = typed;
            return;
        }
    }
    // Bars are put back after links only, so plain neighbours merge: "a|b" edited to "a|bc"
    // becomes "abc".
    std::string rebuilt;
    for (size_t i = 0; i < old.size(); ++i) {
        if (dropped[i] || !old[i]) continue;
        rebuilt += *old[i];
        if (EndsWithLink(*old[i])) rebuilt += "|";
    }
    // The baseline is stored before the input is written. Should SetValue lead back into this
    // method, the lengths already agree and it returns without a second edit.
    tempText = rebuilt;
    if (rebuilt != typed) input->SetValue(rebuilt);
}

// --- hold to talk (nothing is recorded) ---

void yurk_Friend::OnPressTalk() {
    // A second press while talking only prompts and leaves the running time limit alone.
    if (m_bTalkPress) return PromptBase(kAlreadyPressedText);
    if (mSelectGUID.IsNull()) return PromptBase(kNoConversationText);
    m_bTalkPress = true;
    m_bDragOut = false;
    // The deadline lies 10 after the press on the app clock: pressed at 100, the talk ends in the
    // first frame at 110 or later, unless it is released before.
    m_fTalkExpireTimer = plaf::Clock::AppTime() + SPEAK_LIMIT_TIME;
    plaf::SetText(m_labelVoiceText, DataManager::GetTextById(kSpeakText));
}

void yurk_Friend::OnReleaseTalk() { EndTalk(); }

// Release and time-out both end here. A release after the time-out just sets the same idle values
// again, with -1 standing for no deadline.
void yurk_Friend::EndTalk() {
    m_bTalkPress = false;
    m_bDragOut = false;
    m_fTalkExpireTimer = -1;
}

void yurk_Friend::OnFrame() {
    TableForm::OnFrame();
    if (m_bTalkPress && m_fTalkExpireTimer >= 0 && plaf::Clock::AppTime() >= m_fTalkExpireTimer) EndTalk();
}
