/*
 * Shows the hero's team on the main screen: the member cells, the formation icon with its tips
 * panel, and the buttons to create, call or quit. Team events and attribute changes just mark the
 * form dirty; the drawing is done in OnReset, which has PrepareDatas fill the grid whose
 * TeamMemberSlot cells draw the member records. FindTeamBuff serves both the icon and the tips and
 * also writes farSkillId and nearSkillId. Backgrounds are fitted after the grid or table has been
 * laid out, since their heights come from the content.
 */
#include "features/guild/team/TeamTable.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "app/AppGame.h"
#include "app/MPEventArgs.h"
#include "data/DataManager.h"
#include "data/LookupEnums.h"
#include "data/ServerDataCache.h"
#include "data/TeamRequest.h"
#include "features/guild/Team.h"
#include "features/guild/TeamHandler.h"
#include "features/guild/records/Gang.h"
#include "features/guild/team/TeamHooks.h"
#include "features/guild/team/TeamViewSupport.h"
#include "features/guild/team/wupa_TeamMemberData.h"
#include "features/social/records/SocialCharacterInfo.h"
#include "net/GameSession.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Table.h"
#include "platform/ui/UiTools.h"
#include "platform/ui/Widget.h"
#include "ui/MessageManager.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClassFields.h"
#include "world/Hero.h"
#include "world/LocatableController.h"
#include "world/Unit.h"
#include "world/UnitController.h"
#include "world/WorldItem.h"

