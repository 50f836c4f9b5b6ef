/*
 * Lets the hero compose and publish a recruitment line for the team. Four grids feed the form:
 * ready phrases and faces add to the input text, while a goal and a channel must both be set
 * before sending. Sending passes a cooldown check, then puts the line into the chosen channel,
 * raises an event for other views and asks the server to store the goal and text. The chosen
 * channel lives only as long as the form is open, whereas the goal is written to the hero's team
 * as soon as it is picked.
 */
#include "features/guild/team/zov_TeamInfoView.h"

#include <any>
#include <memory>

#include "app/MPEventArgs.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/SocialMailRows.h"
#include "features/guild/Team.h"
#include "features/guild/team/TeamInfoRequests.h"
#include "features/guild/team/TeamViewSupport.h"
#include "platform/ComponentFactory.h"
#include "platform/TextureData.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "ui/text/FaceExpression.h"
#include "ui/text/LabelCells.h"
#include "world/Hero.h"
#include "world/HeroEvents.h"

namespace {
// Both ends are included, which gives nine phrases.
constexpr uint32_t kFirstPhrase = 1950, kLastPhrase = 1958;
constexpr const char* kFacePrefix = "_face_expression_";
// The channels a recruitment line goes to, with their captions: the server, nearby and guild
// channels the my-team view's join calls use.
constexpr std::pair<ChatDef::ChannelType, uint32_t> kChannels[] = {
    {ChatDef::ChannelType::tServer, 13014}, {ChatDef::ChannelType::tSpeak, 13012}, {ChatDef::ChannelType::tGuild, 13015}};

// What the id means depends on the list: a goal id for goals and the channel's number for
// channels. The handlers for phrases and faces read only the text.
std::shared_ptr<CodeShare::yurk_LabelItemData> LabelRow(std::string text, uint32_t id) {
    auto row = std::make_shared<CodeShare::yurk_LabelItemData>();
    row->mString = std::move(text);
    row->mID = id;
    return row;
}

// Gives null for a null cell and for a cell without a record, so the handlers need a single test.
std::shared_ptr<CodeShare::yurk_LabelItemData> RowOf(CodeShare::UIItemSlot* cell) {
    return cell ? cell->GetItemData<CodeShare::yurk_LabelItemData>() : nullptr;
}
} // namespace

void zov_TeamInfoView::Awake() {
    TableForm::Awake();
    plaf::Ref<zov_TeamInfoView> self(this);
    // Ties a grid's selection to a member function. The callback holds a Ref, so a selection after
    // the view is gone does nothing, and a grid missing from the layout is skipped.
    auto bind = [&self](const plaf::Ref<CodeShare::UIItemGrid>& grid, void (zov_TeamInfoView::*handler)(CodeShare::UIItemSlot*)) {
        if (CodeShare::UIItemGrid* g = grid.Get())
            g->_OnSelect = [self, handler](CodeShare::UIItemSlot* cell) {
                if (zov_TeamInfoView* view = self.Get()) (view->*handler)(cell);
            };
    };
    bind(m_PleasantGrid, &zov_TeamInfoView::OnSelectPleasant);
    bind(m_GoalGrid, &zov_TeamInfoView::OnSelectGoal);
    bind(m_FaceGrid, &zov_TeamInfoView::OnSelectFace);
    bind(m_ChannelGrid, &zov_TeamInfoView::OnSelectChannel);
}

// Rebuilds the lists on each reset because the goals depend on the hero's current level. Each list
// is cleared first, or its rows would double.
void zov_TeamInfoView::OnReset() {
    TableForm::OnReset();
    pleasantList.clear();
    for (uint32_t n = kFirstPhrase; n <= kLastPhrase; ++n) pleasantList.push_back(LabelRow(teamview::UiText(n), 2));
    if (CodeShare::UIItemGrid* grid = m_PleasantGrid.Get()) grid->DataProvider(&pleasantList);
    goalList.clear();
    const int32_t level = Hero::Instance().GetLevel();
    for (const auto& [key, row] : DBMgr::Instance().tblTeamTargetFlag->GetHashTable()) {
        (void)key;
        // The limit itself is enough: a goal with limit 30 is listed at level 30 but not at 29.
        // Widening to 64 bits avoids a mixed signed and unsigned comparison.
        if (static_cast<int64_t>(row.level_limit) <= level) goalList.push_back(LabelRow(DataManager::GetTeamTargetName(row.id), row.id));
    }
    if (CodeShare::UIItemGrid* grid = m_GoalGrid.Get()) grid->DataProvider(&goalList);
    faceList.clear();
    if (const CodeShare::UIFaceExpression* faces = m_FaceExpression.Get())
        if (const plaf::UIAtlasData* atlas = faces->atlas())
            for (const std::string& sprite : atlas->spriteNames)
                if (sprite.rfind(kFacePrefix, 0) == 0) faceList.push_back(LabelRow(sprite, 0));
    if (CodeShare::UIItemGrid* grid = m_FaceGrid.Get()) grid->DataProvider(&faceList);
    LoadChannelInfo();
    ResetData();
    if (CodeShare::UIItemGrid* grid = m_GoalGrid.Get()) grid->ResetScrollViewPosition();
}

