/*
 * Lists the own guild's members and carries out what a higher post may do to a lower one. Opening
 * only sends a request; the grid is filled later, when the member-list event makes the view copy
 * the members from the model. Selecting a row stores a copy of that member, and both the kick and
 * the post change take their target from it. The post change has two steps: an option sets mTitle
 * and the question, then the confirmation sends it. Rows draw themselves from the data the grid
 * gives them and decide by post whether their action button shows.
 */
#include "features/guild/guild/WarAllianceMemberView.h"

#include <cstdlib>
#include <memory>

#include "app/AppTime.h"
#include "app/MPEventArgs.h"
#include "app/MPETypes.h"
#include "app/StringBuilderManager.h"
#include "buffer/NetBuffer.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "features/guild/guild/GuildWindowSupport.h"
#include "features/guild/guild/WarAllianceApprove.h"
#include "net/ChatDef.h"
#include "net/GameSession.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "ui/ports/ChatPort.h"
#include "ui/text/ColorTools.h"
#include "ui/text/MarkupEscape.h"

namespace gw = guildwindows;

namespace {
constexpr uint32_t kKickLineText = 12678, kRiseQuestionText = 12636;
constexpr uint32_t kPostCaptions[] = {12672, 12673, 12674};  // posts 1, 2 and 3
constexpr uint32_t kInviteText = 12675, kInviteLinkText = 17207, kInvitedPrompt = 13731;
constexpr uint32_t kOnlineText = 825, kOfflineText = 826, kDaysText = 6080, kHoursText = 6081;
constexpr uint8_t kJoinGuildLink = static_cast<uint8_t>(ChatDef::ChatThingType::JoinGuild);
constexpr int kLinkRecordCapacity = 256;

// Valid for posts 1 to 3 only: OFFICER is 2 and reads index 1, while MASTER or INVALID would give
// a negative index. The calls here pass just those three.
uint32_t PostCaption(GUILD_TITLE title) { return kPostCaptions[static_cast<int>(title) - 1]; }
} // namespace

// ---------------------------------------------------------------- the view

void WarAllianceMemberView::Awake() {
    CodeShare::TableForm::Awake();
    if (CodeShare::UIItemGrid* grid = mMemberGrid.Get())
        grid->_OnSelect = [self = plaf::Ref<WarAllianceMemberView>(this)](CodeShare::UIItemSlot* slot) {
            if (WarAllianceMemberView* view = self.Get()) view->OnSelectItem(slot);
        };
}

void WarAllianceMemberView::OnOpen() {
    CodeShare::TableForm::OnOpen();
    // Evaluated at each opening, so a change of master shows at the next one.
    plaf::SetActive(mPowerBtn, gw::IsMaster());
    if (GameSession* session = gw::Session()) session->SendGetGangMember(gw::OwnGuildId());
}

void WarAllianceMemberView::OnMPEventHandler(const MPEventArgs& args) {
    CodeShare::TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::RefreshSelfGangMemberList) RefreshMemberSort(false);
}

void WarAllianceMemberView::RefreshMemberSort(bool) {
    const Gang* gang = gw::HeroGang();
    // Without a guild an empty list is bound, which clears rows left from before.
    SetGrid(gang ? gang->membersSortedList() : std::vector<FactionMemberInfo>{});
    if (CodeShare::UIItemGrid* grid = mMemberGrid.Get()) grid->ResetScrollViewPosition();
}

void WarAllianceMemberView::SetGrid(const std::vector<FactionMemberInfo>& members) {
    mRows.clear();
    // Each row owns a copy, so later changes to the model reach the grid only through another
    // refresh.
    for (const FactionMemberInfo& member : members) mRows.push_back(std::make_shared<FactionMemberInfo>(member));
    if (CodeShare::UIItemGrid* grid = mMemberGrid.Get()) grid->DataProvider(&mRows);
}

void WarAllianceMemberView::OnSelectItem(CodeShare::UIItemSlot* slot) {
    const auto member = slot ? slot->GetItemData<FactionMemberInfo>() : nullptr;
    if (!member) return;
    // A copy, not the row's pointer: rebuilding mRows while the panel is open leaves the target of
    // kick and post change as it was.
    mCurHandlePlayer = *member;
    plaf::SetActive(mHandlePanel, true);
}

void WarAllianceMemberView::OnClickCloseHandlePanel() { plaf::SetActive(mHandlePanel, false); }

void WarAllianceMemberView::OnClickHandleKick() {
    const std::string line = DataManager::GetText4UI(kKickLineText, {mCurHandlePlayer.m_CharacterName});
    if (GameSession* session = gw::Session()) session->SendKickFromGang(gw::OwnGuildId(), mCurHandlePlayer.m_PlayerId);
    plaf::SetActive(mHandlePanel, false);
    gw::GuildLine(line);
}