namespace {
constexpr uint32_t kQuitQuestionText = 1906, kCurrentLevelText = 6258, kNextLevelText = 6259;
constexpr uint32_t kOfflineMapText = 826, kLevelSuffixText = 811;
// FormationItem passes this number plus one, 12, to GetEquipment.
constexpr uint32_t kFormationSlot = 11;  // equipment slot of the formation item (gloves 2)
// The member grid is padded with blank records up to this many cells.
constexpr size_t kCells = 5;
// Counted from 0, as lv is in the tips: 4 stands for the level shown as 5.
constexpr int32_t kLastFilledLevel = 4;
constexpr uint32_t kAttrLevel = 4, kAttrHp64 = 1000 + 3, kAttrHpMax64 = 1000 + 4;
constexpr float kLeaderScale = 1.2f;


bool Listed(const std::vector<uint32_t>& ids, uint32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The formation item: the hero's equipment in slot 11.
const WorldItem* FormationItem() { return Hero::Instance().GetEquipment(kFormationSlot + 1); }

// The last buff of a group that is there.
std::shared_ptr<BuffDataInfo> LastBuff(const Unit::BuffGroup& group) {
    // Goes from the back so that the latest entry wins, stepping over empty pointers; a group
    // without a buff gives null.
    for (auto it = group.rbegin(); it != group.rend(); ++it)
        if (it->second) return it->second;
    return nullptr;
}

// The content height of an object's widgets, truncated.
int ContentHeight(const plaf::GameObject* object) { return object ? plaf::UiTools::ContentHeight(*object) : 0; }

// The height is written straight into the field, so the widget has to be marked as changed
// afterwards. A missing widget is ignored.
void SetHeight(plaf::Widget* widget, int height) {
    if (!widget) return;
    widget->height = height;
    widget->MarkAsChanged();
}
} // namespace

plaf::Ref<TeamTable> TeamTable::mInstance;

bool TeamTable::CheckRedDot() { return !ServerDataCache::Instance()._teamRequestJoinInfoDic.empty(); }

void TeamTable::Awake() {
    TableForm::Awake();
    mInstance = plaf::Ref<TeamTable>(this);
    m_bReceiveHeroAttrChange = true;
    // A panel bound by the template is kept; otherwise it is looked up by its name below this
    // object.
    if (!teamBuffView)
        if (plaf::GameObject* panel = GetGameObject()->FindByPath("TeamBuffPanel"))
            teamBuffView = plaf::Ref<plaf::GameObject>(panel);
    if (CodeShare::UIItemGrid* grid = m_TeamGrid.Get()) {
        grid->_OnSelect = [this](CodeShare::UIItemSlot* selected) { OnSelectedTeamMember(selected); };
        // The background depends on the height of the laid-out cells, so it is fitted again after
        // each layout of the grid.
        grid->onReposition = [this] { FitBackground(); };
    }
    if (plaf::Table* table = detailTipsTb.Get()) table->onReposition = [this] { FitDetails(); };
}

void TeamTable::OnDestroyed() {
    TableForm::OnDestroyed();
    // The test keeps a newer table registered when an older one is destroyed late.
    if (mInstance.Get() == this) mInstance = nullptr;
}

void TeamTable::OnReset() {
    TableForm::OnReset();
    const Team* team = teamview::HeroTeam();
    plaf::SetActive(m_TeamGrid, team != nullptr);
    plaf::SetActive(m_noTeamObj, team == nullptr);
    if (!team) {
        // updateZFIcon switches the icon on just for a team, so the icon hidden here stays hidden
        // through the call below.
        plaf::SetActive(m_TeamBuff, false);
        plaf::SetActive(m_CallMember, false);
    }
    if (team) PrepareDatas();
    // Runs after the grid and the no-team object have been switched, because it measures whichever
    // of the two is in use.
    FitBackground();
    // A redraw closes the tips panel, even if the player has it open.
    plaf::SetActive(teamBuffView, false);
    updateZFIcon();
}

void TeamTable::PrepareDatas() {
    const Team* team = teamview::HeroTeam();
    CodeShare::UIItemGrid* grid = m_TeamGrid.Get();
    if (!team || !grid) return;
    CodeShare::UIItemDataList& list = grid->InitDataProvider();
    const ObjGUID hero = Hero::Instance().Guid();
    // The hero is left out of the list, and blank records fill it up to five cells. A team of
    // three gives two members and three blanks, which TeamMemberSlot::OnReset recognises by their
    // default guid and shows as invitations.
    for (const auto& [guid, member] : team->m_newMembers)
        if (member && member->objGUID != hero) list.push_back(member);
    while (list.size() < kCells) list.push_back(std::make_shared<wupa_TeamMemberData>());
    // The list must be complete before it is handed over, and Reposition then lays out the cells
    // and leads to FitBackground through the callback set in Awake.
    grid->DataProvider(&list);
    grid->Reposition();
    plaf::SetActive(m_CallMember, team->IsTeamLeader());
    updateZFIcon();
}

void TeamTable::FitBackground() {
    plaf::Sprite* bg = m_Bg.Get();
    if (!bg) return;
    // The team grid or the no-team object sets the height, plus 15 for the border: content of 200
    // gives a background of 215.
    if (teamview::HeroTeam()) {
        if (const CodeShare::UIItemGrid* grid = m_TeamGrid.Get()) SetHeight(bg, ContentHeight(grid->GetGameObject()) + 15);
    } else {
        SetHeight(bg, ContentHeight(m_noTeamObj.Get()) + 15);
    }
}

void TeamTable::FitDetails() {
    const plaf::Table* table = detailTipsTb.Get();
    plaf::Sprite* bg = mDetailsBg.Get();
    if (!table || !bg) return;
    const int h = ContentHeight(table->GetGameObject());
    // The background grows with the content up to 320 and then stops. Content of 200 gives 290 and
    // a drag area of 180; content of 230 gives exactly 320, so there is no jump at the limit;
    // content of 300 still gives 320 and a drag area of 210.
    SetHeight(bg, h <= 230 ? h + 90 : 320);
    SetHeight(mDragBg.Get(), bg->height - 110);
}

// Looks for a team buff on the unit, near-map skills before far-map skills, and gives null when
// neither list matches. The two skill id members are overwritten by matches and keep their old
// values without one, so they reflect the last searched unit that had a match.
std::shared_ptr<BuffDataInfo> TeamTable::FindTeamBuff(const Unit& unit) {
    std::shared_ptr<BuffDataInfo> found;
    const auto& groups = unit.GetAllGroupSpellBuffs();
    for (const auto& [key, group] : groups) {
        for (const auto& [buffKey, buff] : group) {
            if (!buff) continue;
            if (Listed(farMapSkillIds, buff->spellID)) {
                // A far match notes its id but does not set the result yet, because a later group
                // may still hold a near buff, which goes first.
                farSkillId = buff->spellID;
            } else if (Listed(nearMapSkillIds, buff->spellID)) {
                nearSkillId = buff->spellID;
                // The result is the last buff present in the matching group, which need not be the
                // one that matched. With several matching groups the last one wins.
                found = LastBuff(group);
            }
        }
    }
    if (found) return found;
    // Reached when no near buff was found: the same walk again, this time taking the far buffs as
    // the result.
    for (const auto& [key, group] : groups)
        for (const auto& [buffKey, buff] : group)
            if (buff && Listed(farMapSkillIds, buff->spellID)) found = LastBuff(group);
    return found;
}

void TeamTable::updateZFIcon() {
    const bool formation = FormationItem() != nullptr;
    if (const Team* team = teamview::HeroTeam()) {
        // The leader may have no controller on this client, for example when out of sight. His
        // buffs cannot be read then, so the icon is switched on for now and the test of the hero's
        // own buff below decides.
        UnitController* leader = AppGame::ControllerOf<UnitController>(team->m_leaderGuid);
        const Unit* leaderUnit = leader ? leader->GetLocatable<Unit>() : nullptr;
        if (!leaderUnit) plaf::SetActive(m_TeamBuff, true);
        else plaf::SetActive(m_TeamBuff, formation || FindTeamBuff(*leaderUnit) != nullptr);
    }
    // The hero is searched last, so when he has a team buff the skill ids left behind are his and
    // not the leader's.
    const bool heroBuff = FindTeamBuff(Hero::Instance()) != nullptr;
    // Overrides the choice above: without a team buff on the hero the icon is hidden, even when he
    // wears the formation item.
    if (!heroBuff) plaf::SetActive(m_TeamBuff, false);
    // The formation item decides the picture before the buff does. The picture is set even while
    // the icon is hidden, so it is right once the icon is shown.
    if (plaf::GameObject* icon = m_TeamBuff.Get())
        if (plaf::GameObject* child = icon->FindChild("Sprite"))
            DataManager::GetIconPath(formation ? "zhen_huang" : heroBuff ? "zhen_lv" : "zhen_hui",
                                     child->GetComponent<plaf::Sprite>(), true);
}

void TeamTable::teamBuffTips() {
    plaf::GameObject* view = teamBuffView.Get();
    // Does nothing while the panel is hidden, which is why OnClickTeamBuff shows it first.
    if (!view || !view->ActiveInHierarchy()) return;
    // A layout still waiting from an earlier call is dropped; a new one is started at the end,
    // after the contents have changed.
    StopTask("DelayRepos");
    const auto buff = FindTeamBuff(Hero::Instance());
    const WorldItem* item = FormationItem();
    plaf::SetActive(nowlevelInactive, false);
    // The mode says which halves of the panel are used: 1 the current level, 2 the current and the
    // next, 3 the next alone. Mode 3 with level 0 stands for neither item nor buff.
    int32_t mode = 3, lv = 0;
    if (item) {
        plaf::SetText(tmBufName, DataManager::GetItemName(item->GetItemTypeID()));
        if (buff) plaf::SetText(nowlevelTitle, DataManager::GetText4UI(kCurrentLevelText) + std::to_string(buff->spellLevel));
        mode = 1;
        // The item counts as the highest level, so there is no next level to show, whatever level
        // the buff has.
        lv = kLastFilledLevel;
    } else if (buff) {
        plaf::SetText(tmBufName, DataManager::GetSpellName(buff->spellID));
        // Spell levels count from 1 and lv from 0. Spell level 3 gives lv 2 and the title shows 3
        // again; a spell level of 0 is held at lv 0 and shown as 1.
        lv = std::max(static_cast<int32_t>(buff->spellLevel) - 1, 0);
        plaf::SetActive(nowlevelTitle, true);
        plaf::SetActive(nowlevelInactive, false);
        plaf::SetText(nowlevelTitle, DataManager::GetText4UI(kCurrentLevelText) + std::to_string(lv + 1));
        mode = 2;
    } else {
        plaf::SetActive(nowlevelTitle, false);
        plaf::SetActive(nowlevelInactive, true);
    }
    activieBuffinfoView(mode, lv);
    StartTask("DelayRepos", DelayRepos());
}

void TeamTable::FillEffectLists(const plaf::Ref<CodeShare::UIItemGrid>& mapGrid,
                                const plaf::Ref<CodeShare::UIItemGrid>& nearGrid, int32_t lv) {
    // The effect cells are only emptied: the level's records are not listed.
    (void)lv;
    for (const plaf::Ref<CodeShare::UIItemGrid>* ref : {&mapGrid, &nearGrid}) {
        CodeShare::UIItemGrid* grid = ref->Get();
        if (!grid) continue;
        // InitDataProvider gives the grid's own list, so handing it back unfilled clears the cells
        // of the previous level.
        CodeShare::UIItemDataList& list = grid->InitDataProvider();
        grid->DataProvider(&list);
    }
}

void TeamTable::activieBuffinfoView(int32_t mode, int32_t lv) {
    // Two flags cover the three modes: the current half is hidden in mode 3 and the next half in
    // mode 1, so mode 2 shows both.
    const bool current = mode != 3;
    plaf::SetActive(minlevelMapEffectGroupGrid, current);
    plaf::SetActive(minlevelNearEffectGroupGrid, current);
    plaf::SetActive(minFarDesc, current);
    plaf::SetActive(minNearDesc, current);
    if (current) FillEffectLists(minlevelMapEffectGroupGrid, minlevelNearEffectGroupGrid, lv);
    const bool next = mode != 1;
    plaf::SetActive(maxlevelMapEffectGroupGrid, next);
    plaf::SetActive(maxlevelNearEffectGroupGrid, next);
    if (mode == 1) {
        plaf::SetActive(maxFarDesc, false);
        plaf::SetActive(maxNearDesc, false);
        plaf::SetActive(nextlevelTitle, false);
    } else if (mode == 2) {
        plaf::SetActive(maxFarDesc, true);
        plaf::SetActive(maxNearDesc, true);
        plaf::SetActive(nextlevelTitle, true);
        // lv counts from 0, so the next level as shown is lv + 2: lv 2 has the current title 3 and
        // the next title 4.
        plaf::SetText(nextlevelTitle, DataManager::GetText4UI(kNextLevelText) + std::to_string(lv + 2));
        if (lv <= kLastFilledLevel) FillEffectLists(maxlevelMapEffectGroupGrid, maxlevelNearEffectGroupGrid, lv + 1);
    } else {
        plaf::SetActive(nextlevelTitle, false);
        plaf::SetText(nextlevelTitle, DataManager::GetText4UI(kNextLevelText) + std::to_string(lv + 1));
        // Without a buff no skill is known, so the first near-map skill of the template lends the
        // panel its name. An empty list gives id 0 and an empty name.
        nearSkillId = nearMapSkillIds.empty() ? 0 : nearMapSkillIds.front();
        farSkillId = farMapSkillIds.empty() ? 0 : farMapSkillIds.front();
        plaf::SetText(tmBufName, nearSkillId != 0 ? DataManager::GetSpellName(nearSkillId) : std::string());
        FillEffectLists(maxlevelMapEffectGroupGrid, maxlevelNearEffectGroupGrid, lv);
    }
}

plaf::Task TeamTable::DelayRepos() {
    // Waits for the end of the frame, so the layout runs after the texts, lists and visibility
    // have been changed in this one.
    co_await plaf::EndOfFrame{};
    for (const plaf::Ref<CodeShare::UIItemGrid>* ref : {&minlevelMapEffectGroupGrid, &minlevelNearEffectGroupGrid,
                                                        &maxlevelMapEffectGroupGrid, &maxlevelNearEffectGroupGrid})
        if (CodeShare::UIItemGrid* grid = ref->Get()) {
            grid->ResetScrollViewPosition();
            grid->Reposition();
        }
    // Comes after the grids because the table stacks their results; its callback then runs
    // FitDetails, which measures the finished table.
    if (plaf::Table* table = detailTipsTb.Get()) table->Reposition();
}

void TeamTable::RefreshFunctionBtns() {
    const Team* team = teamview::HeroTeam();
    plaf::SetActive(m_gbFunctionPanel, team != nullptr);
    if (team) {
        const Hero& hero = Hero::Instance();
        // Leadership is judged by guid: the leader gets the button that asks others to follow, any
        // other member gets the follow button.
        const bool leads = team->m_leaderGuid == hero.Guid();
        plaf::SetActive(m_QuitBtn, true);
        plaf::SetActive(m_AskFollowBtn, leads);
        plaf::SetActive(m_btnFollow, !leads);
        const bool following = hero.IsFollowLeader();
        plaf::SetActive(m_WantBeInTeamBtn_Yes, following);
        plaf::SetActive(m_WantBeInTeamBtn_No, !following);
        const char* sprite = following ? "main_btn_back_select" : "main_btn_back_normal";
        // The sprite name is written straight into the field, so the widget must be marked as
        // changed to be drawn anew.
        if (plaf::Sprite* follow = m_btnFollow.Get()) {
            follow->spriteName = sprite;
            follow->MarkAsChanged();
        }
    }
    // Runs after the buttons have been switched, so that the grid closes the gaps of the hidden
    // ones.
    if (plaf::GameObject* panel = m_gbFunctionPanel.Get())
        if (plaf::Grid* grid = panel->GetComponentInChildren<plaf::Grid>(true)) grid->Reposition();
}

void TeamTable::OnMPEventHandler(const MPEventArgs& args) {
    // While the form is hidden the event is dropped here and not remembered.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    switch (args.Type) {
    case MPETypes::TEAM_UPDATE:
    case MPETypes::TEAM_LIST_UPDATE:
    case MPETypes::TEAM_SELF_LEAVE:
    case MPETypes::TEAM_WANT_BE_IN_TEAM_STATUS_CHANGE:
    case MPETypes::CAREERS_CHANGE_SUCC:
    // All these events lead to the same full redraw, so none of their arguments is read.
    case MPETypes::TEAM_CHANGE_LEADER: Dirty(false); break;
    default: break;
    }
}

