// "SiegeWarJoinForm", the window of the siege war's NPC: who holds the city, the stage with
// its dates and a count-down to the next stage, the sign-up, the hand-in of the guild's logo
// items and the give-up, and the signed-up guilds. The siege state comes from SiegeWarMgr.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/DateTime.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/Form.h"
#include "ui/MessageBoxTypes.h"
#include "ui/UIItemData.h"

namespace plaf {
class ComponentFactory;
class Label;
class Sprite;
}
namespace CodeShare {
class UIItemGrid;
}
class GuildWar;
class Item;

class SiegeWarJoinForm : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    // A zero count-down outside the battle asks again, at most this often (real seconds).
    static constexpr double kRequeryEverySeconds = 3.0;

    plaf::Ref<plaf::Label> castellanLab, allianceLab, hintLab, startTimeLab, nextStageTimeLab, startTime, endTime, count,
        bottomHint;
    plaf::Ref<CodeShare::UIItemGrid> allianceGrid;
    plaf::Ref<plaf::Sprite> spr, spr_Quality;
    plaf::Ref<plaf::GameObject> goCastellanInfo, goApply, goApplyInfo, selectedCastellanInfo, selectedApply,
        selectedApplyInfo, truce, notTruce, p1, p2, zeroAllianceLab, notApply, applied, btnExit, btnEnrollFor,
        btnMasterSubmit;
    bool isCastellanInfoView = false;
    int curWeek = 0;  // 1 Monday .. 7 Sunday
    const GuildWar* pastWarData = nullptr;
    const GuildWar* guildWarData = nullptr;
    const GuildWar* guildWarNextData = nullptr;
    const GuildWar* guildWarLastData = nullptr;
    DateTime nextDataTime;
    std::vector<uint32_t> g_Data;  // global value 136
    CodeShare::UIItemDataList dataList;
    std::map<uint32_t, std::shared_ptr<Item>> playerItems;
    std::shared_ptr<Item> item;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_SIEGEWARJOINFORM; }
    void OnOpen() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void Init();
    void OnClickCastellanInfo();
    void OnClickApply();
    void OnClickApplyInfo();
    void OnClickEnrollFor();
    void OnClickMasterSubmit();
    void OnClickExit();
    void OnClickItem();
    void RefreshCastellanInfo();
    void IdentifyingFunc();
    void UpdateTime();
    void RefreshApply();
    void RefreshApplyInfo();

    static void Register(plaf::ComponentFactory& factory);

protected:
    void OnFrame() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

private:
    uint32_t LogoType() const { return g_Data.size() > 2 ? g_Data[2] : 0; }
    void Refuse(const std::string& text);
    void ShowTab(const plaf::Ref<plaf::GameObject>& page, const plaf::Ref<plaf::GameObject>& mark);

    uint32_t mLogoCount = 0;
    double mLastRequery = -1e9;
    Response mPublishGiveUp;
};
