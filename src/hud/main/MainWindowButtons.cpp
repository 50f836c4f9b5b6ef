// The main window's click handlers: the window openers, auto combat, mount, hiding other
// players, the duel exit, interaction, the party member popup, side panels, chat panel, mini
// map and the small toggles.
#include <array>

#include "app/AppGame.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "data/ChequeType.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ObjectDef.h"
#include "data/ObjectProperties.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/MapRows.h"
#include "features/social/chat/wupa_ChatForm.h"
#include "features/social/mail/wupa_MailView.h"
#include "features/trade/DuelManager.h"
#include "frontend/settings/GameSetting.h"
#include "frontend/settings/PlayerSetting.h"
#include "hud/HudHooks.h"
#include "hud/PromptBoxMgr.h"
#include "hud/main/MainWindow.h"
#include "features/guild/team/TeamItemData.h"
#include "features/social/records/SocialCharacterInfo.h"
#include "hud/main/MainWindowNeighbours.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "presentation/effects/EffectManager.h"
#include "platform/Time.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiTools.h"
#include "ui/FormManager.h"
#include "ui/UIMainLayer.h"
#include "world/CreatureController.h"
#include "world/Hero.h"
#include "world/StaticObjectController.h"

namespace {

// The text ids below are what the refusals and notices in these handlers hand to the bubble
// prompt; each handler picks the one that names its reason.
constexpr uint32_t kFriendLimitText = 10482;
constexpr uint32_t kFamilyHint = 7027;
constexpr uint32_t kGuildHint = 7026;
constexpr uint32_t kRedNameText = 17406;
constexpr uint32_t kNotOpenText = 7025;
constexpr uint32_t kNoMountText = 3656;
constexpr uint32_t kMountCooldownText = 3657;
constexpr uint32_t kMountMapText = 18104;
constexpr uint32_t kHideOthersText = 15300;
constexpr uint32_t kShowOthersText = 15301;
constexpr uint32_t kNoChatUiText = 10480;
constexpr uint32_t kCopyChatText = 10481;
// A map type, compared with MainWindowButtonsMapType(); it is neither a map id nor a text id like
// the constants above it.
constexpr uint32_t kRedFortress = 5;
// Where the closed mini map is moved to. Its object keeps its active state, and OnClickOpenMiniMap
// puts it back at the stored position.
constexpr plaf::Vector3 kMiniMapParking{1000, 1000, 0};

// The mini map's window object, found by name under the UI root.
plaf::GameObject* MiniMapObject() {
    // The form is looked up on each call and nothing is cached, so a missing manager or form gives
    // null and callers have to check for it.
    CodeShare::FormManager* forms = CodeShare::FormManager::Instance();
    CodeShare::Form* form = forms ? forms->Find("MiniMapForm", nullptr) : nullptr;
    return form ? form->GetGameObject() : nullptr;
}

void Refuse(uint32_t text) { PromptBoxMgr::PopPromtBubblingBoxByText4UI(text, true); }

// The current map's type, or 0 while no map info is present. Since 0 differs from kRedFortress,
// the friend and chat limits do not apply in that state.
uint32_t MainWindowButtonsMapType() {
    const MapInfo* info = GameState::Instance().MapInfo;
    return info ? info->type : 0;
}

// The auto-combat ring on the hero, following it, as large as the character's auto-combat
// distance; once loaded it sits half a unit above the hero.
void PlayAutoCombatEffect() {
    HeroController* hero = Hero::Instance().Controller();
    if (!hero) return;
    const std::shared_ptr<PlayerSetting> setting = PlayerSetting::mInstance();
    // The distance times 0.3 becomes the scale on all three axes: a distance of 10 gives a scale
    // of 3. Without player settings the distance counts as 0, and so does the scale.
    const float scale = (setting ? setting->m_AutoCombatDistance_save : 0) * 0.3f;
    EffectManager* pool = EffectManager::Instance();
    if (!pool) return;
    plaf::Ref<HeroController> follow(hero);
    pool->PlayEffect("sfx_guaiji01", hero->GetGameObject(), true, hero->PositionReal(), hero->RotationReal(),
                     {scale, scale, scale}, false, [follow](plaf::GameObject& instance) {
                         // The callback holds a Ref instead of the raw pointer because the hero
                         // may be gone by the time the effect has loaded; in that case the
                         // position is left alone.
                         if (HeroController* h = follow.Get())
                             instance.GetTransform().SetPosition(h->PositionReal() + plaf::Vector3{0, 0.5f, 0});
                     });
}

// The plain openers: handler name -> window template.
struct Opener {
    // Compared with the button message character by character, so the odd spellings in the table
    // are part of the lookup and must stay equal to what the buttons send.
    const char* handler;
    const char* window;
};
// HandleButton searches this table before its own chain of names. A window that needs no condition
// and no argument only needs an entry here, and two handlers may share a window, as WelfareForm
// shows.
constexpr std::array kOpeners{
    Opener{"OnClickOpenAttributeForm", "RoleAttributeForm"}, Opener{"OnClickOpenBagForm", "RoleBagForm"},
    Opener{"OnClcikOpenTaskForm", "RoleTaskForm"},          Opener{"OnClcikOpenRankingListForm", "RankingListForm"},
    Opener{"OnClcikOpenSpellWindow", "JiNengWindow"},       Opener{"OnClickOpenEmailWindow", "EmailWindow"},
    Opener{"OnClickOpenPetBagWindow", "PetBagWindow"},      Opener{"OnClickOpenTeamWindow", "TeamWindow"},
    Opener{"OnClickStoreOpen", "qir_StoreView"},            Opener{"OnClickAuctionOpen", "TradeBackForm"},
    Opener{"OnClickPurchase", "PurchaseView"},              Opener{"OnClickActvt", "ActivityMapView"},
    Opener{"OnClickWelfare_Re", "WelfareForm"},             Opener{"OnClickWelfareOpenForm", "WelfareForm"},
};

} // namespace

