// The list of all guilds embedded in the diplomacy tab: names coloured by the own relation,
// the friendly count against its maximum, and a popup by relation that proposes an alliance,
// declares hostility or ends the relation. The server decides who may.
#pragma once

#include <cstdint>
#include <memory>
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

class WarAllianceListUnionView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr uint32_t GANG_COUNT_EVERY_PAGE = 999;

    plaf::Ref<CodeShare::UIItemGrid> m_factionGrid;
    plaf::Ref<plaf::GameObject> popupWindows, blank, friend_, enemy;
    plaf::Ref<plaf::Label> friendCountLabel;
    uint32_t m_curPage = 0;
    ObjGUID m_NpcGuid;
    // The guild selected last.
    std::shared_ptr<GangInformation> gangInformation;

    void OnOpen() override;
    void OnReset() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void RefreshFactionGrid(const Gang::GangMap* guilds);
    void RefreshAllSlots();
    void OnSelectItem(CodeShare::UIItemSlot* slot);
    void OnClickCloseHandlePanel();
    void OnClickCancelSocial();
    void OnClickAddUbrix();
    void OnClickAddEnemy();
    void OnClickClose();

    static void Register(plaf::ComponentFactory& factory);

protected:
    void Awake() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

private:
    uint32_t SelectedId() const { return gangInformation ? gangInformation->m_GangId() : 0; }
    void AskList() const;
    void RemoveSelected();

    CodeShare::UIItemDataList mRows;
};

// One guild of the list: its name in the colour of the own relation, master, rank, rank level
// and fill (red when full).
class WarAllianceListUnionSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_FactionName, m_masterName, m_rankLevel, m_memberCount, m_Ranking;
    std::shared_ptr<GangInformation> mItemData;

    void OnReset() override;

    static void Register(plaf::ComponentFactory& factory);
};
