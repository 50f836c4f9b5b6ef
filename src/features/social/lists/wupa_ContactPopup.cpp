/*
 * Drives the menu of actions on one player, from its opening arguments to the requests its buttons
 * send. SetupArg stores the target and an optional record, OnReset asks for the social lists, and
 * SetData then draws the texts and decides which slots show. Clicks arrive by name in
 * ReceiveUiMessage and run one action on mTargetGuid. Many actions look the target up again,
 * because he can leave the view while the menu is open. Callbacks that can outlast the menu hold a
 * tested reference to it or copies of the values they need.
 */
#include "features/social/lists/wupa_ContactPopup.h"

#include <exception>
#include <string>
#include <utility>

#include "app/AppGame.h"
#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "buffer/NetBuffer.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/ObjectProperties.h"
#include "data/ServerDataCache.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/SystemRows.h"
#include "features/guild/Team.h"
#include "features/guild/TeamHandler.h"
#include "features/guild/records/Gang.h"
#include "features/guild/team/stTeamListInfo.h"
#include "features/items/Item.h"
#include "features/items/records/inst_item_prop.h"
#include "features/social/ContactMenuHooks.h"
#include "features/social/ContactPopupMessages.h"
#include "features/social/Social.h"
#include "features/social/lists/ContactActions.h"
#include "features/trade/DuelManager.h"
#include "features/trade/TradeTableDataMgr.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/UiTools.h"
#include "ui/FormParamter.h"
#include "ui/MessageManager.h"
#include "ui/UIMainLayer.h"
#include "ui/text/ColorTools.h"
#include "world/Hero.h"
#include "world/LocatableController.h"
#include "world/Player.h"

namespace {
// UI texts
constexpr uint32_t kTextTooFar = 1134, kTextNoGuild = 1136, kTextSlotFirst = 1150;
constexpr uint32_t kTextGuildOf = 6089, kTextUnknownGuild = 6090, kTextIdOf = 6091, kTextId = 6092;
constexpr uint32_t kTextNotFriend = 6093, kTextWolfSoul = 13411, kTextNotSafeZone = 13118, kTextTradeFar = 9716;
constexpr uint32_t kTextTradeAsked = 9708, kTextCancel = 6087, kTextConfirm = 6086;
constexpr uint32_t kTextDuelFar = 17405, kTextNotNearby = 6560, kTextTargetDuelling = 6570, kTextOtherDuelling = 6571;
constexpr uint32_t kTextHeroDuelling = 6572, kTextBattleAsk = 6559, kTextBattleSent = 6578;
// full text ids
constexpr uint64_t kLevelTextId = 12018, kBattleOnSelfTextId = 400100054;

constexpr uint32_t kTeamViewFormType = 184;  // FORM_TYPE_WUPA_TEAM_VIEW
constexpr int8_t kGuildInviteTitleLimit = 2;
constexpr int32_t kShopLevelLimit = 5;
constexpr float kBackgroundExtra = 200.0f;

using PP = ObjectDef::PLAYER_PROPERTIES;
using PlayerFlag = ObjectDef::PLAYER_FLAG;

constexpr uint32_t Cell(PP property) { return static_cast<uint32_t>(property); }
constexpr uint32_t Flag(PlayerFlag flag) { return static_cast<uint32_t>(flag); }

void Bubble(uint32_t textId) { PromptBoxMgr::PopPromtBubblingBoxByText4UI(textId, true); }

std::string Formatted(uint32_t textId, const std::vector<FormatArg>& args) {
    return StringBuilderManager::FormatArgsOrKeep(DataManager::GetText4UI(textId), args, "contact menu text");
}

// Gives null while there is no game object, so callers test the result before they use it.
LocatableController* ControllerOf(ObjGUID guid) {
    AppGame* game = AppGame::Instance();
    return game ? game->GetLocatableController(guid) : nullptr;
}

// The target's distance to the hero controller's real position; none without both controllers.
std::optional<float> DistanceToHero(const LocatableController* target) {
    const LocatableController* hero = ControllerOf(Hero::Instance().Guid());
    if (!target || !hero) return std::nullopt;
    return target->GetDistance(hero->PositionReal());
}

bool IsDuelling(const Player& player) { return player.HasFlag(Cell(PP::PLAYER_FIELD_FLAGS), Flag(PlayerFlag::IS_DUELING)); }

// 0 stands for "no guild", both when the player has no m_gang and when its id is 0.
uint32_t GuildIdOf(const Player& player) { return player.m_gang ? player.m_gang->m_selfGangId() : 0; }
} // namespace