void MainWindow::OpenWindow(const std::string& name) {
    CodeShare::PushMainForm(name, nullptr);
}

// The number travels as mArg0 of the form parameter. HandleButton uses this to open SettingForm
// with 0 or with 1, depending on the button.
void MainWindow::OpenWindow(const std::string& name, int32_t firstArg) {
    auto arg = std::make_shared<CodeShare::FormParamter>();
    arg->mArg0 = firstArg;
    CodeShare::PushMainForm(name, arg);
}

// True on map type 5 in every phase but Ready, so None and Play both count as limited. The chat
// panel uses the same test through GameCopyShowChatLimit, so a change here affects both the friend
// window and chat.
bool MainWindow::ShowFriendFormLimit() const { return MainWindowButtonsMapType() == kRedFortress && gameCopyPhase != GameCopyPhase::Ready; }

void MainWindow::OnClickOpenFriendWindow() {
    if (ShowFriendFormLimit()) Refuse(kFriendLimitText);
    else OpenWindow("QIR_FriendsTableForm");
}

void MainWindow::OnClickFamily() {
    if (Hero::Instance().CampType() != CharCampType::None) OpenWindow("FamilyRankForm");
    else Refuse(kFamilyHint);
}

// A guild id of 0 means the hero has no guild, which leads to the hint instead of the window.
void MainWindow::OnClickGuild() {
    if (AskHook(HudHooks::Get().HeroGuildId, 0u) != 0) OpenWindow("WarAllianceForm");
    else Refuse(kGuildHint);
}

void MainWindow::OnClickMapTeleport() {
    // Without the third number of the red-name phases nothing opens (no limit to compare with).
    const std::vector<uint32_t> phases = DataManager::GetGlobalValueU32Vals(global_value_Id::PvpRedNamePhaseValue);
    const int64_t slaughter = Hero::Instance().GetS64Value(ObjectDef::S64CURRENCY(CurrencyType::SlaughterValue));
    // The size is tested first so that index 2 is valid. The limit itself is excluded: with phases
    // 100, 200, 300 a value of 299 opens the window and 300 is refused. The cast keeps the
    // comparison in signed 64-bit numbers.
    if (phases.size() > 2 && slaughter < static_cast<int64_t>(phases[2])) OpenWindow("MapTeleportView");
    else Refuse(kRedNameText);
}

void MainWindow::OnClickHaveNotOpen() { Refuse(kNotOpenText); }

// One button for both directions: the app's auto-control state decides whether this press stops or
// starts. The stop path returns early, so the ring effect is played only on a start.
void MainWindow::OnClickAutoCombat() {
    const auto& hooks = MainWindowNeighbours::Get();
    AppGame* app = AppGame::Instance();
    if (app && app->IsAutoControl()) {
        RunHook(hooks.StopAutoCombatState);
        return;
    }
    RunHook(hooks.StartAutoCombat, 0u, 0u, true, true);
    PlayAutoCombatEffect();
}

