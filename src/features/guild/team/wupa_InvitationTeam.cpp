/*
 * Lists players the hero can invite and sends the invitations. Opening the form selects the first
 * source, fills the source list on the left and asks for fresh friend and guild data. Choosing a
 * source stores its index in viewType and marks the form dirty; OnReset then rebuilds uIItemDatas
 * from that source and hands it to the grid. The three loaders share that one list, and each
 * clears it before adding rows through Add, which leaves out team members. Each row is an invitee
 * cell, which sends the invitation itself and locks its own button for a while.
 */
#include "features/guild/team/wupa_InvitationTeam.h"

#include "app/AppGame.h"
#include "app/MPEventArgs.h"
#include "data/DataManager.h"
#include "data/ObjectDef.h"
#include "features/guild/Team.h"
#include "features/guild/TeamHandler.h"
#include "features/guild/records/Gang.h"
#include "features/guild/team/TeamHooks.h"
#include "features/guild/team/TeamRecords.h"
#include "features/guild/team/TeamViewSupport.h"
#include "features/social/records/SocialCharacterInfo.h"
#include "net/GameSession.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "ui/text/LabelCells.h"
#include "world/Hero.h"
#include "world/LocatableController.h"
#include "world/Unit.h"

namespace {
// The form that instance() returns: set in Awake, emptied in OnDestroyed.
plaf::Ref<wupa_InvitationTeam> gInvitationForm;

// The order matters: a row's index becomes viewType, which selects the loader in OnReset. Row 1,
// with text 1752, loads the guild members, so a new source needs an entry here and a case there at
// the same position.
constexpr uint32_t kTypeTexts[] = {1900, 1752, 1901};
constexpr uint32_t kNoInviteeText = 1902;

// Borrowed pointer, null when the hero holds no gang object; callers must check it.
Gang* HeroGang() { return Hero::Instance().m_gang.get(); }
} // namespace

// ---- the invitee cell

void wupa_InvitationMemberInfoslot::OnReset() {
    UIItemSlot::OnReset();
    invitationMemberInfo = GetItemData<InvitationMemberInfo>();
    if (!invitationMemberInfo) return;
    const InvitationMemberInfo& info = *invitationMemberInfo;
    plaf::SetText(levelLbl, "LV:" + std::to_string(info.level));
    plaf::SetText(nameLbl, info.name);
    DataManager::SetPlayerHeadIcon(headIcon.Get(), info.carrer, static_cast<uint32_t>(info.gender));
    plaf::SetText(sectName, DataManager::GetSectName(DataManager::GetSectByCareer(info.carrer)));
    // Exactly one of the two shows: the button, or the mark that the player has been invited.
    plaf::SetActive(btnInvitation, !info.isInvitation);
    plaf::SetActive(invitedObj, info.isInvitation);
}

void wupa_InvitationMemberInfoslot::OnClickInvitation() {
    if (!teamview::HeroTeam() || !invitationMemberInfo) return;
    // Kept on the record and not only in the controls, so that a redraw of the row from the same
    // record still shows it as invited.
    invitationMemberInfo->isInvitation = true;
    StartTask("DelayChangeInvite", DelayChangeInvite(kInviteLock));
    if (TeamHandler* handler = TeamHandler::Instance()) handler->SendTeamInvite(invitationMemberInfo->objGuid);
}

// A coroutine: the part after co_await runs when the wait is over, 10 s later for its only caller,
// and swaps the two objects back.
plaf::Task wupa_InvitationMemberInfoslot::DelayChangeInvite(float seconds) {
    plaf::SetActive(btnInvitation, false);
    plaf::SetActive(invitedObj, true);
    co_await plaf::WaitRealSeconds{seconds};
    plaf::SetActive(btnInvitation, true);
    plaf::SetActive(invitedObj, false);
}

bool wupa_InvitationMemberInfoslot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickInvitation") OnClickInvitation();
    else return UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}

// ---- the form

wupa_InvitationTeam* wupa_InvitationTeam::instance() { return gInvitationForm.Get(); }

void wupa_InvitationTeam::Awake() {
    TableForm::Awake();
    gInvitationForm = plaf::Ref<wupa_InvitationTeam>(this);
    if (CodeShare::UIItemGrid* grid = gridTypeList.Get()) {
        grid->AutoSelect(true);
        // The callback holds a reference instead of a raw this and does nothing once that
        // reference no longer gives a form.
        grid->_OnSelect = [self = plaf::Ref<wupa_InvitationTeam>(this)](CodeShare::UIItemSlot* cell) {
            if (wupa_InvitationTeam* form = self.Get()) form->OnSelectType(cell);
        };
    }
}

void wupa_InvitationTeam::OnDestroyed() {
    // Cleared only if this form is the registered one. Were a second form already awake,
    // destroying the first would otherwise wipe out the newer registration.
    if (gInvitationForm.Get() == this) gInvitationForm = {};
    TableForm::OnDestroyed();
}

void wupa_InvitationTeam::OnOpen() {
    TableForm::OnOpen();
    // Back to the friends on each opening, in step with the row 0 that RefreshLeft selects.
    viewType = 0;
    RefreshLeft();
    plaf::SetText(lblNoHint, DataManager::GetText4UI(kNoInviteeText));
}