void wupa_ContactPopup::Awake() {
    AnimationForm::Awake();
    // One row carries both trade limits: its value is the lowest level, the first entry of u32Vals
    // the greatest distance. An empty list gives distance 0, and without the row both fields keep
    // their initial 0.
    if (const GlobalValue* row = DataRules::GetGlobalValue(global_value_Id::PlayerTradingLevelRange)) {
        roleTradeLimitLv = row->value;
        maxTradeDistance = row->u32Vals.empty() ? 0 : row->u32Vals.front();
    }
}

void wupa_ContactPopup::SetupArg(const CodeShare::FormParamterPtr& p) {
    AnimationForm::SetupArg(p);
    // Both fields are cleared before the arguments are read, so a menu opened again never keeps
    // the previous player. An argument that is absent or of another type leaves its field empty.
    mTargetGuid = ObjGUID();
    m_socialInfo.reset();
    if (!p) return;
    if (const auto* guid = CodeShare::ArgAs<ObjGUID>(p->mArg0)) mTargetGuid = *guid;
    if (const auto* info = CodeShare::ArgAs<SocialCharacterInfo>(p->mArg1)) m_socialInfo = *info;
}

void wupa_ContactPopup::OnReset() {
    AnimationForm::OnReset();
    Social* social = Hero::Instance().social();
    if (!social) return;
    social->RefreshIgnoreList();
    // The content is drawn from this callback, not from OnReset itself, so that SetData can find
    // the target among the refreshed friends. The reference is tested because the menu may be gone
    // when the answer comes.
    social->RefreshFriendList([self = plaf::Ref<wupa_ContactPopup>(this)] {
        if (self) self->SetData();
    });
}

void wupa_ContactPopup::OnMPEventHandler(const MPEventArgs& args) {
    AnimationForm::OnMPEventHandler(args);
    // A hidden menu skips the redraw; OnReset asks for the lists again when the form is next
    // reset.
    if (args.Type == MPETypes::RefreshSocialData && GetGameObject()->ActiveInHierarchy()) SetData();
}

void wupa_ContactPopup::SetData() {
    if (plaf::Grid* grid = mGrid.Get()) grid->GetGameObject()->SetActive(true);
    if (Social* social = Hero::Instance().social()) {
        auto it = social->m_friendList.find(mTargetGuid);
        // The friend entry is copied over the record passed at opening, so the later actions that
        // need a name, such as AddFriend and the trade prompt, use it too. A null entry is passed
        // over and the passed record stays.
        if (it != social->m_friendList.end() && it->second) m_socialInfo = *it->second;
    }
    if (m_socialInfo) {
        FillContent(*m_socialInfo);
        return;
    }
    // Reached when the target is not a friend and no record was passed: empty name, level 0,
    // unknown guild and id 0.
    plaf::SetText(mName, "");
    plaf::SetText(mLevel, DataManager::GetTextById(kLevelTextId) + ":0");
    plaf::SetText(mgang, Formatted(kTextGuildOf, {FormatArg(DataManager::GetText4UI(kTextUnknownGuild))}));
    plaf::SetText(mID, Formatted(kTextIdOf, {FormatArg(0)}));
}

void wupa_ContactPopup::FillContent(const SocialCharacterInfo& record) {
    DataManager::SetSectIconByCareer(mAvatar.Get(), record.m_Career, 0);
    plaf::SetText(mName, record.m_CharacterName);
    plaf::SetText(mLevel, std::to_string(record.m_level));
    // Only the low 32 bits of the guid are shown as the id: a guid of 0x100000007 reads as 7.
    // OnclickInviteFamily sends the same part.
    plaf::SetText(mID, DataManager::GetText4UI(kTextId) + std::to_string(record.m_guid.value & 0xFFFFFFFFull));
    const bool hasGuild = record.m_gangId != 0;
    plaf::SetText(mgang, "<" + (hasGuild ? record.m_gangName : DataManager::GetText4UI(kTextNoGuild)) + ">");
    ColorTools::SetLabelColorGreenOrRed(mgang.Get(), hasGuild);
    // Slot labels follow the Slot order, so moving an enumerator also changes its text: kTrade is
    // index 14 and takes text 1150 + 14 = 1164. The second bound keeps the loop within Btns if it
    // holds fewer entries.
    for (size_t i = 0; i < kSlotCount && i < Btns.size(); ++i) {
        plaf::GameObject* slot = Btns[i].Get();
        if (plaf::Label* label = slot ? slot->GetComponentInChildren<plaf::Label>(true) : nullptr)
            label->SetText(DataManager::GetText4UI(kTextSlotFirst + static_cast<uint32_t>(i)));
    }
    // Visibility is settled before FitBackground, so that the grid is laid out, and the background
    // measured, with the new set of slots.
    ShowSlots(record);
    GetGameObject()->SetActive(true);
    FitBackground();
}

