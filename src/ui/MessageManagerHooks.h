// Calls from the message boxes and the system-message routing into folders built after the
// window framework (the settings, the HUD's prompts and notices, the chat). An empty slot
// does nothing (a query gives the default named beside it).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/HookSlot.h"
#include "platform/Math.h"

namespace CodeShare {
class Form;
}
class UnitController;
enum class BattleTipType : int32_t;

struct MessageManagerHooks : plaf::HookGroupOf<MessageManagerHooks> {
    MessageManagerHooks() : HookGroupOf("MessageManagerHooks") {}

    HOOK_SLOT(CheckNeedPrompt, bool(int32_t dontPromptType));  // GameSetting::CheckNeedPrompt; default true
    HOOK_SLOT(PushScrollingNews, void(const std::string& text));  // ScrollingNewsForm::PushMessage
    HOOK_SLOT(AddInstantNotice, void(const std::string& text));   // InstantNotice::AddNoticeMsg
    // PromptBoxMgr::PopPromptMsgBox(text, seconds, callback).
    HOOK_SLOT(PopPromptMsgBox, void(const std::string& text, float seconds, std::function<void()> onFinished));
    // ChatSocialHandler::ShowChatMessage(tServer, a sender with no name and the null id, text).
    HOOK_SLOT(ShowServerChatMessage, void(const std::string& text));
    // BattleTipForm::AddTips(BattleTipsInfo(uc, type, des, isCritial)) on the window found or opened.
    HOOK_SLOT(AddBattleTips, void(CodeShare::Form& form, UnitController& uc, BattleTipType type, const std::string& des,
                                  bool isCritial));
    // ReliveCDView::AddTip(vpos, cd, isworld, 0, txt) on the window found or opened.
    HOOK_SLOT(AddReliveTip,
              void(CodeShare::Form& form, const plaf::Vector3& vpos, int32_t cd, bool isworld, const std::string& txt));
};
HOOK_GROUP_EXTERN(MessageManagerHooks);