void TeamTable::myOnAttrDataChanged(uint32_t attrId) {
    if (!GetGameObject()->ActiveInHierarchy()) return;
    TableForm::myOnAttrDataChanged(attrId);
    // Other attributes are passed to the base form but cause no redraw here.
    if (attrId == kAttrLevel || attrId == kAttrHp64 || attrId == kAttrHpMax64) Dirty(false);
}

void TeamTable::OnSelectedTeamMember(CodeShare::UIItemSlot* selected) {
    const auto member = selected ? selected->GetItemData<wupa_TeamMemberData>() : nullptr;
    // The blank cells carry a default guid, so a click on one opens nothing.
    if (!member || member->objGUID == ObjGUID()) return;
    SocialCharacterInfo record = teamview::SocialRecordOf(*member);
    // The guild id is put into the record here, from the member's guidId, before the contact
    // window gets its copy.
    record.m_gangId = member->guidId;
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance())
        main->PushForm("qir_ContactPopup",
                       std::make_shared<CodeShare::FormParamter>(std::any(member->objGUID), std::any(record), std::any(true)));
}

void TeamTable::OnClickCreateTeam() {
    // The no-team object is hidden at once, without waiting for a redraw, but stays when
    // CreateMyTeam returns false.
    if (Hero::Instance().CreateMyTeam("", 2)) plaf::SetActive(m_noTeamObj, false);
}

