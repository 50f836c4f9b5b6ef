// The main window stack (layer 0) and its shortcuts for the item tips, the waiting box and
// the message box.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/ObjGUID.h"
#include "ui/Form.h"
#include "ui/UILayerStack.h"

class LookupItem;

namespace CodeShare {

// Where an item tip was opened from; it decides the tip's buttons.
enum class TipsOpenType : int32_t {
    None = 0,
    RoleBag = 1,
    RoleEquipBar = 2,
    TradeBack = 3,
    RoleTradePut = 4,
    RoleTradeOut = 5,
    CallBack = 6,
    WareHouse = 7,
    ForbidPut = 8,
    NPCShopSell = 9,
};

// The caller's action behind a tip's callback button.
using OnClickTipsBtn = std::function<void()>;

class UIMainLayer : public UILayerStack {
public:
    static UIMainLayer* Instance();
    ~UIMainLayer() override;

    // Pushes the tip window of the item's class and sub-class with (item, openType); some
    // kinds have no tip and open nothing.
    void ShowItemTips(const std::shared_ptr<LookupItem>& item, TipsOpenType openType);
    // The tips of a display-only item of that type (count 1, no owner): "EquipTips" for
    // equipment, else "ItemTips"; null when no item can be made or the push is refused.
    Form* PushItemTipsByItemID(uint32_t nItemId);
    // Pushes the tip window of the item's class with (item, openType, callBack, btnName): as
    // ShowItemTips, but a guard pet gets "ItemTips"; an empty btnName becomes UI text 9955.
    void ShowTipsWithCallback(const std::shared_ptr<LookupItem>& item, OnClickTipsBtn callBack, TipsOpenType openType,
                              std::string btnName);
    // The hero's extension bags: with none a floating prompt (10910), else "EXBagForm" with
    // their number (i32) as the first argument.
    void ShowExpandBagForm();

    using WaitingAction = std::function<void(Form*)>;
    // Closes a waiting box on top, then pushes "WaitingBox" with the six arguments
    // (text, seconds, waiting action, time-out action, close callback, close on time-out).
    Form* OpenWaitingForm(const std::string& showText, float waitTime, WaitingAction waitingDo, WaitingAction onTimeOut,
                          Form::OnCloseCallBack onCloseCB, bool needCloseOnTimeOut);
    void CloseWaitingForm();
    void CloseMessageBoxFrom();
    // A quest dialogue: dialogue 0 only runs `cb` (when given); any other closes every window
    // above the main screen and opens "NpcChatForm" with (questTypeID, dialogueId, cb,
    // isTalkPause, npcGuid): `npcGuid` names the talk-paused NPC (null for none).
    void StartDialogue(uint32_t questTypeID, uint32_t dialogueId, std::function<void()> cb, bool isTalkPause,
                       ObjGUID npcGuid = ObjGUID());

protected:
    void OnCreated() override;
};

// Pushes the window `name` with `arg` on the main stack; null without one or when refused.
Form* PushMainForm(const std::string& name, FormParamterPtr arg);

} // namespace CodeShare