// The checks run in a fixed order, and the first that fails shows its text and ends the press: no
// mount, then the cooldown, then a map that forbids mounts.
void MainWindow::OnClickMount() {
    using PP = ObjectProperties::PLAYER_PROPERTIES;
    const Hero& hero = Hero::Instance();
    if (hero.GetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_DISP_MOUNT)) == 0) {
        Refuse(kNoMountText);
        return;
    }
    const double now = plaf::Time::RealtimeSinceStartup();
    const std::vector<uint32_t> rideTime = DataManager::GetGlobalValueU32Vals(global_value_Id::MountRideTime);
    // The configured time is in milliseconds and the clock in seconds, hence the division. With
    // 3000 and a last change at 10.0, a press at 12.5 is refused and one at 13.0 passes. An empty
    // list means no cooldown.
    if (!rideTime.empty() && now - m_lastChangeMountRideTime < static_cast<double>(rideTime.front()) / 1000.0) {
        Refuse(kMountCooldownText);
        return;
    }
    if (AskHook(MainWindowNeighbours::Get().MountDisabledHere, false)) {
        Refuse(kMountMapText);
        return;
    }
    // Stamped only after all checks have passed, so a refused press does not lengthen the wait.
    m_lastChangeMountRideTime = now;
    // Asks the server for the opposite of the current riding state; nothing here changes the
    // hero's own state.
    if (GameSession* session = GameSession::Instance()) session->SendChangeMountRideState(!hero.IsRidingMount());
}

void MainWindow::OnClickHideOtherPlayer() {
    // IsHideOtherPlayer holds what the next press will apply, not what is in force. It starts
    // true, so the first press hides the others and shows text 15300; the flip below makes the
    // second press show them again with 15301.
    GameSetting::Instance().m_bHideOtherPlayer(IsHideOtherPlayer);
    PromptBoxMgr::PopPromtBubblingBoxByText4UI(IsHideOtherPlayer ? kHideOthersText : kShowOthersText, true);
    IsHideOtherPlayer = !IsHideOtherPlayer;
    plaf::GameObject* face = hiddenBtn.Get();
    // Read before either button changes, because both new states derive from it: a hidden first
    // button is shown and the second hidden, and the other way round.
    const bool wasHidden = face && !face->ActiveSelf();
    if (face) face->SetActive(wasHidden);
    if (plaf::GameObject* other = hiddenBtnT.Get()) other->SetActive(!wasHidden);
}

void MainWindow::OnClickExitDuel() {
    DuelManager::ExitDuel();
    RunHook(MainWindowNeighbours::Get().StopAutoCombatState);
}

void MainWindow::OnClickInteractionBtn() {
    LocatableController* target = m_selectInteractionTarget.Get();
    if (!target) return;
    // The target's actual class decides the action: a creature is clicked, a static object is
    // asked for its loot, and any other kind is ignored.
    if (auto* creature = dynamic_cast<CreatureController*>(target)) creature->OnClick();
    else if (auto* object = dynamic_cast<StaticObjectController*>(target)) object->SendPickUpLoot();
}

void MainWindow::OnClickTeamMember(CodeShare::UIItemSlot* selected) {
    if (!selected) return;
    auto record = selected->GetItemData<TeamItemData>();
    if (!record || !record->memberData) return;
    const wupa_TeamMemberData& member = *record->memberData;
    // The hero's own entry and offline members open no popup.
    if (member.objGUID == Hero::Instance().Guid4Gs() || !member.isOnline) return;
    auto arg = std::make_shared<CodeShare::FormParamter>();
    // The popup gets the member's id alone in mArg0 and the filled contact record in mArg1.
    arg->mArg0 = member.objGUID;
    SocialCharacterInfo info;  // what the contact popup shows
    info.m_guid = member.objGUID;
    info.m_CharacterName = member.name;
    info.m_level = member.level;
    info.m_Career = member.career;
    info.m_Gender = member.gender;
    info.m_bIsOnline = member.isOnline;
    arg->mArg1 = info;
    CodeShare::PushMainForm("qir_ContactPopup", arg);
}

// Accepts null and objects without a TweenPosition, so callers can pass the result of a child
// search unchecked.
void MainWindow::PlayTaskTween(plaf::GameObject* object, bool forward) {
    if (!object) return;
    if (plaf::TweenPosition* tween = object->GetComponent<plaf::TweenPosition>()) tween->Play(forward);
}

void MainWindow::OnClickTask() {
    // The old state is kept because isOpen flips before the branch: a press while open runs the
    // close handler.
    const bool wasOpen = isOpen;
    isOpen = !isOpen;
    if (wasOpen) OnClickTaskClose();
    else OnClickTaskOpen();
    if (plaf::GameObject* button = taskBtn.Get()) {
        plaf::Vector3 angles = button->GetTransform().LocalEulerAngles();
        // Each press adds half a turn, so the button points the other way after one press and is
        // back at its first angle after two.
        angles.z += 180;
        button->GetTransform().SetLocalEulerAngles(angles);
    }
}

