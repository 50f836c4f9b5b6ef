// The main view's guild-league panel: the two sides' player counts, the hero's teammates with
// their kills and live health, the phase count-down hint, a description panel and the rules
// view. The battle's events run the refreshers; what fills them is the battle's own data.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/DirtyNode.h"
#include "app/ObjGUID.h"
#include "app/SIDUID.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class ComponentFactory;
class GameObject;
class Label;
class Slider;
}

// One teammate of the league battle.
class yurk_FactionLeagueTeammateItemData : public CodeShare::UIItemData {
public:
    ObjGUID nGuid;
    std::string sName;
    SIDUID nFactionGuid;
    uint32_t nKillCount = 0;
    float fHpPercent = 0;  // 0 to 1, when the record was made
};

class yurk_FactionLeagueTeammateItemSlot : public CodeShare::UIItemSlot {
public:
    static constexpr float kHpRefreshSeconds = 1.0f;

    plaf::Ref<plaf::Label> lblKillCount, lblName, lblHpPct;
    plaf::Ref<plaf::Slider> sldHp;
    std::shared_ptr<yurk_FactionLeagueTeammateItemData> mItemData;
    float _fUpdateHpTime = 0;

    void OnReset() override;

protected:
    void OnFrame() override;
};

class yurk_FactionLeagueTable : public MPEventHandleDirtyNode, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> lblTeammateCount, lblEnemyCount, lblCountDownHint;
    plaf::Ref<plaf::GameObject> gbTeammatePanel, m_DesObj;
    plaf::Ref<CodeShare::UIItemGrid> gridTeammateList;
    bool bNeedCheckCountDownTime = true;
    float fUpdateCheckTime = 0;
    uint32_t nClickCloseRvTimes = 0;

    void OnClickTeammatePanel();
    void OnClickOpenDes();
    void OnClickCloseDes();
    void OnClickCloseRuleView();
    // The battle's data sources are not part of the client: these draw nothing yet.
    void RefreshPlayerCount() {}
    void RefreshTeammate() {}
    void RefreshCountDown() {}
    void RefreshClickCloseHint() {}
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    static void Register(plaf::ComponentFactory& factory);

protected:
    void OnReset() override;
    void OnFrame() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
};
