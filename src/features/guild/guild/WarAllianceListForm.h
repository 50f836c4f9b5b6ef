// "WarAllianceListForm", the guild list at a guild NPC: up to 999 listed guilds with master,
// rank level and fill, and the apply button of each; "WarAllianceApplyForm", an application
// detail window without behaviour.
#pragma once

#include <cstdint>
#include <string_view>

#include "app/ObjGUID.h"
#include "features/guild/records/Gang.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class ComponentFactory;
class Label;
}

class WarAllianceListForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr uint32_t GANG_COUNT_EVERY_PAGE = 999;

    plaf::Ref<CodeShare::UIItemGrid> m_factionGrid;
    uint32_t m_curPage = 0;
    ObjGUID m_NpcGuid;

    void OnOpen() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void RefreshFactionGrid(const Gang::GangMap* guilds);
    void RefreshAllSlots();
    void OnClickClose();

    static void Register(plaf::ComponentFactory& factory);

protected:
    void OnMPEventHandler(const MPEventArgs& args) override;

private:
    CodeShare::UIItemDataList mRows;
};

// One listed guild: name, master, rank level and fill (red when full), and the apply button
// or the mark of a guild already applied to.
class WarAllianceListSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_FactionName, m_masterName, m_rankLevel, m_memberCount, m_level, m_Ranking;
    plaf::Ref<plaf::GameObject> m_apply, m_isApplying;
    std::shared_ptr<GangInformation> mItemData;

    void OnReset() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
    void OnClickApply();

    static void Register(plaf::ComponentFactory& factory);
};

class WarAllianceApplyForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> warAllianceName, warAllianceLv, leaderName, memberCountLbl, rankLbl, noticeLbl;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WAR_ALLIANCE_APPLY; }
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
    void GetWarAllianceInfo() {}
    void OnClickApply() {}

    static void Register(plaf::ComponentFactory& factory);
};