// Works out every slot's visibility from one reading of the hero, the target and the team, then
// applies it in one pass. This is only a snapshot from the last draw; several actions check their
// own conditions again when clicked.
void wupa_ContactPopup::ShowSlots(const SocialCharacterInfo& record) {
    Hero& hero = Hero::Instance();
    const Social* social = hero.social();
    const bool self = mTargetGuid == hero.Guid();
    const bool isFriend = social && social->IsFriend(record.m_guid);
    const bool isFoe = social && social->IsFoe(record.m_guid);
    const bool ignored = social && social->IsIgnore(record.m_guid);
    LocatableController* controller = ControllerOf(mTargetGuid);
    const Player* target = controller ? controller->GetLocatable<Player>() : nullptr;
    const bool inView = target != nullptr;
    const std::optional<float> distance = DistanceToHero(controller);
    // A target out of view counts as having a guild, since his guild cannot be read here; this
    // keeps the guild invitation hidden.
    const bool targetHasGuild = inView ? GuildIdOf(*target) != 0 : true;
    const bool heroGuild = GuildIdOf(hero) != 0;
    const int8_t heroTitle = hero.m_gang ? hero.m_gang->m_selfGangTitle : 0;
    const Team* team = hero.m_Team;
    const bool leader = team && hero.Guid() == team->m_leaderGuid;
    const bool targetInTeam = team && team->m_newMembers.count(mTargetGuid) > 0;
    const int32_t targetLevel = inView ? target->Level() : 0;
    // The limits are widened to int64_t so that signed levels compare with them by value; against
    // an unsigned limit a negative level would turn into a huge number.
    const auto tradeLevel = static_cast<int64_t>(roleTradeLimitLv);
    const int64_t duelLevel = DataRules::GetGlobalValueValue(global_value_Id::DuelField);

    // Starts with every slot false, so an enumerator added without a rule below stays hidden.
    std::array<bool, kSlotCount> shown{};
    shown[kChat] = !self;
    shown[kGetInfo] = true;
    shown[kAddFriend] = !self && !isFriend;
    shown[kInviteTeam] = !self && !targetInTeam;
    shown[kBattle] = false;
    // With a limit of 2, a hero whose title is 0 or 1 may invite and one with title 2 may not. The
    // heroGuild test is needed as well, because heroTitle is also 0 without a guild.
    shown[kInviteGuild] = !self && !targetHasGuild && heroGuild && heroTitle < kGuildInviteTitleLimit;
    shown[kFollow] = !self && targetInTeam;
    shown[kDeleteFriend] = !self && isFriend;
    shown[kRevenge] = false;
    shown[kDeleteFoe] = isFoe;
    shown[kAddIgnore] = !self && !ignored;
    shown[kRemoveIgnore] = ignored;
    shown[kKick] = !self && leader && targetInTeam;
    shown[kChangeLeader] = !self && leader && targetInTeam;
    // Both players must reach the trade level: with a limit of 30, a hero of 30 and a target of 29
    // hide the slot. The distance must be known and strictly under 5.0, so exactly 5.0 hides it
    // too.
    shown[kTrade] = !self && !ignored && inView && distance && *distance < kNearbyDistance && targetLevel >= tradeLevel &&
                    hero.Level() >= tradeLevel;
    shown[kLeaveTeam] = self && team;
    // inView stands before the flag test because target is null when he is out of view; the shop
    // rule below relies on the same order.
    shown[kJoinTeam] = !self && !team && inView && target->HasFlag(Cell(PP::PLAYER_FIELD_FLAGS), Flag(PlayerFlag::TEAM_LEADER));
    // The comparison is strict: with the limit at 5, a shop can first be shown for an owner of
    // level 6.
    shown[kShop] = inView && targetLevel > kShopLevelLimit && target->IsPlayerShopOpenning();
    shown[kDuel] = inView && static_cast<int64_t>(targetLevel) >= duelLevel;
    for (size_t i = 0; i < kSlotCount && i < Btns.size(); ++i) plaf::SetActive(Btns[i], shown[i]);
}

