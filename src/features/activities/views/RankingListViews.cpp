/*
 * Opening a page sends a request, and the reply returns as an EXAM_RANK_LIST event whose untyped
 * parameters are checked by kind before use: 0 is the sub-type, 1 the own rank, 4 the own row, 5
 * the rows. Accepted rows are copied into the form, wrapped into cells by BindRows and given to
 * the grid. Selecting a cell fills the detail area, a dressed model for a player or a name and
 * flag for a guild. The select callback is set in OnOpen and removed in OnClose, and
 * m_lastItemSlot filters out repeated selections in between.
 */
#include "features/activities/views/RankingListViews.h"

#include <string>
#include <utility>

#include "app/GameTools.h"
#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/CreatureRows.h"
#include "features/activities/ActivityRequests.h"
#include "features/guild/records/WarAllianceDef.h"
#include "features/pets/attributes/RankPackCharacterInfos.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "resources/web/UIItemTexture.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "ui/ports/PresentationPort.h"
#include "ui/widgets/UICharacter3DModel.h"

namespace {

constexpr int32_t kListCount = 50;
// The hint texts: own place in the level, reborn, main-quest and guild lists, and the texts
// for no place in the reborn, main-quest and guild lists.
constexpr uint32_t kLevelHint = 16803, kRebornHint = 16804, kGuildHint = 16805, kNoGuildHint = 16806;
constexpr uint32_t kNoRebornHint = 16809, kNoMainlineHint = 16810, kMainlineHint = 16811;

std::string RankText(uint32_t textId, uint32_t rank) {
    return DataManager::GetText4UI(textId, {FormatArg(uint64_t{rank})});
}

// The rows of a list parameter of EXAM_RANK_LIST, or null when it holds another kind.
template <class Row> const Row* RowOf(const std::vector<std::any>& params, size_t index) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The kind must
    // match exactly: a rank stored as int32_t is not found as uint32_t. The result points into
    // params, so it must not be kept after the event.
    return params.size() > index ? std::any_cast<Row>(&params[index]) : nullptr;
}

// Binds a new list of cells, one per row at places 1, 2, ..., and selects the first.
template <class Row, class Fill>
void BindRows(CodeShare::UIItemGrid* grid, CodeShare::UIItemDataList& cells, const std::vector<Row>& rows, Fill fill) {
    // The grid receives the address of cells, so callers pass a member of the form and not a
    // local. The cells are rebuilt even when there is no grid.
    cells.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        auto cell = std::make_shared<RankingItemData>();
        // Places follow the order of the rows in the reply and are not sent as such: row 0 becomes
        // place 1 and row 49 place 50.
        cell->m_rankNum = static_cast<int32_t>(i + 1);
        fill(*cell, rows[i]);
        cells.push_back(std::move(cell));
    }
    if (!grid) return;
    grid->DataProvider(&cells);
    grid->ResetScrollViewPosition();
    grid->SelectItemSlot(0);
}

} // namespace

namespace RankingTextures {

void OpenItemTexture(plaf::GameObject* bg1, plaf::GameObject* bg2, plaf::Ref<UIItemTexture>& tex1,
                     plaf::Ref<UIItemTexture>& tex2) {
    // Safe to repeat: a texture already held is kept, and one already on the object is adopted
    // with its own settings. A new component is set up and loaded just when neither exists.
    auto open = [](plaf::GameObject* bg, plaf::Ref<UIItemTexture>& tex, int height, plaf::UITextureData::Type type) {
        if (!bg) return;
        if (!tex.Get()) tex = plaf::Ref<UIItemTexture>(bg->GetComponent<UIItemTexture>());
        if (tex.Get()) return;
        UIItemTexture* texture = bg->AddComponent<UIItemTexture>();
        texture->m_Depth = 4;
        texture->m_width = 574;
        texture->m_height = height;
        texture->m_bToDoScale = false;
        texture->type = type;
        texture->LoadBoundUI("ranking_playerBG", nullptr);
        tex = plaf::Ref<UIItemTexture>(texture);
    };
    // Both backgrounds load the same picture, the first drawn once at 574x648, the second tiled
    // over a 574x120 strip.
    open(bg1, tex1, 648, plaf::UITextureData::Type::Simple);
    open(bg2, tex2, 120, plaf::UITextureData::Type::Tiled);
}

} // namespace RankingTextures