void MainWindow::OnClickTaskOpen() {
    PlayTaskTween(m_teamObj.Get(), true);
    if (plaf::GameObject* table = m_smallTable.Get())
        for (size_t i = 0; i < table->ChildCount(); ++i) {
            plaf::GameObject* child = table->Child(i);
            if (!child->ActiveSelf()) continue;
            // WolfSoulBattleView is moved through its TopLeft child instead of as a whole; the
            // other panels carry the tween on themselves.
            PlayTaskTween(child->Name() == "WolfSoulBattleView" ? child->FindChild("TopLeft") : child, true);
        }
}

// The mirror of OnClickTaskOpen: the same objects are chosen and their tweens play backwards. A
// panel that needs special treatment has to get it in both loops.
void MainWindow::OnClickTaskClose() {
    PlayTaskTween(m_teamObj.Get(), false);
    if (plaf::GameObject* table = m_smallTable.Get())
        for (size_t i = 0; i < table->ChildCount(); ++i) {
            plaf::GameObject* child = table->Child(i);
            if (!child->ActiveSelf()) continue;
            PlayTaskTween(child->Name() == "WolfSoulBattleView" ? child->FindChild("TopLeft") : child, false);
        }
}

void MainWindow::ShowChatPanel() {
    const GameState& state = GameState::Instance();
    // The row key joins map type and map id: map 12 of type 5 gives 500012. A map without a row
    // has no restriction from this table, since only an existing row can refuse.
    const MapSpecial* row = DBMgr::Instance().tblMapSpecial->GetEntry(state.MAPID() + MainWindowButtonsMapType() * 100000u);
    if (row && !row->allow_chat_ui) {
        Refuse(kNoChatUiText);
        return;
    }
    if (GameCopyShowChatLimit()) {
        Refuse(kCopyChatText);
        return;
    }
    CodeShare::UIPositionTweener* tweener = mUIPositionTweener.Get();
    if (!tweener) return;
    // The chat window's own close button hides it where it stands, at the slide's start: the
    // slide then counts as out, so that this opening slides it in again instead of out.
    if (tweener->isActive && !tweener->GetGameObject()->ActiveInHierarchy()) tweener->isActive = false;
    tweener->ItemOpenView();
}

void MainWindow::ShowChatGangPanel() {
    CodeShare::UIPositionTweener* tweener = mUIPositionTweener.Get();
    if (!tweener) return;
    plaf::GameObject* panel = tweener->GetGameObject();
    panel->SetActive(true);  // a panel never shown makes its chat form now
    // The slide in starts with the panel's opening message, which shows the world channel:
    // the guild channel is chosen after it.
    tweener->OnClickChange();
    if (auto* chat = panel->GetComponent<wupa_ChatForm>()) chat->SetChatType(static_cast<uint32_t>(ChatDef::ChannelType::tGuild));
}

void MainWindow::ShowChatPanelByItem(plaf::GameObject* go) {
    if (go) go->SetActive(true);
    wupa_ChatForm::Instance().ShoWorldChatLog(true);
}

// The sender is ignored; closing goes through the chat form's own close handler.
void MainWindow::HideChatPanel(plaf::GameObject*) { wupa_ChatForm::Instance().OnClickClose(); }

void MainWindow::OpenWriteMailPanel(const std::string& recipientName) {
    // Only a panel that is not already in gets the slide, so one that is open stays where it is.
    if (CodeShare::UIPositionTweener* tweener = mUIPositionTweener.Get(); tweener && !tweener->isActive) tweener->OnClickChange();
    wupa_ChatForm& chat = wupa_ChatForm::Instance();
    chat.OnClickSwithMailPanel();
    // The mail page is selected first and its compose page after that. Without a mail view the
    // chat stays on the mail page and the recipient's name is not used.
    if (wupa_MailView* mail = chat.m_mailView.Get()) mail->SwitchToWriteMail(recipientName);
}

void MainWindow::OnChatShowStatusChanged() {
    // Marks the widgets below the sliding chat panel as changed; without a tweener there is
    // nothing to mark.
    if (CodeShare::UIPositionTweener* tweener = mUIPositionTweener.Get())
        for (plaf::Widget* widget : plaf::UiTools::ComponentsInChildren<plaf::Widget>(*tweener->GetGameObject(), true))
            widget->MarkAsChanged();
}