void zov_TeamInfoView::LoadChannelInfo() {
    channelList.clear();
    for (const auto& [channel, caption] : kChannels)
        channelList.push_back(LabelRow(teamview::UiText(caption), static_cast<uint32_t>(static_cast<int32_t>(channel))));
    if (CodeShare::UIItemGrid* grid = m_ChannelGrid.Get()) grid->DataProvider(&channelList);
}

// Closes both panels and drops the channel, so one has to be picked again before sending. The goal
// label starts from the team's current goal if the table knows it, so an unchanged goal need not
// be picked again.
void zov_TeamInfoView::ResetData() {
    plaf::SetActive(m_FacePanel, false);
    plaf::SetActive(m_GoalPanel, false);
    m_ChannelType = ChatDef::ChannelType::tInvalid;
    const Team* team = teamview::HeroTeam();
    if (team && DBMgr::Instance().tblTeamTargetFlag->GetEntry(team->m_teamGoalID))
        plaf::SetText(m_GoalLbl, DataManager::GetTeamTargetName(team->m_teamGoalID));
}

bool zov_TeamInfoView::HasSelection(const plaf::Ref<CodeShare::UIItemGrid>& grid) {
    const CodeShare::UIItemGrid* g = grid.Get();
    return g && g->SelectItem();
}

std::string zov_TeamInfoView::InputText() const {
    const plaf::InputField* input = m_Input.Get();
    return input ? input->Value() : std::string();
}

void zov_TeamInfoView::AppendInput(const std::string& text) {
    if (plaf::InputField* input = m_Input.Get()) input->SetValue(input->Value() + text);
}

void zov_TeamInfoView::OnSelectPleasant(CodeShare::UIItemSlot* cell) {
    // The semicolon parts the phrase from what was typed before: "abc" and the phrase "x" become
    // "abc;x".
    if (const auto row = RowOf(cell)) AppendInput(";" + row->mString);
}

void zov_TeamInfoView::OnSelectGoal(CodeShare::UIItemSlot* cell) {
    const auto row = RowOf(cell);
    if (!row) return;
    // Changes only the client's copy of the team; the server learns of it in SendTeamInviteInfo,
    // which reads the goal from here.
    if (Team* team = teamview::HeroTeam()) team->m_teamGoalID = row->mID;
    plaf::SetText(m_GoalLbl, row->mString);
    // The panel holds both goals and channels, so it closes only once both have a selection.
    // OnSelectChannel makes the opposite test, so the order of picking does not matter.
    if (HasSelection(m_ChannelGrid)) plaf::SetActive(m_GoalPanel, false);
}

void zov_TeamInfoView::OnSelectFace(CodeShare::UIItemSlot* cell) {
    const auto row = RowOf(cell);
    const CodeShare::UIFaceExpression* faces = m_FaceExpression.Get();
    if (!row || !faces) return;
    // The row holds a sprite name, but the chat text needs the symbol that stands for it. Without
    // a symbol nothing is added, and the panel closes all the same.
    if (const auto symbol = faces->GetFaceExpressionSymbolStringFromSpriteName(row->mString)) AppendInput(*symbol);
    plaf::SetActive(m_FacePanel, false);
}

void zov_TeamInfoView::OnSelectChannel(CodeShare::UIItemSlot* cell) {
    const auto row = RowOf(cell);
    if (!row) return;
    m_ChannelType = static_cast<ChatDef::ChannelType>(static_cast<int32_t>(row->mID));
    if (HasSelection(m_GoalGrid)) plaf::SetActive(m_GoalPanel, false);
}