// --- the player lists ---

void ClassListForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    // Must run before OnOpen, which sends the type chosen here. The argument may be the enum
    // itself or a plain int32_t; with no argument or another kind, m_rankType keeps its value, at
    // first PLAYER_LEVEL.
    TableForm::SetupArg(p);
    if (!p || !p->mArg0.has_value()) return;
    if (const auto* type = std::any_cast<RANK_SUBTYPE>(&p->mArg0)) m_rankType = *type;
    else if (const auto* value = std::any_cast<int32_t>(&p->mArg0)) m_rankType = static_cast<RANK_SUBTYPE>(*value);
}

// Goes past ClassListForm::SetupArg on purpose of the fixed list: an argument has no effect here,
// since RankType() is overridden.
void RestListForm::SetupArg(const CodeShare::FormParamterPtr& p) { TableForm::SetupArg(p); }

void RestListForm::Awake() {
    ClassListForm::Awake();
    RankingTextures::OpenItemTexture(gbTextureObj_1.Get(), gbTextureObj_2.Get(), m_ItemTexture_1, m_ItemTexture_2);
}

void ClassListForm::OnOpen() {
    TableForm::OnOpen();
    // RankType() is virtual, so the reborn page requests its own list through this same code. The
    // range starts at 0 and asks for 50 places.
    ActivityRequests::SendRankingListData(static_cast<uint8_t>(RankType()), 0, kListCount);
    // The callback holds a Ref and not a bare this, and does nothing once the Ref yields null.
    if (CodeShare::UIItemGrid* grid = m_ItemGrid.Get())
        grid->_OnSelect = [ref = plaf::Ref<ClassListForm>(this)](CodeShare::UIItemSlot* cell) {
            if (ClassListForm* form = ref.Get()) form->OnSelectItem(cell);
        };
}

void ClassListForm::OnClose() {
    TableForm::OnClose();
    // Without this, selecting the same cell after reopening would count as a repeat in
    // OnSelectItem and load no model.
    m_lastItemSlot = {};
    if (CodeShare::UIItemGrid* grid = m_ItemGrid.Get()) grid->_OnSelect = nullptr;
    rankPlayerDatas.clear();
    m_hasRankData = false;
}

void ClassListForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    // The details of a player open in a form of their own; the event's parameters are handed on
    // unread.
    if (args.Type == MPETypes::RANKPLAYERINFO) {
        if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance())
            main->PushForm("qir_RankPlayerAttributeForm", std::make_shared<CodeShare::FormParamter>(args.m_Params));
    } else if (args.Type == MPETypes::EXAM_RANK_LIST) {
        GetRankData(args.m_Params);
    }
}

void ClassListForm::GetRankData(const std::vector<std::any>& params) {
    // Only a reply of this page's own list: another window's request (the achievement
    // window asks for sub-type 2) raises the same event.
    const auto* subType = RowOf<uint8_t>(params, 0);
    const auto* own = RowOf<RankPlayerData>(params, 4);
    const auto* rows = RowOf<std::vector<RankPlayerData>>(params, 5);
    const auto* rank = RowOf<uint32_t>(params, 1);
    if (!subType || *subType != static_cast<uint8_t>(RankType()) || !own || !rank) return;
    // A missing row list and an empty one differ. With no list the hint still changes, but
    // ShowRankData returns early and the grid keeps its cells; an empty list is bound and clears
    // the grid.
    m_hasRankData = rows != nullptr;
    rankPlayerDatas = rows ? *rows : std::vector<RankPlayerData>{};
    switch (RankType()) {
    case RANK_SUBTYPE::PLAYER_LEVEL: plaf::SetText(m_hintText, RankText(kLevelHint, *rank)); break;
    case RANK_SUBTYPE::PLAYER_FINISH_MAINLINE_TASK:
        // The own row decides whether there is a place to name, not the rank: a packRanklastLevel
        // of 0 gives the fixed text 16810, otherwise 16811 is filled with the rank. The reborn
        // case does the same with rebornNum, while the level list has no such text.
        plaf::SetText(m_hintText, own->packRanklastLevel == 0 ? DataManager::GetText4UI(kNoMainlineHint)
                                                              : RankText(kMainlineHint, *rank));
        break;
    case RANK_SUBTYPE::PLAYER_REBORN:
        plaf::SetText(m_hintText,
                      own->rebornNum == 0 ? DataManager::GetText4UI(kNoRebornHint) : RankText(kRebornHint, *rank));
        break;
    default: break;
    }
    ShowRankData();
}