void wupa_ContactPopup::FitBackground() {
    plaf::Grid* grid = mGrid.Get();
    if (!grid) return;
    // The handler is set before Reposition is called, so it is in place for that layout. It
    // measures the grid and adds a fixed 200: slots 340 high give a background of 540. The grid
    // keeps the handler, so it holds a tested reference instead of a bare this.
    grid->onReposition = [self = plaf::Ref<wupa_ContactPopup>(this)] {
        if (!self) return;
        plaf::Grid* g = self->mGrid.Get();
        plaf::Sprite* back = self->mBG.Get();
        if (!g || !back) return;
        const plaf::GameObject& object = *g->GetGameObject();
        const plaf::UiBounds bounds = plaf::UiTools::RelativeWidgetBounds(object, object);
        back->height = static_cast<int>(bounds.Size().y + kBackgroundExtra);
        back->MarkAsChanged();
    };
    grid->Reposition();
}

void wupa_ContactPopup::CloseMenu() { SafeClose(GetFormType(), true, false); }

// ---- the actions

void wupa_ContactPopup::SendMsg() {
    auto arg = std::make_shared<CodeShare::FormParamter>();
    arg->mSubFormName = "wupa_Friend";
    // The record travels inside the sub-form's own parameter, nested in the main form's; without a
    // record that argument is an empty std::any.
    arg->mSubFormParamter = std::make_shared<CodeShare::FormParamter>(m_socialInfo ? std::any(*m_socialInfo) : std::any());
    CodeShare::PushMainForm("QIR_FriendsTableForm", arg);
    CloseMenu();
}

void wupa_ContactPopup::OnCheckInfo() {
    LocatableController* controller = ControllerOf(mTargetGuid);
    std::shared_ptr<Player> player = controller ? controller->GetLocatableShared<Player>() : nullptr;
    if (!player) return Bubble(kTextTooFar);
    // The query is answered later. The shared pointer keeps the player alive until then, while the
    // menu is held by a tested reference, so the attribute form opens even if the menu has gone.
    plaf::Ref<wupa_ContactPopup> self(this);
    SendPlayerEquipList(
        *player,
        [self, player](EquipMap items) {
            // Copied here because the same map is moved into the form's parameter just below; the
            // order of the two statements matters.
            if (self) self->Dic_PlayerEquip = items;
            CodeShare::PushMainForm("qir_OtherPlayerAttributeForm",
                                    std::make_shared<CodeShare::FormParamter>(player, std::move(items)));
        },
        [self](EquipMap before) {
            // A cut reply only stores the entries that were read; the attribute form is not
            // opened.
            if (self) self->Dic_PlayerEquip = std::move(before);
        });
}

void wupa_ContactPopup::SendPlayerEquipList(const Player& player, std::function<void(EquipMap)> callback,
                                            std::function<void(EquipMap)> onCut) {
    GameSession* session = GameSession::Instance();
    // Without a session nothing is sent and neither callback runs, so a caller must not count on
    // being called back.
    if (!session) return;
    CMsgGetOtherPlayerEquipItem request;
    request.target = player.Guid().value;
    session->AsyncRPCInvoke(GameSession::PackMessage(request),
                            [callback = std::move(callback), onCut = std::move(onCut)](NetBuffer& reply, bool) {
                                // Each reply ends in one of the two callbacks, never both, and
                                // either of them may be empty.
                                EquipMap items;
                                if (!ReadEquipReply(reply, items)) {
                                    if (onCut) onCut(std::move(items));
                                    return;
                                }
                                if (callback) callback(std::move(items));
                            });
}

bool wupa_ContactPopup::ReadEquipReply(NetBuffer& reply, EquipMap& items) {
    try {
        // Read only to move past it; the first slot number follows directly.
        reply.Read<uint16_t>();
        while (!reply.IsReadableEmpty()) {
            const uint32_t slot = reply.Read<uint32_t>();
            auto prop = std::make_shared<inst_item_prop>();
            // The record is loaded before the item is made from it, so the buffer moves to the
            // next pair even when no item results. If a slot number comes twice, the later item
            // replaces the earlier one.
            prop->Load(reply);
            if (std::shared_ptr<Item> item = Item::FakeFromItemProp(prop)) items[slot] = std::move(item);
        }
    } catch (const std::exception& e) {
        plaf::Log::Error(std::string("contact menu: a broken equipment reply: ") + e.what());
        return false;
    }
    return true;
}