void WarAllianceMemberView::OnClickHandleOpenRise() {
    plaf::SetActive(mHandlePanel, false);
    const int own = gw::OwnPost();
    for (size_t i = 0; i < mDisStates.size(); ++i) {
        plaf::Sprite* option = mDisStates[i].Get();
        if (!option) continue;
        // Option i stands for post i + 1 and is open only to a strictly higher post. With own post
        // 1, option 0 gives 1 < 1 and is blocked, while options 1 and 2 stay enabled.
        const bool enabled = own < static_cast<int>(i) + 1;
        option->color = enabled ? plaf::UiColor{1, 1, 1, 1} : plaf::UiColor{0, 0, 0, 1};
        for (plaf::Button* button : option->GetGameObject()->GetComponents<plaf::Button>()) button->isEnabled = enabled;
    }
    plaf::SetActive(mRisePanel, true);
    // The choice survives from an earlier opening, so the question is built again with the name of
    // the member selected now. While mTitle is INVALID nothing is preselected and the label is
    // left alone.
    if (mTitle == GUILD_TITLE::SUBMASTER || mTitle == GUILD_TITLE::OFFICER || mTitle == GUILD_TITLE::MEMBER)
        OnClickHandleRise(mTitle);
    plaf::SetText(mFmzlbl, gw::Text(kPostCaptions[0]) + GetGangNumber(1));
    plaf::SetText(mZddzlbl, gw::Text(kPostCaptions[1]) + GetGangNumber(2));
    plaf::SetText(mCylbl, gw::Text(kPostCaptions[2]) + GetGangNumber(3));
}

void WarAllianceMemberView::OnClickHandleRise(GUILD_TITLE title) {
    mTitle = title;
    plaf::SetText(mRiseLbl, DataManager::GetText4UI(kRiseQuestionText, {mCurHandlePlayer.m_CharacterName, gw::Text(PostCaption(title))}));
}

void WarAllianceMemberView::OnClickHandleCloseRise() { plaf::SetActive(mRisePanel, false); }

void WarAllianceMemberView::OnClickHandleRiseConfirm() {
    // With no option chosen yet the click does nothing and the panel stays open.
    if (mTitle == GUILD_TITLE::INVALID) return;
    if (GameSession* session = gw::Session())
        session->SendGangRise(gw::OwnGuildId(), mCurHandlePlayer.m_PlayerId, static_cast<int8_t>(mTitle));
    OnClickHandleCloseRise();
}

// Members holding the post against the seats configured for it, the post itself being the index.
// With seats 1, 2, 4, 50 and three members of post 2 the result is "3/4"; an index past the list
// or a seat count of 0 gives an empty string, so the caption stands alone.
std::string WarAllianceMemberView::GetGangNumber(uint32_t title) const {
    uint32_t count = 0;
    if (const Gang* gang = gw::HeroGang())
        for (const auto& [id, member] : gang->m_factionMembers)
            if (member.m_guildMemberInfo.guildTitle == static_cast<int8_t>(title)) ++count;
    const std::vector<uint32_t> seats = DataManager::GetGlobalValueU32Vals(global_value_Id::GuildCapacities);
    const uint32_t max = title < seats.size() ? seats[title] : 0;
    return max == 0 ? std::string() : std::to_string(count) + "/" + std::to_string(max);
}

void WarAllianceMemberView::OnClickWorldInvite() {
    std::vector<NetBuffer> links(1, NetBuffer(kLinkRecordCapacity));
    // The record is the link type as one byte followed by the guild id; whoever reads the link has
    // to expect them in this order.
    links[0].Write(kJoinGuildLink);
    links[0].Write(gw::OwnGuildId());
    const Gang* gang = gw::HeroGang();
    // The own name is shown as it stands: its brackets start no mark-up of their own.
    std::string message = DataManager::GetText4UI(kInviteText, {EscapeMarkup(gang ? gang->m_selfGangName() : std::string())}) +
                          StringBuilderManager::FormatArgs("[url={0}][u]{1}[-][/url]", {1, gw::Text(kInviteLinkText)});
    // Stays null when the chat port has no arrange function; the message is then sent without link
    // data.
    std::unique_ptr<NetBuffer> args;
    if (const auto& arrange = ChatPort::Get().ArrangeChatMessage4S) args = arrange(message, links);
    if (GameSession* session = gw::Session())
        session->SendChatMsg(ChatDef::ChannelType::tWorld, ObjGUID::ObjGUID_NULL, message, args.get());
    gw::Prompt(kInvitedPrompt);
}

void WarAllianceMemberView::OnClickShowApplyList() {
    if (WarAllianceApprove* approve = mApprove.Get()) approve->Open();
}