void ClassListForm::ShowRankData() {
    if (!m_hasRankData) return;
    // Each cell gets a copy of its row, so the cells do not depend on rankPlayerDatas staying
    // unchanged.
    BindRows(m_ItemGrid.Get(), mCells, rankPlayerDatas,
             [](RankingItemData& cell, const RankPlayerData& row) { cell.m_rankPlayerDatas = row; });
}

void ClassListForm::OnSelectItem(CodeShare::UIItemSlot* cell) {
    // The grid may report a cell that is already shown; stopping here spares the model a needless
    // reload.
    if (!cell || cell == m_lastItemSlot.Get()) return;
    m_lastItemSlot = plaf::Ref<CodeShare::UIItemSlot>(cell);
    if (auto record = cell->GetItemData<RankingItemData>()) LoadPlayerModel(*record);
}

void ClassListForm::LoadPlayerModel(const RankingItemData& record) {
    const RankPlayerData& row = record.m_rankPlayerDatas;
    UICharacter3DModel* model = m_playerCharacter.Get();
    // The old outfit goes at once, because the new look is set later, in the delayed step at the
    // end. If the row has no look, nothing replaces it.
    if (model)
        if (UiFashionComponet* fashion = model->m_FashionComponet.Get()) fashion->DestoryAll();
    plaf::SetText(m_playerName, row.playerName);
    if (model) {
        // The model stores this callback itself, so it captures a Ref to the model and checks both
        // the model and its holder when called.
        model->m_mouseAnglesCallback = [ref = plaf::Ref<UICharacter3DModel>(model)] {
            if (UICharacter3DModel* view = ref.Get())
                if (plaf::GameObject* holder = view->m_fashionObj.Get())
                    holder->GetTransform().SetLocalRotation(plaf::Euler(0, 180, 0));
        };
        const std::shared_ptr<UICharacterData> look = row.characterEquipment;
        // True when there is no look at all, or when it has neither wing, weapon nor right weapon.
        // A wing alone is enough to make it false.
        const bool unarmed = !look || (!look->GetEquipByAttachType(ItemEquipAttachType::Wing) &&
                                       !look->GetEquipByAttachType(ItemEquipAttachType::Weapon) &&
                                       !look->GetEquipByAttachType(ItemEquipAttachType::WeaponR));
        // The row carries no gender here, so it is taken from the creation row of the career, or 0
        // when that row is missing.
        const HeroCreateInfo* create = DBMgr::Instance().tblHeroCreateInfo->GetEntry(row.career);
        const uint32_t gender = create ? create->Gender : 0;
        // The career is copied as a value because row refers into the cell's record, which may be
        // gone when the animation callback runs.
        model->m_animationCallback = [ref = plaf::Ref<UICharacter3DModel>(model), career = uint32_t{row.career}, gender,
                                      unarmed] {
            UICharacter3DModel* view = ref.Get();
            UiAnimationComponent* animation = view ? view->m_AnimationComponent.Get() : nullptr;
            if (!animation) return;
            animation->SetCareerAndGender(career, gender);
            animation->SetSafeArea(unarmed);
            animation->EnterState(UiAnimationComponent::ACTION_STATE_IDLE, "", false, 1);
        };
    }
    // Look and id are captured by value for the same reason, and the form is looked up again.
    // m_playerId changes here and not at the selection, so until this runs the info button still
    // asks for the player before. The id is set even when there is no look to show.
    GameTools::WaitOneFarmeDo([ref = plaf::Ref<ClassListForm>(this), look = row.characterEquipment, id = row.playerId] {
        ClassListForm* form = ref.Get();
        if (!form) return;
        if (UICharacter3DModel* view = form->m_playerCharacter.Get())
            if (look) view->SetCharacterModelData(look, 0);
        form->m_playerId = id;
    });
}