// An empty name is passed when no record is known. The menu stays open after this action, while a
// deletion closes it.
void wupa_ContactPopup::AddFriend() {
    if (Social* social = Hero::Instance().social())
        social->AddFriendList(mTargetGuid, m_socialInfo ? m_socialInfo->m_CharacterName : std::string());
}

void wupa_ContactPopup::DelFriend() {
    Social* social = Hero::Instance().social();
    // Friendship is tested again at the click, since the slot's visibility dates from the last
    // draw and the list may have changed. The menu closes in both cases.
    if (social && social->IsFriend(mTargetGuid)) social->SendRemoveFriend(mTargetGuid);
    else Bubble(kTextNotFriend);
    CloseMenu();
}

void wupa_ContactPopup::Ignore() {
    Social* social = Hero::Instance().social();
    // When he is already ignored, nothing is sent and the menu stays open; DelIgnore mirrors this
    // for a player who is not on the list.
    if (!social || social->IsIgnore(mTargetGuid)) return;
    social->AddIgnoreList(mTargetGuid, m_socialInfo ? m_socialInfo->m_CharacterName : std::string());
    CloseMenu();
}

void wupa_ContactPopup::DelIgnore() {
    Social* social = Hero::Instance().social();
    if (!social || !social->IsIgnore(mTargetGuid)) return;
    social->SendRemoveIgnore(mTargetGuid);
    CloseMenu();
}

void wupa_ContactPopup::DelFoe() {
    if (Social* social = Hero::Instance().social()) social->SendRemoveFoe(mTargetGuid);
    CloseMenu();
}

void wupa_ContactPopup::InviteTeam() {
    // The invitation is sent only if the team view is not locked for the hero; the menu closes
    // either way.
    if (!Hero::Instance().ClickCheckIsLocked(kTeamViewFormType, true)) contactactions::InviteToTeam(mTargetGuid);
    CloseMenu();
}

void wupa_ContactPopup::OnclickJionTeam() {
    if (TeamHandler* teams = TeamHandler::Instance()) {
        // The target is copied because CloseMenu runs below and the team list may arrive after it;
        // the callback must not touch the menu's fields.
        const ObjGUID target = mTargetGuid;
        teams->HandleGetTeamList(0, [target] {
            // The target must still have a controller when the list arrives, otherwise no request
            // is sent.
            if (!ControllerOf(target)) return;
            for (const auto& team : ServerDataCache::Instance()._teamInfoList) {
                // Searches for the team he leads. Null entries are skipped, and the return after
                // the first match means at most one join request.
                if (!team || team->LeaderGuid != target) continue;
                if (TeamHandler* handler = TeamHandler::Instance()) handler->SendTeamJoin(team->teamId);
                return;
            }
        });
    }
    CloseMenu();
}

void wupa_ContactPopup::OnClickFollowTeamMember() {
    if (Team* team = Hero::Instance().m_Team) team->FollowTeamMember(mTargetGuid);
    CloseMenu();
}

void wupa_ContactPopup::OnClickKickFromTeam() {
    if (TeamHandler* teams = TeamHandler::Instance()) teams->HandleKickMember(mTargetGuid);
    CloseMenu();
}

void wupa_ContactPopup::OnClickChangeTeamLeader() {
    if (Team* team = Hero::Instance().m_Team) team->ChangeLeader(mTargetGuid);
    CloseMenu();
}

void wupa_ContactPopup::OnClickLeaveFromTeam() {
    if (TeamHandler* teams = TeamHandler::Instance()) teams->SendLeaveTeam();
    CloseMenu();
}

void wupa_ContactPopup::OnclickInviteFamily() {
    // The hero himself is left out, and the request carries the low 32 bits of the guid as a
    // uint32_t.
    if (mTargetGuid != Hero::Instance().Guid())
        if (GameSession* session = GameSession::Instance())
            session->SendInviteGang(static_cast<uint32_t>(mTargetGuid.value & 0xFFFFFFFFull));
    CloseMenu();
}

