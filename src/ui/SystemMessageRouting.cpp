// MessageManager::HandlerSetSystemMessage: a server system message to its channels.
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ports/PromptPort.h"
#include "net/ChatDef.h"
#include "net/FormatArgs.h"
#include "ui/MessageManager.h"
#include "ui/MessageManagerHooks.h"

void MessageManager::HandlerSetSystemMessage(int8_t channelType, uint32_t msgFlags, uint32_t msgId,
                                             const std::string& msg, NetBuffer* pck) {
    // The message's own text wins; the text table is read only for a nonzero id that came with an
    // empty text.
    std::string text = msgId != 0 && msg.empty() ? DBMgr::GetText(uint64_t{msgId}) : msg;
    if (pck) {
        int passes = (msgFlags & kFlagFormatTwice) ? 2 : 1;
        // The second pass works on the first one's result and is skipped when the first returns
        // false.
        for (int i = 0; i < passes && FormatArgs::FormatOrKeep(text, *pck, "system message"); ++i) {
        }
    }
    auto& hooks = MessageManagerHooks::Get();
    if (channelType == static_cast<int8_t>(ChatDef::ChannelType::tServer)) RunHook(hooks.ShowServerChatMessage, text);
    // The flags are tested one by one, not as alternatives, so a single message can go to the
    // ticker, a box and a notice together.
    if (msgFlags & kFlagTicker) RunHook(hooks.PushScrollingNews, text);
    if (msgFlags & kFlagTimedBox) RunHook(hooks.PopPromptMsgBox, text, 5.0f, std::function<void()>());
    if (msgFlags & kFlagInstant) RunHook(hooks.AddInstantNotice, text);
    if (msgFlags & kFlagFloating) RunHook(PromptPort::Get().PopPromptBubblingBox, text, true);
    if (msgFlags & kFlagMessageBox) PopMsgBox(text, DataManager::GetText4UI(Text4UI::Common_Confirm), nullptr);
}