void TeamTable::OnClickCallMemberFollow() {
    const Team* team = teamview::HeroTeam();
    // Tested again at the click, because the hero may have lost the lead since the button was last
    // drawn.
    if (!team || !team->IsTeamLeader()) return;
    if (GameSession* session = GameSession::Instance()) session->SendInviteFollow(false);
}

void TeamTable::OnClickQuitTeam() {
    if (!teamview::HeroTeam()) return;
    // The message box can outlast this table, so its callback holds a Ref and tests it instead of
    // capturing this.
    plaf::Ref<TeamTable> self(this);
    MessageManager::Instance().PopMsgBox(
        DataManager::GetText4UI(kQuitQuestionText), DataManager::GetCommandName(CommandName::eOK),
        [self](MessageBox*) {
            if (TeamTable* table = self.Get()) table->QuitTeam();
        },
        DataManager::GetCommandName(CommandName::eCancel), nullptr, nullptr, nullptr, true, true);
}

void TeamTable::QuitTeam() {
    // The team is looked up once more, since the hero may have left it or been removed while the
    // question was open.
    if (TeamHandler* handler = TeamHandler::Instance(); handler && teamview::HeroTeam()) handler->SendLeaveTeam();
}

void TeamTable::OnClickTeamBuff() {
    // The order matters: teamBuffTips returns at once when the panel is not active.
    plaf::SetActive(teamBuffView, true);
    teamBuffTips();
}

