/*
 * Fills the general page from the local hero's current state and asks the server for newer values.
 * OnOpen sends the requests and draws at once without waiting; later events and attribute changes
 * redraw the potential rows, and the grid cells follow the attributes by themselves. The selected
 * page number decides which display rows RefreshAttrGridData turns into grid records.
 */
#include "features/pets/attributes/AttributeTexts.h"
#include "features/pets/attributes/RoleAttributeCommonlyView.h"

#include <memory>
#include <string>

#include "app/MPEventManager.h"
#include "app/TextHooks.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ObjectDef.h"
#include "data/ObjectProperties.h"
#include "data/rows/AttributeRows.h"
#include "features/pets/attributes/AttrDisplayRows.h"
#include "features/pets/attributes/AttributeRequests.h"
#include "features/pets/attributes/RoleAttrItemSlot.h"
#include "net/GameSession.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kNoGuildText = 867;  // Common_NoneElement
constexpr uint32_t kSlaughterValue = 24;  // the 64-bit cell of the slaughter value (6 + 18)

uint32_t HeroCareer() { return static_cast<uint32_t>(Hero::Instance().Career()); }

} // namespace

// Supplies the local hero and its attribute map to the inherited overload, so that event code
// needs no arguments.
void RoleAttributeCommonlyView::PotenialList::RefreshAll() {
    const Hero& hero = Hero::Instance();
    RefreshAll(hero, hero.heroAtributes());
}

// The rows are initialised before the requests go out, so they are ready when replies redraw them.
// The page number is set here as well as the toggle, because the toggle may be missing and
// RefreshAttrGridData reads the number.
void RoleAttributeCommonlyView::OnOpen() {
    m_potenialList.Init();
    if (plaf::Toggle* toggle = m_startToggle.Get()) toggle->SetValue(true);
    curSelectShowPage = 1;
    GetRoleAtt();
    RefreshAttrGridData();
    ResetRoleInfo();
    TableForm::OnOpen();
}

// Without a session the first request is skipped, while the second is still handed on.
void RoleAttributeCommonlyView::GetRoleAtt() {
    if (GameSession* session = GameSession::Instance()) session->SendGetHeroAttributes();
    AttributeRequests::SendGetUsedPotenial();
}

// The records point to the hero and its attribute map instead of copying values, so a cell that is
// reset later reads the values of that moment. The list is a member because the grid receives its
// address, which must stay valid after this returns.
void RoleAttributeCommonlyView::RefreshAttrGridData() {
    mAttrList.clear();
    const Hero& hero = Hero::Instance();
    const uint32_t career = HeroCareer();
    for (const AttrDisplay* row : AttrDisplayRows::Rows(curSelectShowPage, career))
        mAttrList.push_back(std::make_shared<RoleAttrItemData>(&hero, &hero.heroAtributes(), row->arrtID, true));
    if (CodeShare::UIItemGrid* grid = m_attrTypeGrid.Get()) grid->DataProvider(&mAttrList);
}

// The page number must change before the rebuild, which picks its rows by it. The scroll position
// is reset after the new list is in place, as the pages can differ in length.
void RoleAttributeCommonlyView::ShowPage(uint32_t page) {
    curSelectShowPage = page;
    RefreshAttrGridData();
    if (CodeShare::UIItemGrid* grid = m_attrTypeGrid.Get()) grid->ResetScrollViewPosition();
}

// Writes the summary labels except the free points, which ResetRolePotentialPoint handles when
// their event arrives.
void RoleAttributeCommonlyView::ResetRoleInfo() {
    const Hero& hero = Hero::Instance();
    plaf::SetText(m_roleInfo.clsName, DataManager::GetCareerTypeName(static_cast<uint32_t>(hero.GetTransferCount()), HeroCareer()));
    plaf::SetText(m_roleInfo.levelLbl, std::to_string(hero.GetLevel()));
    const std::string guild = hero.GangName();
    plaf::SetText(m_roleInfo.factionName, guild.empty() ? TextHooks::ClientText(kNoGuildText) : guild);
    // Despite its name, the serverName label shows the slaughter value.
    plaf::SetText(m_roleInfo.serverName, std::to_string(hero.GetS64Value(kSlaughterValue)));
    plaf::SetText(m_roleInfo.fruitUseCountLbl, "0/115");
    plaf::SetText(m_roleInfo.fruitCutLbl, "0/155");
    plaf::SetText(m_roleInfo.fruitUseAddNum, "");
    plaf::SetText(m_roleInfo.fruitCutAddNum, "");
    plaf::SetText(m_roleInfo.rebornNum, std::to_string(hero.RebornNum()));
    plaf::SetText(m_roleInfo.moveSpeed, PlayerAttrInfoShowPair::GeneralNumber(hero.GetSpeed(), 7));
    if (plaf::ScrollView* view = m_roleInfoView.Get()) view->ResetPosition();
}

void RoleAttributeCommonlyView::ResetRolePotentialPoint() {
    plaf::SetText(m_roleInfo.potentialPoint, std::to_string(Hero::Instance().m_lastPotenial));
}

// The free-points label and the potential rows are redrawn together, so both reflect the same
// event.
void RoleAttributeCommonlyView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type != MPETypes::RefreshPotenialPoint) return;
    ResetRolePotentialPoint();
    m_potenialList.RefreshAll();
}

// Redraws the single potential row whose attribute changed. The range includes its begin and
// excludes its end, and it is tested before the conversion because other attribute ids also arrive
// here.
void RoleAttributeCommonlyView::myOnAttrDataChanged(uint32_t attrId) {
    using UP = ObjectProperties::UNIT_PROPERTIES;
    if (attrId < static_cast<uint32_t>(UP::UNIT_FIELD_POTENTIAL_BEGIN) || attrId >= static_cast<uint32_t>(UP::UNIT_FIELD_POTENTIAL_END))
        return;
    PlayerAttrInfoShowPair* row = m_potenialList.GetPotenialPairByType(ObjectDef::POTENTIALFORMS32(attrId));
    if (!row || !IsPresent(*row)) return;
    const Hero& hero = Hero::Instance();
    row->Reset(hero, hero.heroAtributes(), false);
}

bool RoleAttributeCommonlyView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickAttPage_Base") OnClickAttPage_Base();
    else if (message == "OnClickAttPage_Element") OnClickAttPage_Element();
    else return false;
    return true;
}
