/*
 * Fills the player cells and the news cells of the friends-and-chat view and reacts to a tap on
 * the news. A player cell reads its record on reset. A news cell chooses its source by index: the
 * hero's application list, the marks of the mini chat strip or the cached whisper flag. Selecting
 * mail or guild news clears the same mark that the next reset reads.
 */
#include "features/social/lists/ContactNewsCells.h"

#include <string>

#include "data/DataManager.h"
#include "data/ServerDataCache.h"
#include "features/social/Social.h"
#include "features/social/chat/ChatMiniForm.h"
#include "features/social/lists/yurk_FriendTableData.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {
constexpr uint32_t kFriendName = 51, kMailName = 28, kGangName = 9;  // eFriend, eMail, eGang
// The values are compared directly with the cell's nIndex, so they must follow the order of the
// cells in the grid.
enum NewsKind { kFriendRequests = 0, kMail = 1, kGuildNews = 2, kWhisper = 3 };
} // namespace

void TalkFriendSlot::OnReset() {
    UIItemSlot::OnReset();
    ShowDatas();
}

void TalkFriendSlot::ShowDatas() {
    data = GetItemData<yurk_FriendTableData>();
    // Without a record the cell stops here and keeps its labels and visibility.
    if (!data) return;
    roleDatas = data->mdata;
    if (!roleDatas) {
        GetGameObject()->SetActive(false);
        return;
    }
    plaf::SetText(m_name, roleDatas->m_CharacterName);
    plaf::SetText(m_level, std::to_string(roleDatas->m_level));
}

void NewMsgItemSlot::OnReset() {
    UIItemSlot::OnReset();
    plaf::GameObject* cell = GetGameObject();
    const ChatMiniForm* strip = ChatMiniForm::Instance();
    // Sets visibility first and writes the title only for a shown cell, so a hidden one skips the
    // name lookup and keeps its old text.
    auto show = [&](bool shown, uint32_t name) {
        cell->SetActive(shown);
        if (shown) plaf::SetText(lbl_title, DataManager::GetCommonName(name));
    };
    Hero& hero = Hero::Instance();
    switch (nIndex) {
    case kFriendRequests:
        if (strip) {
            const Social* social = hero.social();
            show(social && !social->m_applyList.empty(), kFriendName);
        }
        break;
    case kMail:
        if (strip) show(strip->m_haveMail, kMailName);
        break;
    case kGuildNews:
        // Membership is tested before the strip, so a hero without a guild has this cell hidden
        // even while the strip is absent.
        if (!hero.m_gang) cell->SetActive(false);
        else if (strip) show(strip->m_haveGangInfo, kGangName);
        break;
    case kWhisper: cell->SetActive(ServerDataCache::Instance().bGetNewWhisperMsg); break;
    default: break;
    }
}

void NewMsgItemSlot::OnSelected() {
    UIItemSlot::OnSelected();
    ChatMiniForm* strip = ChatMiniForm::Instance();
    switch (nIndex) {
    // This cell stays visible, as it follows the application list and not a mark that opening the
    // window could clear.
    case kFriendRequests: CodeShare::PushMainForm("NewFriendForm", nullptr); break;
    case kMail:
        CodeShare::PushMainForm("SystemView", nullptr);
        GetGameObject()->SetActive(false);
        // Clearing the mark together with the cell keeps it hidden at the next OnReset, until
        // m_haveMail is set again.
        if (strip) strip->m_haveMail = false;
        break;
    case kGuildNews:
        CodeShare::PushMainForm("GangInfoView", nullptr);
        GetGameObject()->SetActive(false);
        if (strip) strip->m_haveGangInfo = false;
        break;
    case kWhisper: GetGameObject()->SetActive(false); break;
    default: break;
    }
}