void TeamTable::OnClickHideTeamBuff() { plaf::SetActive(teamBuffView, false); }

bool TeamTable::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    (void)sender;
    // The names that do nothing still return true and so count as handled; an unknown name returns
    // false.
    if (message == "OnClickCreateTeam") OnClickCreateTeam();
    else if (message == "OnClickCallMemberFollow") OnClickCallMemberFollow();
    else if (message == "OnClickQuitTeam") OnClickQuitTeam();
    else if (message == "OnClickTeamBuff") OnClickTeamBuff();
    else if (message == "OnClickHideTeamBuff") OnClickHideTeamBuff();
    else if (message == "OnClickTeamMainView" || message == "OnClickAudio" || message == "OnClickAskFollow" ||
             message == "OnClickFollowYerOrNo") {
        // Hooks the templates bind; they do nothing.
    } else {
        return false;
    }
    return true;
}

void TeamTable::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<TeamTable>("TeamTable");
    CodeShare::TableFormFields(b);
    // The two skill id lists are template values too, and FindTeamBuff compares against them: with
    // both empty it finds no buff and the formation icon stays hidden.
    b.Field("m_lblAutoMatch", &TeamTable::m_lblAutoMatch)
        .Field("m_TeamGrid", &TeamTable::m_TeamGrid)
        .Field("m_TeamBuff", &TeamTable::m_TeamBuff)
        .Field("m_CallMember", &TeamTable::m_CallMember)
        .Field("m_QuitBtn", &TeamTable::m_QuitBtn)
        .Field("m_AskFollowBtn", &TeamTable::m_AskFollowBtn)
        .Field("m_WantBeInTeamBtn_Yes", &TeamTable::m_WantBeInTeamBtn_Yes)
        .Field("m_WantBeInTeamBtn_No", &TeamTable::m_WantBeInTeamBtn_No)
        .Field("m_btnFollow", &TeamTable::m_btnFollow)
        .Field("m_noTeamObj", &TeamTable::m_noTeamObj)
        .Field("m_Bg", &TeamTable::m_Bg)
        .Field("m_gbFunctionPanel", &TeamTable::m_gbFunctionPanel)
        .Field("teamBuffView", &TeamTable::teamBuffView)
        .Field("farMapSkillIds", &TeamTable::farMapSkillIds)
        .Field("nearMapSkillIds", &TeamTable::nearMapSkillIds)
        .Field("tmBufName", &TeamTable::tmBufName)
        .Field("nowlevelTitle", &TeamTable::nowlevelTitle)
        .Field("nowlevelInactive", &TeamTable::nowlevelInactive)
        .Field("nextlevelTitle", &TeamTable::nextlevelTitle)
        .Field("minlevelMapEffectGroupGrid", &TeamTable::minlevelMapEffectGroupGrid)
        .Field("minlevelNearEffectGroupGrid", &TeamTable::minlevelNearEffectGroupGrid)
        .Field("maxlevelMapEffectGroupGrid", &TeamTable::maxlevelMapEffectGroupGrid)
        .Field("maxlevelNearEffectGroupGrid", &TeamTable::maxlevelNearEffectGroupGrid)
        .Field("minFarDesc", &TeamTable::minFarDesc)
        .Field("minNearDesc", &TeamTable::minNearDesc)
        .Field("maxFarDesc", &TeamTable::maxFarDesc)
        .Field("maxNearDesc", &TeamTable::maxNearDesc)
        .Field("detailTipsTb", &TeamTable::detailTipsTb)
        .Field("mDetailsBg", &TeamTable::mDetailsBg)
        .Field("mDragBg", &TeamTable::mDragBg);
}