// Rebuilds the source rows, then asks for the data behind two of them. The events
// RefreshSocialData and RefreshSelfGangMemberList reload those lists in OnMPEventHandler. The
// nearby players need no request, as they are read from the players the game already holds.
void wupa_InvitationTeam::RefreshLeft() {
    typeRows.clear();
    for (uint32_t text : kTypeTexts) {
        auto row = std::make_shared<CodeShare::yurk_LabelItemData>();
        row->mString = DataManager::GetText4UI(text);
        row->mID = 2;
        typeRows.push_back(std::move(row));
    }
    if (CodeShare::UIItemGrid* grid = gridTypeList.Get()) {
        grid->SelectIndex(0);
        grid->DataProvider(&typeRows);
    }
    RunHook(TeamHooks::Get().RefreshFriendList);
    // A gang object with id 0 counts as no guild, so no member list is asked for.
    if (const Gang* gang = HeroGang(); gang && gang->m_selfGangId() != 0)
        if (GameSession* session = GameSession::Instance()) session->SendGetGangMember(gang->m_selfGangId());
}

void wupa_InvitationTeam::OnSelectType(CodeShare::UIItemSlot* cell) {
    if (!cell) return;
    // The index of the row is the view type. A null cell leaves the current view as it is.
    viewType = cell->nIndex;
    Dirty(true);
}

void wupa_InvitationTeam::OnReset() {
    TableForm::OnReset();
    switch (viewType) {
    case 0: LoadFrindDataList(); break;
    case 1: LoadGangDataList(); break;
    case 2: LoadNearDataList(); break;
    // An unknown type empties the list, so rows of the former source do not stay and the notice
    // appears.
    default: uIItemDatas.clear(); break;
    }
    if (CodeShare::UIItemGrid* grid = teamMemberGrid.Get()) {
        grid->DataProvider(&uIItemDatas);
        grid->ResetScrollViewPosition();
    }
    // Decided after loading, so the notice also shows when a source has players but all of them
    // were filtered out, for example because each is already in the team.
    plaf::SetActive(lblNoHint, uIItemDatas.empty());
}

void wupa_InvitationTeam::Add(ObjGUID guid, uint32_t career, uint32_t gender, uint32_t level, const std::string& name) {
    // Without a team nobody is filtered out here, though the row's button then sends nothing.
    if (const Team* team = teamview::HeroTeam(); team && team->GetNewmemberInfo(guid)) return;
    auto info = std::make_shared<InvitationMemberInfo>();
    info->objGuid = guid;
    info->carrer = career;
    info->gender = static_cast<int32_t>(gender);
    info->level = level;
    info->name = name;
    uIItemDatas.push_back(std::move(info));
}

void wupa_InvitationTeam::LoadFrindDataList() {
    uIItemDatas.clear();
    // The empty vector is the fallback for the hook, so without an answer the list is simply
    // empty. Offline friends are left out.
    for (const auto& info : AskHook(TeamHooks::Get().FriendList, std::vector<std::shared_ptr<SocialCharacterInfo>>()))
        if (info && info->m_bIsOnline) Add(info->m_guid, info->m_Career, info->m_Gender, info->m_level, info->m_CharacterName);
}

void wupa_InvitationTeam::LoadGangDataList() {
    // Cleared before the gang check, so a hero without a guild gets an empty list and not the rows
    // of the former source.
    uIItemDatas.clear();
    const Gang* gang = HeroGang();
    if (!gang) return;
    for (const auto& [id, member] : gang->m_factionMembers) {
        (void)id;
        if (member.m_bIsOnline) Add(member.m_guid, member.m_Career, member.m_Gender, member.m_level, member.m_CharacterName);
    }
}

void wupa_InvitationTeam::LoadNearDataList() {
    uIItemDatas.clear();
    AppGame* app = AppGame::Instance();
    if (!app) return;
    for (const auto& [guid, controller] : app->m_PlayersDir) {
        // An entry may have no controller, and the cast gives null when its object is not a Unit;
        // both are skipped. The guid is the key of the map, while career and gender are read from
        // the unit's property fields.
        const auto* unit = controller ? dynamic_cast<const Unit*>(controller->locatable()) : nullptr;
        if (!unit) continue;
        Add(guid, static_cast<uint32_t>(unit->GetS32Value(static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_CAREER))),
            static_cast<uint32_t>(unit->GetS32Value(static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_GENDER))),
            static_cast<uint32_t>(unit->Level()), unit->Name());
    }
}

void wupa_InvitationTeam::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::RefreshSocialData) {
        LoadFrindDataList();
        Dirty(false);
    } else if (args.Type == MPETypes::RefreshSelfGangMemberList) {
        LoadGangDataList();
        Dirty(false);
    }
}

// The close button is the only message of the form itself; false reports any other as not handled.
// Invitation clicks are answered by the row cells.
bool wupa_InvitationTeam::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickClose") OnClickClose();
    else return false;
    return true;
}

// Registers the form and its row cell together. The inner braces end the first builder's scope, so
// the name b can be used again.
void wupa_InvitationTeam::Register(plaf::ComponentFactory& f) {
    {
        auto b = f.Register<wupa_InvitationTeam>("wupa_InvitationTeam");
        CodeShare::TableFormFields(b);
        b.Field("teamMemberGrid", &wupa_InvitationTeam::teamMemberGrid)
            .Field("gridTypeList", &wupa_InvitationTeam::gridTypeList)
            .Field("lblNoHint", &wupa_InvitationTeam::lblNoHint);
    }
    auto b = f.Register<wupa_InvitationMemberInfoslot>("wupa_InvitationMemberInfoslot");
    CodeShare::ItemSlotFields(b);
    b.Field("headIcon", &wupa_InvitationMemberInfoslot::headIcon)
        .Field("sectIcon", &wupa_InvitationMemberInfoslot::sectIcon)
        .Field("sectName", &wupa_InvitationMemberInfoslot::sectName)
        .Field("nameLbl", &wupa_InvitationMemberInfoslot::nameLbl)
        .Field("levelLbl", &wupa_InvitationMemberInfoslot::levelLbl)
        .Field("btnInvitation", &wupa_InvitationMemberInfoslot::btnInvitation)
        .Field("invitedObj", &wupa_InvitationMemberInfoslot::invitedObj);
}
