// The stand-ins of the main view's child tables, panels and cells (HostingPanelStandIns.h).
#include "hud/HostingPanelStandIns.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ComponentFactory.h"
#include "platform/ObjectRef.h"
#include "ui/Form.h"
#include "ui/TableForm.h"
#include "ui/UIItemSlot.h"
#include "ui/UiClassFields.h"

namespace hudtest {

namespace {

// Gives the component factory classes under the names that the main view's template asks for, so
// the template can bind without the modules that own them. The empty classes add nothing to their
// bases; they exist so that each name gets a type of its own. Registration first adds the base
// class's real fields where the base has them, then declares the template's further field names as
// properties that read empty and ignore writes. Names that another module may own are looked up
// first, so such a module has to register before this code runs.
class HostingPanelStandIn : public CodeShare::TableForm {};
class FairyLandPanelStandIn : public CodeShare::TableForm {};
class JuYiPanelStandIn : public CodeShare::TableForm {};
class TeamPanelStandIn : public CodeShare::TableForm {};
class TeamMemberCellStandIn : public CodeShare::UIItemSlot {};
class GrabCityPanelStandIn : public CodeShare::TableForm {};
class ChatStripStandIn : public CodeShare::Form {};
// Derives from the bare component, so unlike the tables it has no base fields to register before
// its own names are dropped.
class LeagueTableStandIn : public plaf::Component {};

// Every field named is taken and dropped.
template <class T, class Builder>
void DropFields(Builder& b, const std::vector<std::string>& refs, const std::vector<std::string>& refLists,
                const std::vector<std::string>& idLists = {}) {
    using ObjectRef = plaf::Ref<plaf::GameObject>;
    // The getter returns an empty reference and the setter has an empty body, so a template value
    // is accepted for the name but cannot be read back. The property type must still match the
    // kind of value the template holds, which is why single references, reference lists and id
    // lists have separate loops.
    for (const std::string& field : refs)
        b.template Property<ObjectRef>(field, [](const T&) { return ObjectRef(); }, [](T&, ObjectRef) {});
    for (const std::string& field : refLists)
        b.template Property<std::vector<ObjectRef>>(field, [](const T&) { return std::vector<ObjectRef>(); },
                                                    [](T&, std::vector<ObjectRef>) {});
    // Lists of plain numbers, such as the team table's skill ids, need this element type; a
    // reference list would not describe them.
    for (const std::string& field : idLists)
        b.template Property<std::vector<uint32_t>>(field, [](const T&) { return std::vector<uint32_t>(); },
                                                   [](T&, std::vector<uint32_t>) {});
}

// Fits classes derived from the table form only, because it registers the table form's own fields.
// Cells, plain forms and bare components are registered by hand below with the field helper that
// suits their base.
template <class T>
void RegisterPanelStandIn(const std::string& name, std::vector<std::string> refs, std::vector<std::string> refLists = {},
                          std::vector<std::string> idLists = {}) {
    auto b = plaf::ComponentFactory::Instance().Register<T>(name);
    // The base fields keep their real accessors; only the names passed in the lists are dropped.
    CodeShare::TableFormFields(b);
    DropFields<T>(b, refs, refLists, idLists);
}

} // namespace

void RegisterHostingPanelStandIns() {
    RegisterPanelStandIn<HostingPanelStandIn>("HostingTable", {"m_left.panel", "m_left.lblExp", "m_hosting", "btn_1ButtonHosting"},
                                              {"m_left.lblTime"});
    RegisterPanelStandIn<FairyLandPanelStandIn>(
        "zov_FairyLandTableView", {"Beginview", "Nextview", "m_MySelfmap", "m_DontSelfmap", "m_TimeDesc", "m_Time1Desc", "m_Time2Desc",
                                   "m_NotEnoughDesc", "m_EnoughDesc", "m_HostNotEnough", "m_baijuTime", "m_baijuEX", "m_Bg", "m_lblTable"});
    RegisterPanelStandIn<JuYiPanelStandIn>("zov_JuYiTingTableView",
                                           {"BeginObj", "NextObj", "m_Time1", "m_Time2", "m_Point", "m_npcName", "m_lblTable", "m_Bg"});
    RegisterPanelStandIn<TeamPanelStandIn>(
        "TeamTable",
        {"m_TeamGrid", "m_TeamBuff", "m_CallMember", "m_QuitBtn", "m_AskFollowBtn", "m_WantBeInTeamBtn_Yes", "m_WantBeInTeamBtn_No",
         "m_btnFollow", "m_noTeamObj", "m_Bg", "m_gbFunctionPanel", "tmBufName", "nowlevelTitle", "nowlevelInactive", "nextlevelTitle",
         "minlevelMapEffectGroupGrid", "minlevelNearEffectGroupGrid", "maxlevelMapEffectGroupGrid", "maxlevelNearEffectGroupGrid",
         "minFarDesc", "minNearDesc", "maxFarDesc", "maxNearDesc", "detailTipsTb", "mDetailsBg", "mDragBg"},
        {}, {"farMapSkillIds", "nearMapSkillIds"});
    // The member cell is an item slot, not a table, so it takes the slot's base fields and cannot
    // go through the panel helper.
    auto cell = plaf::ComponentFactory::Instance().Register<TeamMemberCellStandIn>("TeamMemberSlot");
    CodeShare::ItemSlotFields(cell);
    DropFields<TeamMemberCellStandIn>(cell, {"HeadIcon", "GenderIcon", "Hp", "Mp", "Name", "MapName", "SectName", "LV", "leader", "check",
                                             "HPLbl", "MPLbl", "m_GuidName", "m_Qiankun", "m_InviteMember", "m_FollowBg"},
                                      {});
    // A class already registered under this name stays in place, so a test that loads the real
    // table works with the real one.
    if (!plaf::ComponentFactory::Instance().Find("GrabCityTable"))
        RegisterPanelStandIn<GrabCityPanelStandIn>("GrabCityTable", {"gangName", "stateLbl", "m_GateHp", "m_FlagHp"}, {"sliders"});
    if (!plaf::ComponentFactory::Instance().Find("yurk_FactionLeagueTable")) {
        auto league = plaf::ComponentFactory::Instance().Register<LeagueTableStandIn>("yurk_FactionLeagueTable");
        DropFields<LeagueTableStandIn>(league, {"lblTeammateCount", "lblEnemyCount", "lblCountDownHint", "gbTeammatePanel", "m_DesObj"}, {});
    }
    // The strip's quick-use and prompt cells.
    for (const char* cell : {"UseItemSlot", "yurk_RewardItemSlot"}) {
        if (plaf::ComponentFactory::Instance().Find(cell)) continue;  // the items module's own
        auto b = plaf::ComponentFactory::Instance().Register<CodeShare::UIItemSlot>(cell);
        CodeShare::ItemSlotFields(b);
        DropFields<CodeShare::UIItemSlot>(b, {"mIcon", "mQuality", "mNum", "quality_set", "sprIcon", "lblNum"}, {});
    }
    // This leaves the whole function, so the chat strip has to stay the last registration;
    // anything added after it would be skipped whenever the name is already taken.
    if (plaf::ComponentFactory::Instance().Find("ChatMiniForm")) return;  // the social module's own
    // The chat strip under the view.
    auto strip = plaf::ComponentFactory::Instance().Register<ChatStripStandIn>("ChatMiniForm");
    // The strip is a plain form, so it gets the form's fields and not the table form's.
    CodeShare::FormFields(strip);
    DropFields<ChatStripStandIn>(
        strip,
        {"TextList", "fadeTextTween", "m_HornTextlbl", "m_FadeHornTw", "m_HornSfx", "m_spLeftLine", "m_spBg", "mUseItemGrid",
         "mUseItemGrid2", "mUseItemPanelGrid", "mUseItemPanelGrid2", "mUseItemPanel", "mUseItemPanel2", "m_selectedChangeUse",
         "m_selectedChangeUse2", "mSprLock", "mSprLock2", "mNewEquipItemSlot", "lblNewEquipBtnText", "mShortCutUseItemSlot",
         "mShortcutRenewSlot", "mQuickBuyItemSlot", "GBLevelBenefit", "GBPractice", "m_practiceAlpha"},
        {});
}

} // namespace hudtest