void wupa_ContactPopup::OnClickPlayerShop() {
    LocatableController* controller = ControllerOf(mTargetGuid);
    std::shared_ptr<Player> owner = controller ? controller->GetLocatableShared<Player>() : nullptr;
    // The owner goes in as the third argument, with two empty ones before it to keep his position.
    // The shared pointer lets the shop form hold the player itself.
    CodeShare::PushMainForm("PlayerShopBuyView", std::make_shared<CodeShare::FormParamter>(std::any(), std::any(), owner));
    CloseMenu();
}

void wupa_ContactPopup::OnClickTradeQuest() {
    // The refusals run in order and the first that applies shows its bubble and leaves the menu
    // open, so one click gives one reason.
    if (AskHook<bool>(ContactMenuHooks::Get().HasWolfSoulBattleView, false)) return Bubble(kTextWolfSoul);
    if (!Hero::Instance().HasPvpFlag(ObjectDef::PVP_FLAG::PVP_FLAG_ENABLE_ZONE_SAFE)) return Bubble(kTextNotSafeZone);
    const std::optional<float> distance = DistanceToHero(ControllerOf(mTargetGuid));
    // This uses the configured distance, not the 5.0 of the slot rule. With maxTradeDistance 8, a
    // target who has walked from 4 to 7 since the draw is still accepted, as is one at exactly 8;
    // an unknown distance is refused.
    if (!distance || *distance > static_cast<float>(maxTradeDistance)) return Bubble(kTextTradeFar);
    GameSession* session = GameSession::Instance();
    if (session) session->SendApplyTrade(mTargetGuid);
    TradeTableDataMgr::Instance().target = mTargetGuid;
    const std::string name = m_socialInfo ? m_socialInfo->m_CharacterName : std::string();
    // The box's button withdraws the request just sent. Its handler captures nothing and fetches
    // the session anew, so it does not depend on this menu still existing.
    MessageManager::Instance().PopMsgBox(
        Formatted(kTextTradeAsked, {FormatArg(name)}), DataManager::GetText4UI(kTextCancel),
        [](MessageBox*) {
            if (GameSession* s = GameSession::Instance()) s->SendCancleTrade();
        },
        nullptr, false);
}

// Checks in a fixed order, distance first, then the target, then the hero, and shows only the
// first bubble that applies. The distance is taken from mTargetGuid's controller and the duel
// state from `target`, so callers must pass the player with that guid.
bool wupa_ContactPopup::DuelChecksPass(const Player& target) {
    LocatableController* controller = ControllerOf(mTargetGuid);
    if (!controller || !ISPlayerInNearby(controller->PositionReal())) {
        Bubble(kTextNotNearby);
        return false;
    }
    if (IsDuelling(target)) {
        const ObjGUID duelTarget = AskHook<ObjGUID>(ContactMenuHooks::Get().DuelTargetGuid, ObjGUID());
        // The text depends on whether the hook's duel target is this very player or somebody else.
        Bubble(target.Guid() == duelTarget ? kTextTargetDuelling : kTextOtherDuelling);
        return false;
    }
    if (IsDuelling(Hero::Instance())) {
        Bubble(kTextHeroDuelling);
        return false;
    }
    return true;
}

void wupa_ContactPopup::OnClickPlayerDuel() {
    if (mTargetGuid == Hero::Instance().Guid()) return;
    LocatableController* controller = ControllerOf(mTargetGuid);
    std::shared_ptr<Player> target = controller ? controller->GetLocatableShared<Player>() : nullptr;
    if (!target) return Bubble(kTextDuelFar);
    // The hook receives the player before the checks run, so it is told of him even when the duel
    // is then refused.
    RunHook(ContactMenuHooks::Get().SetDuelPlayer, target);
    if (!DuelChecksPass(*target)) return;
    DuelManager::ApplyDuel(mTargetGuid, [](bool) {});
    CloseMenu();
}

void wupa_ContactPopup::Solo() {
    if (mTargetGuid == Hero::Instance().Guid()) {
        PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetTextById(kBattleOnSelfTextId), true);
        return;
    }
    LocatableController* controller = ControllerOf(mTargetGuid);
    const Player* target = controller ? controller->GetLocatable<Player>() : nullptr;
    if (!target) return Bubble(kTextTradeFar);
    // The question stays open for as long as the user likes, so the handler holds a tested
    // reference and SoloConfirm does nothing if the menu has gone.
    plaf::Ref<wupa_ContactPopup> self(this);
    MessageManager::Instance().PopMsgBox(
        Formatted(kTextBattleAsk, {FormatArg(target->Name())}), DataManager::GetText4UI(kTextConfirm),
        [self](MessageBox* box) {
            if (self) self->SoloConfirm(box);
        },
        DataManager::GetText4UI(kTextCancel), nullptr, nullptr, nullptr, true, true);
}