// --- the member cell ---

void TeamMemberSlot::OnReset() {
    m_Data = GetItemData<wupa_TeamMemberData>();
    // A blank record, or none, turns the cell into an invitation and returns before any member
    // field is read.
    if (!m_Data || m_Data->objGUID == ObjGUID()) {
        plaf::SetActive(m_InviteMember, true);
        plaf::SetActive(check, false);
        return;
    }
    const wupa_TeamMemberData& member = *m_Data;
    const Hero& hero = Hero::Instance();
    plaf::SetActive(m_InviteMember, false);
    DataManager::SetPlayerHeadIcon(HeadIcon.Get(), member.career, member.gender);
    DataManager::SetGenderIcon(GenderIcon.Get(), member.gender, true);
    plaf::SetText(Name, member.name);
    plaf::SetText(MapName, member.isOnline ? DataManager::GetMapName(member.instGUID.MAPID())
                                           : DataManager::GetText4UI(kOfflineMapText));
    plaf::SetText(SectName, DataManager::GetSectName(DataManager::GetSectByCareer(static_cast<uint32_t>(member.career))));
    plaf::SetText(LV, std::to_string(member.level) + DataManager::GetText4UI(kLevelSuffixText));
    // Guild names come from the client's own dictionary. A guild that is not in it, or has an
    // empty entry, hides the label, so a reused cell does not show the previous member's guild.
    const auto& guilds = Gang::m_GangDic;
    const auto guild = guilds.find(member.guidId);
    const bool hasGuild = guild != guilds.end() && guild->second;
    if (hasGuild) plaf::SetText(m_GuidName, guild->second->mName());
    plaf::SetActive(m_GuidName, hasGuild);
    plaf::SetActive(m_Qiankun, member.objGUID != hero.Guid());
    plaf::SetActive(leader, member.isLeader);
    // Applies to cells without a bound HPLbl: the leader's is enlarged to 1.2, and the others are
    // set back to 1 because a cell may have shown the leader before.
    if (!HPLbl && leader) {
        const float scale = member.isLeader ? kLeaderScale : 1.0f;
        GetGameObject()->GetTransform().SetLocalScale({scale, scale, scale});
    }
    plaf::SetActive(check, true);
    const Team* team = hero.m_Team;
    // Marks the one member the hero is following; without a team or while not following the mark
    // is hidden.
    plaf::SetActive(m_FollowBg, hero.IsFollowTeamMember() && team && member.objGUID == team->m_FollowMemberGuid);
    // A template may leave these parts out; the bars are filled when all four are bound.
    if (Hp && Mp && HPLbl && MPLbl) {
        auto bar = [](plaf::Slider* slider, plaf::Label* label, double value) {
            // The value is a fraction of 1. The slider never goes below 0.0011, while the label
            // cuts off decimals: 0.0005 gives 0.0011 and 0%, 0.999 gives 99%.
            slider->SetValue(value <= 0.001 ? 0.0011f : static_cast<float>(value));
            label->SetText(std::to_string(static_cast<int32_t>(value * 100)) + "%");
        };
        bar(Hp.Get(), HPLbl.Get(), member.hpPerc);
        bar(Mp.Get(), MPLbl.Get(), member.mpPerc);
    }
}

