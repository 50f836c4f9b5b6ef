/*
 * Shows another player's equipment beside either a base page or an attribute grid. SetupArg stores
 * the player and the equipment map, OnReset draws the equipment cells, and OnOpen draws the page
 * held in m_curshow. Button messages arrive as strings in ReceiveUiMessage and change the page
 * through ShowPage, which redraws only on a real change. The record lists handed to the grids are
 * members, so they last as long as the form.
 */
#include "features/pets/attributes/OtherPlayerView.h"

#include <string>

#include "data/DataManager.h"
#include "features/guild/records/Gang.h"
#include "features/items/Item.h"
#include "data/rows/AttributeRows.h"
#include "features/pets/attributes/AttrDisplayRows.h"
#include "features/pets/attributes/AttributeTexts.h"
#include "features/pets/attributes/RoleAttrItemSlot.h"
#include "platform/ui/RefSetters.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "world/Player.h"

namespace {
constexpr uint32_t kOtherNoGuildText = 867;  // Common_NoneElement
}

void OtherPlayerView::SetupArg(const CodeShare::FormParamterPtr& p) {
    Form::SetupArg(p);
    // Cleared before the argument is looked at, so a reopened window can't show the former player
    // when an argument is missing or of another type.
    m_player = nullptr;
    Dic_PlayerEquip.clear();
    if (!p) return;
    if (const auto* player = CodeShare::ArgAs<std::shared_ptr<Player>>(p->mArg0)) m_player = *player;
    if (const auto* items = CodeShare::ArgAs<OtherEquipment::EquipMap>(p->mArg1)) Dic_PlayerEquip = *items;
}

void OtherPlayerView::OnOpen() {
    Form::OnOpen();
    // Must run before ResetRightTable: the rows start as base attributes, and RefreshAll reads the
    // player's potential points only once they have their potential kind.
    m_roleInfo.m_potenialList.Init();
    ResetRightTable();
}

void OtherPlayerView::OnReset() {
    Form::OnReset();
    ResetEquipmentGrid();
}

void OtherPlayerView::ResetEquipmentGrid() {
    OtherEquipment::ShowGrid(m_equipGrid.Get(), mEquipRecords, &Dic_PlayerEquip);
    // Set after ShowGrid, which installs its own handler; the reverse order would lose this one.
    if (CodeShare::UIItemGrid* grid = m_equipGrid.Get())
        grid->_OnSelectChange = [this](CodeShare::UIItemSlot* selected, CodeShare::UIItemSlot* previous) { OnSelectEquip(selected, previous); };
}

void OtherPlayerView::OnSelectEquip(CodeShare::UIItemSlot* selected, CodeShare::UIItemSlot* previous) {
    OtherEquipment::Select(selected, previous);
}

void OtherPlayerView::ShowPage(CurShowData page) {
    if (m_curshow == page) return;
    m_curshow = page;
    ResetRightTable();
}

void OtherPlayerView::ResetRightTable() {
    const bool base = m_curshow == CurShowData::Base;
    // Both attribute pages share m_attrDataObj; only the records behind its grid differ.
    plaf::SetActive(m_baseDataObj, base);
    plaf::SetActive(m_attrDataObj, !base);
    if (base) ResetBaseInfo();
    else ResetAttrGrid();
}

void OtherPlayerView::ResetBaseInfo() {
    if (!m_player) return;
    const Player& player = *m_player;
    plaf::SetText(m_roleInfo.clsName, DataManager::GetCareerTypeName(static_cast<uint32_t>(player.GetTransferCount()),
                                                                               static_cast<uint32_t>(player.Career())));
    plaf::SetText(m_roleInfo.levelLbl, std::to_string(player.Level()));
    // A player without a guild object and one whose guild name is empty both get the none text.
    const std::string guild = player.m_gang ? player.m_gang->m_selfGangName() : std::string();
    plaf::SetText(m_roleInfo.factionName, guild.empty() ? DataManager::GetText4UI(kOtherNoGuildText) : guild);
    plaf::SetText(m_roleInfo.redName, std::to_string(m_redNameValue));
    plaf::SetText(m_roleInfo.fruitUseAddNum, "0/115");
    plaf::SetText(m_roleInfo.fruitCutLbl, "0/155");
    plaf::SetText(m_roleInfo.potentialPoint, std::to_string(m_leftPoints));
    m_roleInfo.m_potenialList.RefreshAll(player, m_attr);
}

void OtherPlayerView::ResetAttrGrid() {
    mAttrRecords.clear();
    // The page's enum value doubles as the display-row page number, 1 for NormalAttr and 2 for
    // ElementAttr; without a player the grid gets an empty list.
    if (m_player)
        for (const AttrDisplay* row : AttrDisplayRows::Rows(static_cast<uint32_t>(m_curshow), static_cast<uint32_t>(m_player->Career())))
            mAttrRecords.push_back(std::make_shared<RoleAttrItemData>(m_player.get(), &m_attr, row->arrtID, true));
    if (CodeShare::UIItemGrid* grid = m_attrGrid.Get()) {
        grid->DataProvider(&mAttrRecords);
        grid->ResetScrollViewPosition();
    }
}

void OtherPlayerView::OnClickClosePanel() { SafeClose(); }

bool OtherPlayerView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickBaseData") OnClickBaseData();
    else if (message == "OnClickNormalAttr") OnClickNormalAttr();
    else if (message == "OnClickElementAttr") OnClickElementAttr();
    else if (message == "OnClickClosePanel") OnClickClosePanel();
    else return false;
    return true;
}