void wupa_ContactPopup::SoloConfirm(MessageBox*) {
    // The target is looked up and checked again, because he may have left, moved off or begun a
    // duel while the question was open.
    LocatableController* controller = ControllerOf(mTargetGuid);
    const Player* target = controller ? controller->GetLocatable<Player>() : nullptr;
    if (!target) return Bubble(kTextTradeFar);
    if (!DuelChecksPass(*target)) return;
    // The guid and the name are copied before the menu closes; the second box needs them
    // afterwards, and its cancel handler must name the same player the challenge went to.
    const ObjGUID guid = mTargetGuid;
    const std::string name = target->Name();
    if (GameSession* session = GameSession::Instance()) session->SendSoloPK(guid);
    CloseMenu();
    MessageManager::Instance().PopMsgBox(
        Formatted(kTextBattleSent, {FormatArg(name)}), DataManager::GetText4UI(kTextCancel),
        [guid](MessageBox*) {
            if (GameSession* s = GameSession::Instance()) s->SendCancelSoloPK(guid);
        },
        nullptr, false);
}

bool wupa_ContactPopup::ISPlayerInNearby(const plaf::Vector3& position) {
    const LocatableController* hero = ControllerOf(Hero::Instance().Guid());
    // The bound is inclusive here: exactly 5.0 counts as nearby, unlike in the trade slot's rule.
    // Without a hero controller nobody is nearby.
    return hero && hero->GetDistance(position) <= kNearbyDistance;
}

void wupa_ContactPopup::OnClick() { CloseMenu(); }

void wupa_ContactPopup::ShowPersonalInfo() { CloseMenu(); }

bool wupa_ContactPopup::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    using Action = void (wupa_ContactPopup::*)();
    // Maps the message names to methods, so a new button action needs an entry here to be
    // reachable. The spelling must match exactly, including names such as "OnclickJionTeam".
    static const std::pair<std::string_view, Action> kActions[] = {
        {"SendMsg", &wupa_ContactPopup::SendMsg},
        {"OnCheckInfo", &wupa_ContactPopup::OnCheckInfo},
        {"AddFriend", &wupa_ContactPopup::AddFriend},
        {"InviteTeam", &wupa_ContactPopup::InviteTeam},
        {"Solo", &wupa_ContactPopup::Solo},
        {"OnclickInviteFamily", &wupa_ContactPopup::OnclickInviteFamily},
        {"OnClickFollowTeamMember", &wupa_ContactPopup::OnClickFollowTeamMember},
        {"DelFriend", &wupa_ContactPopup::DelFriend},
        {"DelFoe", &wupa_ContactPopup::DelFoe},
        {"Ignore", &wupa_ContactPopup::Ignore},
        {"DelIgnore", &wupa_ContactPopup::DelIgnore},
        {"OnClickKickFromTeam", &wupa_ContactPopup::OnClickKickFromTeam},
        {"OnClickChangeTeamLeader", &wupa_ContactPopup::OnClickChangeTeamLeader},
        {"OnClickTradeQuest", &wupa_ContactPopup::OnClickTradeQuest},
        {"OnClickLeaveFromTeam", &wupa_ContactPopup::OnClickLeaveFromTeam},
        {"OnclickJionTeam", &wupa_ContactPopup::OnclickJionTeam},
        {"OnClickPlayerShop", &wupa_ContactPopup::OnClickPlayerShop},
        {"OnClickPlayerDuel", &wupa_ContactPopup::OnClickPlayerDuel},
        {"OnClick", &wupa_ContactPopup::OnClick},
        {"ApplyTeam", &wupa_ContactPopup::ApplyTeam},
        {"OnClickInviteGang", &wupa_ContactPopup::OnClickInviteGang},
        {"ShowPersonalInfo", &wupa_ContactPopup::ShowPersonalInfo},
    };
    // Whole names are compared, so "OnClick" does not catch "OnClickPlayerDuel". A name not in the
    // table gives false.
    for (const auto& [name, action] : kActions) {
        if (name != message) continue;
        (this->*action)();
        return true;
    }
    return false;
}
