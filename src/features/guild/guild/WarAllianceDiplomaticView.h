// The diplomacy tab of "WarAllianceForm": the friendly guilds (relations 0 and 1) and the
// hostile ones (2 and above) of the own guild's relation map, each list ending with its add
// row, and the embedded list of all guilds in which relations are proposed and ended.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "features/guild/records/GangInformation.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

class WarAllianceListUnionView;
namespace plaf {
class ComponentFactory;
class Label;
}

// One diplomacy row; the add row has no guild (id 0).
class WarAllianceData : public CodeShare::UIItemData {
public:
    std::shared_ptr<GangInformation> gangInformation;
    uint32_t guidId = 0;
    uint8_t stateType = 0;
    uint32_t totalMemberCount = 0, maxMemberCount = 0;
    uint32_t Level = 0;
    uint32_t Rank = 0;
    int8_t guildTitle = 0;
    std::vector<uint8_t> flag;
};

class WarAllianceDiplomaticView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> warAllianceFriendGrid, warAllianceEnemyGrid;
    plaf::Ref<plaf::GameObject> warAllianceFriendPanel, warAllianceEnemyPanel;
    plaf::Ref<WarAllianceListUnionView> warAllianceListView;

    void OnOpen() override;
    void OnReset() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void RefreshWarAllianceDiplomaticList();
    void RefreshWarAllianceData();
    void OnClickItem(CodeShare::UIItemSlot* slot);
    void OnClickFriendAlliance(plaf::GameObject* sender);
    void OnClickEnemyAlliance(plaf::GameObject* sender);
    void OnClickShowGangList();

    static void Register(plaf::ComponentFactory& factory);

protected:
    void Awake() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

private:
    CodeShare::UIItemDataList mFriends, mEnemies;
};

// A diplomacy row: the related guild with its master, fill, rank, relation and flag, or the
// add row (its add button only for the master).
class WarAllianceDiplomaticListSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_gangName, m_championsName, m_gangRank, m_memberCount, m_championsLevel, m_state;
    plaf::Ref<plaf::GameObject> m_AddBtn, m_RemoveBtn, DiplomaticItem;
    plaf::Ref<CodeShare::UIItemGrid> m_SginGrid;
    std::shared_ptr<WarAllianceData> mItemData;

    void OnReset() override;

    static void Register(plaf::ComponentFactory& factory);

private:
    CodeShare::UIItemDataList mFlagCells;
};