bool WarAllianceMemberView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickWorldInvite") OnClickWorldInvite();
    else if (message == "OnClickShowApplyList") OnClickShowApplyList();
    else if (message == "OnClickCloseHandlePanel") OnClickCloseHandlePanel();
    else if (message == "OnClickHandleKick") OnClickHandleKick();
    else if (message == "OnClickHandleOpenRise") OnClickHandleOpenRise();
    else if (message == "OnClickHandleRise1") OnClickHandleRise(GUILD_TITLE::SUBMASTER);
    else if (message == "OnClickHandleRise2") OnClickHandleRise(GUILD_TITLE::OFFICER);
    else if (message == "OnClickHandleRise3") OnClickHandleRise(GUILD_TITLE::MEMBER);
    else if (message == "OnClickHandleCloseRise") OnClickHandleCloseRise();
    else if (message == "OnClickHandleRiseConfirm") OnClickHandleRiseConfirm();
    else return false;
    return true;
}

void WarAllianceMemberView::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<WarAllianceMemberView>("WarAllianceMemberView");
    CodeShare::TableFormFields(b);
    // mDisStates has to be filled in post order, as OnClickHandleOpenRise derives the post from
    // the position.
    b.Field("mMemberGrid", &WarAllianceMemberView::mMemberGrid)
        .Field("mHandlePanel", &WarAllianceMemberView::mHandlePanel)
        .Field("mRisePanel", &WarAllianceMemberView::mRisePanel)
        .Field("mPowerBtn", &WarAllianceMemberView::mPowerBtn)
        .Field("mRiseLbl", &WarAllianceMemberView::mRiseLbl)
        .Field("mFmzlbl", &WarAllianceMemberView::mFmzlbl)
        .Field("mZddzlbl", &WarAllianceMemberView::mZddzlbl)
        .Field("mCylbl", &WarAllianceMemberView::mCylbl)
        .Field("mDisStates", &WarAllianceMemberView::mDisStates)
        .Field("mApprove", &WarAllianceMemberView::mApprove);
}

// ---------------------------------------------------------------- a member row

std::string WarAllianceMemberItemSlot::OfflineText(uint64_t hours) {
    // Whole units, rounded down: 23 hours stay hours, 24 become 1 day and 49 become 2 days. Below
    // one hour no number is shown.
    if (hours == 0) return gw::Text(kOfflineText);
    if (hours < 24) return gw::Text(kOfflineText) + std::to_string(hours) + gw::Text(kHoursText);
    return gw::Text(kOfflineText) + std::to_string(hours / 24) + gw::Text(kDaysText);
}

void WarAllianceMemberItemSlot::OnReset() {
    CodeShare::UIItemSlot::OnReset();
    const auto member = GetItemData<FactionMemberInfo>();
    // A slot without a member hides its whole object instead of showing old text.
    if (!member) {
        GetGameObject()->SetActive(false);
        return;
    }
    plaf::SetText(m_name, member->m_CharacterName);
    plaf::SetText(m_post, member->GetJobStr());
    plaf::SetText(m_level, "LV" + std::to_string(member->m_level));
    plaf::SetText(m_treasureLevel, std::to_string(member->m_treasureLevel));
    // Smaller means higher, so equal posts get no button: own post 1 shows it for 2 and 3, not for
    // 0 or 1.
    plaf::SetActive(m_handleBtn, gw::OwnPost() < member->m_guildMemberInfo.guildTitle);
    plaf::Label* state = m_state.Get();
    if (!state) return;
    if (member->m_bIsOnline) {
        state->SetText(gw::Text(kOnlineText));
        ColorTools::SetLabelColorByColorType(state, CommonColorType::Text_Green);
        return;
    }
    // Signed arithmetic with the absolute value: a last-online time 30 seconds ahead of the clock
    // gives 30 and thus 0 hours, where an unsigned difference would wrap to a huge number. 7300
    // seconds give 2 hours.
    const int64_t since = AppTime::RealServerTime() - static_cast<int64_t>(member->m_lastOnLineTime);
    state->SetText(OfflineText(static_cast<uint64_t>(std::llabs(since)) / 3600));
    ColorTools::SetLabelColorByColorType(state, CommonColorType::Text_Grey);
}

void WarAllianceMemberItemSlot::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<WarAllianceMemberItemSlot>("WarAllianceMemberItemSlot");
    CodeShare::ItemSlotFields(b);
    b.Field("m_name", &WarAllianceMemberItemSlot::m_name)
        .Field("m_post", &WarAllianceMemberItemSlot::m_post)
        .Field("m_sect", &WarAllianceMemberItemSlot::m_sect)
        .Field("m_level", &WarAllianceMemberItemSlot::m_level)
        .Field("m_treasureLevel", &WarAllianceMemberItemSlot::m_treasureLevel)
        .Field("m_state", &WarAllianceMemberItemSlot::m_state)
        .Field("m_handleBtn", &WarAllianceMemberItemSlot::m_handleBtn);
}