void zov_TeamInfoView::OnSendTeamInfo() {
    const plaf::Label* goal = m_GoalLbl.Get();
    // A missing goal or channel is answered with a prompt, while a hero without a team gets no
    // message.
    if (!goal || goal->Text().empty() || m_ChannelType == ChatDef::ChannelType::tInvalid) {
        teamview::PromptUi(1924);
        return;
    }
    Team* team = teamview::HeroTeam();
    if (!team) return;
    // The send is handed over as a callback and not called here, so SendTeamInviteInfo tests the
    // team and the label again itself.
    DataManager::CheckSpeakCD(team->m_TeamInfoInvertTime, [this] { SendTeamInviteInfo(); }, kPublishCD);
}

void zov_TeamInfoView::SendTeamInviteInfo() {
    const Team* team = teamview::HeroTeam();
    const plaf::Label* goal = m_GoalLbl.Get();
    if (!team || !goal) return;
    // Goal name, a space, then the typed text; the server request further down carries the goal as
    // an id and the typed text on its own.
    const std::string text = goal->Text() + " " + InputText();
    teamview::SendRecruitLine(m_ChannelType, text, team->m_teamID, chatArgList, ChatArgSN);
    // The team list view answers this event by asking for its list again, provided it is visible.
    heroevents::Raise(MPETypes::TEAM_TARGET_INFO_UPDATE, 0, {std::any(text), std::any(m_ChannelType)});
    CMsgTeamUpdateTeamInfo request;
    request.goalId = team->m_teamGoalID;
    request.goalText = InputText();
    // Copied into the callback by value, since the request is a local that may be gone when the
    // callback runs. The team is looked up again there as well, because the hero may have left it
    // in the meantime.
    const uint32_t goalId = request.goalId;
    const std::string goalText = request.goalText;
    TeamInfoRequests::SendUpdateTeamInfo(request, [goalId, goalText] {
        if (Team* hero = teamview::HeroTeam()) {
            hero->m_teamGoalID = goalId;
            hero->m_GoalDes = goalText;
        }
    });
    // Must come last, because closing sets the channel back to tInvalid and both the chat line and
    // the event need it.
    OnClickClose();
}

void zov_TeamInfoView::OnClickClose() {
    plaf::SetActive(m_GoalPanel, false);
    plaf::SetActive(m_FacePanel, false);
    m_ChannelType = ChatDef::ChannelType::tInvalid;
    ShowForm(false);
}

bool zov_TeamInfoView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickOpenTargetPanel") {
        // An open message for a panel already shown changes nothing; it still counts as handled.
        if (!teamview::Shown(m_GoalPanel)) plaf::SetActive(m_GoalPanel, true);
    } else if (message == "OnClickOpenFacePanel") {
        if (!teamview::Shown(m_FacePanel)) plaf::SetActive(m_FacePanel, true);
    } else if (message == "OnCloseGoalPanel") plaf::SetActive(m_GoalPanel, false);
    else if (message == "OnCloseFacePanel") plaf::SetActive(m_FacePanel, false);
    else if (message == "OnSendTeamInfo") OnSendTeamInfo();
    else if (message == "OnClickClose") OnClickClose();
    else return false;
    return true;
}

void zov_TeamInfoView::Register(plaf::ComponentFactory& f) {
    auto b = f.Register<zov_TeamInfoView>("zov_TeamInfoView");
    // Registers the fields shared by table forms first; the strings that follow are the keys for
    // this form's own fields.
    CodeShare::TableFormFields(b);
    b.Field("m_GoalPanel", &zov_TeamInfoView::m_GoalPanel)
        .Field("m_FacePanel", &zov_TeamInfoView::m_FacePanel)
        .Field("m_PleasantGrid", &zov_TeamInfoView::m_PleasantGrid)
        .Field("m_GoalGrid", &zov_TeamInfoView::m_GoalGrid)
        .Field("m_FaceGrid", &zov_TeamInfoView::m_FaceGrid)
        .Field("m_ChannelGrid", &zov_TeamInfoView::m_ChannelGrid)
        .Field("m_FaceExpression", &zov_TeamInfoView::m_FaceExpression)
        .Field("m_Input", &zov_TeamInfoView::m_Input)
        .Field("m_GoalLbl", &zov_TeamInfoView::m_GoalLbl);
}
