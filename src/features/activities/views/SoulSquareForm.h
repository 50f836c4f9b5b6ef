// The join window of the NPC-entered timed instances ("SoulSquareForm", full-screen): the
// NPC's name, the function's description, the next opening time and the hero's level bands;
// confirm sends the activity's join request with the NPC. While it is open on an NPC held in
// a talk pause it tells the server about once a second that the talk goes on; however it
// closes, it then tells the server once that the talk has ended.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "app/CGameTimeMgr.h"
#include "app/ObjGUID.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemGrid.h"

class Creature;
class npc_function;
namespace plaf {
class Label;
}

class SoulSquareForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> npcName;
    plaf::Ref<plaf::Label> contentLbl;
    plaf::Ref<plaf::Label> timeLbl;
    plaf::Ref<CodeShare::UIItemGrid> itemGrid;
    const Creature* pCreature = nullptr;  // borrowed from the world, read while opening
    const npc_function* npcFunc = nullptr;
    bool isTalkPause = false;
    float nextTime = 0;  // real time of the next keep-alive; kept across openings
    CodeShare::UIItemDataList itemList;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_SOUL_SQUARE; }
    bool IsNeedSetLayer() override { return true; }

    void GetNpcName();
    void GetContentData();
    virtual void GetGroupData();
    void OnClickClose();
    virtual void OnClickConfirm();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnFrame() override;
    // The next opening of the NPC's activity on the time label, after the description.
    virtual void GetTimeData();
    // Text 10438 with the hour, minute and second of the next opening, when there is one (the
    // older join windows).
    void ShowNextOpeningClock(const std::optional<CGameTimeMgr::TriggerPoint>& next);

    ObjGUID mNpcGuid;
    bool mTalkKeepAlive = true;  // the talk status goes out while open and once at the close

private:
    void EndTalk();
    bool mTalkEnded = true;  // the {npc, false} of this opening has gone out
};
