/*
 * Draws one chat record in a table cell and answers the cell's info and voice buttons. OnReset
 * binds the record and picks one of three looks from its guid: system line, own line or another
 * player's line. The click handlers work on the bound record and do nothing without one. Record
 * and cell refer to each other, so the link has to be undone when the cell is destroyed. Colours
 * come from wupa_ChatForm, and a played voice link is also reported to ChatMiniForm.
 */
#include "features/social/chat/ChatFormItemSlot.h"

#include <string>

#include "app/StringBuilderManager.h"
#include "features/social/chat/ChatMiniForm.h"
#include "features/social/chat/wupa_ChatForm.h"
#include "features/social/records/SocialCharacterInfo.h"
#include "hud/mainview/ShownWidgets.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "resources/ResourceManager.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {

const std::string kVoiceMark = "es:__voice", kPlayedVoiceMark = "es:__playedvoice";

// Works on its own copy of the text. The played mark does not contain the unplayed one, so marking
// a text twice changes nothing more.
std::string MarkPlayed(std::string text) {
    ChatMiniForm::ReplaceAll(text, kVoiceMark, kPlayedVoiceMark);
    return text;
}

} // namespace

void ChatFormItemSlot::Awake() {
    UIItemSlot::Awake();
    if (ResourceManager* resources = ResourceManager::Instance()) {
        plaf::Component* faces = resources->SetFaceExpression();
        // Both content labels need the emoticon set, since either may be the one shown.
        for (const plaf::Ref<plaf::Label>& ref : {m_lblContent, m_selfContent})
            if (plaf::Label* label = ref.Get()) label->mFaceExpression = faces;
    }
}

void ChatFormItemSlot::OnDestroyed() {
    // Another cell may have taken over the record since, and its link must stay.
    if (m_Item && m_Item->itemSlot.Get() == this) m_Item->itemSlot = nullptr;
    UIItemSlot::OnDestroyed();
}

void ChatFormItemSlot::OnReset() {
    UIItemSlot::OnReset();
    m_Item = GetItemData<ChatCache::ChatInfoStruct>();
    if (!m_Item) {
        plaf::SetActive(m_BtnInfo, false);
        for (const plaf::Ref<plaf::Label>& ref : {m_lblName, m_lblContent, m_myName, m_selfContent, m_lblTime}) plaf::SetText(ref, "");
        return;
    }
    m_Item->itemSlot = this;
    plaf::SetText(m_lblTime, m_Item->timeStr);
    const std::string name = StringBuilderManager::FormatArgs("[{0}]", {m_Item->fromName});
    // A null sender guid means a system line. It has its own layout and no name, so it returns
    // before the own-line test.
    if (m_Item->guid.IsNull()) {
        plaf::SetActive(m_objNormalChat, false);
        plaf::SetActive(m_objSystemChat, true);
        plaf::SetText(m_lblSystemContent, StringBuilderManager::FormatArgs("[fb1e00]{0}[-]", {m_Item->chat}));
        return;
    }
    // A reused cell may still show the system layout, so both layouts are set each time.
    plaf::SetActive(m_objNormalChat, true);
    plaf::SetActive(m_objSystemChat, false);
    const wupa_ChatForm& window = wupa_ChatForm::Instance();
    plaf::SetText(m_lblContent, window.chatColor + m_Item->chat);
    plaf::SetText(m_selfContent, window.chatColor + m_Item->chat);
    const bool own = m_Item->guid == Hero::Instance().Guid();
    plaf::SetActive(m_selfContent, own);
    plaf::SetActive(m_myName, own);
    plaf::SetActive(mylabel, own);
    plaf::SetActive(m_lblContent, !own);
    plaf::SetActive(m_lblName, !own);
    plaf::SetActive(theirlabel, !own);
    plaf::SetActive(m_BtnInfo, !own);
    // Only the visible name label is written. A fromName of "Hero1" is shown as "[Hero1]" behind
    // the name colour.
    plaf::SetText(own ? m_myName : m_lblName, window.m_nameColor + name);
}

void ChatFormItemSlot::OnClickInfo() {
    if (!m_Item) return;
    SocialCharacterInfo info;
    info.m_guid = m_Item->guid;
    info.m_level = static_cast<uint32_t>(m_Item->level);
    info.m_Career = m_Item->career;
    info.m_Gender = m_Item->gender;
    info.m_CharacterName = m_Item->fromName;
    CodeShare::PushMainForm("qir_ContactPopup", std::make_shared<CodeShare::FormParamter>(m_Item->guid, info));
}

void ChatFormItemSlot::OnClickVoice() {
    if (!m_Item) return;
    if (ChatMiniForm* strip = ChatMiniForm::Instance()) {
        const std::string& text = m_Item->chat;
        // The strip's lines carry a channel tag and a sender around the text, so only the link
        // part is searched for there. "Hi [url=voice:7][es:__voice][/url]" gives
        // "[url=voice:7][es:__voice]", without the closing tag; a text with no complete link is
        // used whole.
        const size_t open = text.find("[url="), close = text.find("[/url]");
        const std::string segment = open != std::string::npos && close != std::string::npos && open < close
                                        ? text.substr(open, close - open)
                                        : text;
        strip->OnVoicePlayed(segment, MarkPlayed(segment));
    }
    // Written to the shared record, not just to the label, so the mark is still there when the
    // line is drawn again.
    m_Item->chat = MarkPlayed(m_Item->chat);
    Dirty(false);
}

bool ChatFormItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickInfo") OnClickInfo();
    else if (message == "OnClickVoice") OnClickVoice();
    else return UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}

const ChatThingList& ChatFormItemSlot::chatArgList() const {
    // Gives the returned reference something that outlives the call when there is no record or no
    // argument list.
    static const ChatThingList kNone;
    return m_Item && m_Item->chatArgList ? *m_Item->chatArgList : kNone;
}