void MainWindow::OnClickCloseMiNiMap() {
    plaf::GameObject* miniMap = MiniMapObject();
    if (!miniMap) return;
    // The position is stored on the first close only. A second close would otherwise read the
    // parking position, and opening would then put the map back at 1000, 1000 instead of its place
    // on screen.
    if (!miniMapKnown) {
        miniMapAddress = miniMap->GetTransform().Position();
        miniMapKnown = true;
    }
    miniMap->GetTransform().SetPosition(kMiniMapParking);
}

void MainWindow::OnClickOpenMiniMap() {
    // Before the first close there is no stored position, and the map has not been moved by these
    // handlers, so there is nothing to restore.
    if (!miniMapKnown) return;
    if (plaf::GameObject* miniMap = MiniMapObject()) miniMap->GetTransform().SetPosition(miniMapAddress);
}

void MainWindow::OnCliackCloseMapBtns() {
    // Despite the handler's name this is a toggle: a second press shows the buttons again.
    if (plaf::GameObject* buttons = m_MapBottomBtns.Get()) buttons->SetActive(!buttons->ActiveSelf());
}

void MainWindow::OnClickShowBuffTips() {
    if (plaf::GameObject* tips = heroBuffTips.Get()) tips->SetActive(true);
}

void MainWindow::OnClickCloseBuffTips() {
    if (plaf::GameObject* tips = heroBuffTips.Get()) tips->SetActive(false);
}

void MainWindow::OnClickCloseNpcDisable() {
    if (plaf::GameObject* panel = npcDisable.Get()) panel->SetActive(false);
}

void MainWindow::OnCLickOpenMenu() {
    // The tweener's state is the menu's state, so the wanted state is its opposite.
    // OnClickOpenTopMenuT does the same for the top menu.
    if (CodeShare::UIPositionTweener* tweener = m_btnMenuTweener.Get()) ChangeBtnMenuActive(!tweener->isActive);
}

void MainWindow::OnClickOpenTopMenuT() {
    if (CodeShare::UIPositionTweener* tweener = m_BtnTopMenuTweener.Get()) OnClickOpenTopMenu(!tweener->isActive);
}

// The result tells whether the name was known, not whether anything happened: a handler that
// refuses with a text or finds its widget missing still gives true. ReceiveUiMessage passes this
// result on unchanged.
bool MainWindow::HandleButton(std::string_view message, plaf::GameObject* sender) {
    for (const Opener& opener : kOpeners)
        if (message == opener.handler) {
            OpenWindow(opener.window);
            return true;
        }
    if (message == "OnClcikOpenSettingWindow") OpenWindow("SettingForm", 0);       // SheZhiWindow
    else if (message == "OnClickAutoCombatConfig") OpenWindow("SettingForm", 1);   // AotoFightingWind
    else if (message == "OnClickOpenFriendWindow") OnClickOpenFriendWindow();
    else if (message == "OnClickFamily") OnClickFamily();
    else if (message == "OnClickGuild") OnClickGuild();
    else if (message == "OnClickMapTeleport") OnClickMapTeleport();
    else if (message == "OnClickHaveNotOpen") OnClickHaveNotOpen();
    else if (message == "OnClickAutoCombat") OnClickAutoCombat();
    else if (message == "OnClickMount") OnClickMount();
    else if (message == "OnClickHideOtherPlayer") OnClickHideOtherPlayer();
    else if (message == "OnClickExitDuel") OnClickExitDuel();
    else if (message == "OnClickInteractionBtn") OnClickInteractionBtn();
    else if (message == "OnClickChangeTarget") OnClickChangeTarget();
    else if (message == "OnClickTask") OnClickTask();
    else if (message == "OnClickTaskOpen") OnClickTaskOpen();
    else if (message == "OnClickTaskClose") OnClickTaskClose();
    else if (message == "ShowChatPanel") ShowChatPanel();
    else if (message == "ShowChatPanelByItem") ShowChatPanelByItem(sender);
    else if (message == "HideChatPanel") HideChatPanel(sender);
    else if (message == "OnChatShowStatusChanged") OnChatShowStatusChanged();
    else if (message == "OnClickOpenMiniMap") OnClickOpenMiniMap();
    else if (message == "OnClickCloseMiNiMap") OnClickCloseMiNiMap();
    else if (message == "OnCliackCloseMapBtns") OnCliackCloseMapBtns();
    else if (message == "OnClickShowBuffTips") OnClickShowBuffTips();
    else if (message == "OnClickCloseBuffTips") OnClickCloseBuffTips();
    else if (message == "OnClickCloseNpcDisable") OnClickCloseNpcDisable();
    else if (message == "OnCLickOpenMenu") OnCLickOpenMenu();
    else if (message == "OnClickOpenTopMenuT") OnClickOpenTopMenuT();
    else return false;
    return true;
}