void ClassListForm::OnClickPlayerInfo() {
    // 0 means that no player has been loaded yet, so no request goes out.
    if (m_playerId != 0) RankPlayerDetails::Request(m_playerId);
}

bool ClassListForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickPlayerInfo") return false;
    OnClickPlayerInfo();
    return true;
}

// --- the guild list ---

void GradListForm::OnOpen() {
    TableForm::OnOpen();
    // No guild is selected yet on opening; OnSelectItem fills the name in.
    plaf::SetText(m_gradName, "");
    ActivityRequests::SendRankGetGuildList(static_cast<uint8_t>(RANK_SUBTYPE::GUILD_ALL_REBORN), 0, kListCount);
    if (CodeShare::UIItemGrid* grid = m_textItemGrid.Get())
        grid->_OnSelect = [ref = plaf::Ref<GradListForm>(this)](CodeShare::UIItemSlot* cell) {
            if (GradListForm* form = ref.Get()) form->OnSelectItem(cell);
        };
}

void GradListForm::OnClose() {
    TableForm::OnClose();
    if (CodeShare::UIItemGrid* grid = m_textItemGrid.Get()) grid->_OnSelect = nullptr;
    m_lastItemSlot = {};
    m_rankGuildDatasList.clear();
    m_rankPlayerGuildDatasList.clear();
}

void GradListForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::EXAM_RANK_LIST) GetRankData(args.m_Params);
}

// There are three outcomes. Without an own row or a rank nothing changes; without a row list the
// own row is stored and both lists are emptied, but hint and grid stay; with a list, even an empty
// one, hint and grid are renewed.
void GradListForm::GetRankData(const std::vector<std::any>& params) {
    // Only a guild list: its own row is a guild row.
    const auto* own = RowOf<RankGuildData>(params, 4);
    const auto* rank = RowOf<uint32_t>(params, 1);
    if (!own || !rank) return;
    m_rankGuildDatasList.clear();
    const auto* rows = RowOf<std::vector<RankGuildData>>(params, 5);
    m_rankPlayerGuildDatasList = rows ? *rows : std::vector<RankGuildData>{};
    m_rankPlayerGuildData = *own;
    if (!rows) return;
    if (!rows->empty()) m_rankGuildDatasList = *rows;
    // A guildID of 0 in the own row selects text 16806, which takes no rank; for another id, rank
    // 7 is filled into text 16805.
    plaf::SetText(m_hintText, m_rankPlayerGuildData.guildID != 0 ? RankText(kGuildHint, *rank)
                                                                 : DataManager::GetText4UI(kNoGuildHint, {}));
    BindRows(m_textItemGrid.Get(), mCells, m_rankGuildDatasList,
             [](RankingItemData& cell, const RankGuildData& row) { cell.m_rankGuildData = row; });
}

void GradListForm::OnSelectItem(CodeShare::UIItemSlot* cell) {
    if (!cell || cell == m_lastItemSlot.Get()) return;
    m_lastItemSlot = plaf::Ref<CodeShare::UIItemSlot>(cell);
    auto record = cell->GetItemData<RankingItemData>();
    if (!record) return;
    // Name and flag come from the cell's own copy of the guild row, so no further request is
    // needed.
    plaf::SetText(m_gradName, record->m_rankGuildData.guildName);
    ShowGuildFlag(record->m_rankGuildData);
}

void GradListForm::ShowGuildFlag(const RankGuildData& guild) {
    // The flag has its own cell list beside mCells, because the two grids are bound at the same
    // time and each is given the address of its list.
    WarAllianceDef::FillFlagRecords(guild.flag, mFlagCells);
    if (CodeShare::UIItemGrid* grid = m_flogGrid.Get()) grid->DataProvider(&mFlagCells);
}
