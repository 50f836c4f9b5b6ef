// The main view's template carries the hosting, Fairyland and JuYi Hall child tables, whose
// classes the hosting module registers, and the team panel and its member cell, which the
// guild module registers;
// tests that open the main view without those modules bind them to these stand-ins of the
// same names: plain tables that keep no field.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ComponentFactory.h"
#include "platform/ObjectRef.h"
#include "ui/TableForm.h"
#include "ui/UIItemSlot.h"
#include "ui/UiClassFields.h"

namespace hudtest {

class HostingPanelStandIn : public CodeShare::TableForm {};
class FairyLandPanelStandIn : public CodeShare::TableForm {};
class JuYiPanelStandIn : public CodeShare::TableForm {};
class TeamPanelStandIn : public CodeShare::TableForm {};
class TeamMemberCellStandIn : public CodeShare::UIItemSlot {};

template <class T>
void RegisterPanelStandIn(const std::string& name, std::vector<std::string> refs, std::vector<std::string> refLists = {},
                          std::vector<std::string> idLists = {}) {
    auto b = plaf::ComponentFactory::Instance().Register<T>(name);
    CodeShare::TableFormFields(b);
    using ObjectRef = plaf::Ref<plaf::GameObject>;
    for (const std::string& field : refs)
        b.template Property<ObjectRef>(field, [](const T&) { return ObjectRef(); }, [](T&, ObjectRef) {});
    for (const std::string& field : refLists)
        b.template Property<std::vector<ObjectRef>>(field, [](const T&) { return std::vector<ObjectRef>(); },
                                                    [](T&, std::vector<ObjectRef>) {});
    for (const std::string& field : idLists)
        b.template Property<std::vector<uint32_t>>(field, [](const T&) { return std::vector<uint32_t>(); },
                                                   [](T&, std::vector<uint32_t>) {});
}

inline void RegisterHostingPanelStandIns() {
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
    auto cell = plaf::ComponentFactory::Instance().Register<TeamMemberCellStandIn>("TeamMemberSlot");
    CodeShare::ItemSlotFields(cell);
    using ObjectRef = plaf::Ref<plaf::GameObject>;
    for (const char* field : {"HeadIcon", "GenderIcon", "Hp", "Mp", "Name", "MapName", "SectName", "LV", "leader", "check", "HPLbl",
                              "MPLbl", "m_GuidName", "m_Qiankun", "m_InviteMember", "m_FollowBg"})
        cell.Property<ObjectRef>(field, [](const TeamMemberCellStandIn&) { return ObjectRef(); },
                                 [](TeamMemberCellStandIn&, ObjectRef) {});
}

} // namespace hudtest