void TeamMemberSlot::OnClickFollowTeamMember() {
    Hero& hero = Hero::Instance();
    // One button starts and stops. While the hero follows anyone a click ends that, even on
    // another member's cell, so changing to a new member takes two clicks.
    if (hero.IsFollowTeamMember()) {
        RunHook(TeamHooks::Get().EndFollowTeamMember);
    } else if (Team* team = hero.m_Team; team && m_Data) {
        team->FollowTeamMember(m_Data->objGUID);
    }
    // Redraws the cell so that its follow mark is judged again; the other cells are not marked
    // from here.
    Dirty(false);
}

bool TeamMemberSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickFollowTeamMember") OnClickFollowTeamMember();
    else if (message == "OnClickQianKun") {
        // A hook the templates bind; it does nothing.
    } else {
        // Unlike the table's handler, which answers false itself, the cell leaves unknown messages
        // to the base slot.
        return UIItemSlot::ReceiveUiMessage(message, sender);
    }
    return true;
}

void TeamMemberSlot::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<TeamMemberSlot>("TeamMemberSlot");
    CodeShare::ItemSlotFields(b);
    b.Field("HeadIcon", &TeamMemberSlot::HeadIcon)
        .Field("SectIcon", &TeamMemberSlot::SectIcon)
        .Field("GenderIcon", &TeamMemberSlot::GenderIcon)
        .Field("Hp", &TeamMemberSlot::Hp)
        .Field("Mp", &TeamMemberSlot::Mp)
        .Field("Name", &TeamMemberSlot::Name)
        .Field("MapName", &TeamMemberSlot::MapName)
        .Field("SectName", &TeamMemberSlot::SectName)
        .Field("LV", &TeamMemberSlot::LV)
        .Field("leader", &TeamMemberSlot::leader)
        .Field("check", &TeamMemberSlot::check)
        .Field("sprBg", &TeamMemberSlot::sprBg)
        .Field("HPLbl", &TeamMemberSlot::HPLbl)
        .Field("MPLbl", &TeamMemberSlot::MPLbl)
        .Field("m_GuidName", &TeamMemberSlot::m_GuidName)
        .Field("m_Qiankun", &TeamMemberSlot::m_Qiankun)
        .Field("m_InviteMember", &TeamMemberSlot::m_InviteMember)
        .Field("m_FollowBg", &TeamMemberSlot::m_FollowBg);
}
