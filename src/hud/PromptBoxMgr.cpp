#include "hud/PromptBoxMgr.h"

#include "data/DataManager.h"
#include "data/ports/PromptPort.h"

void PromptBoxMgr::PopPromtpBubblingBox(const std::string& text, bool discardSame) {
    RunHook(PromptPort::Get().PopPromptBubblingBox, text, discardSame);
}

void PromptBoxMgr::PopPromtBubblingBoxByText4UI(uint32_t textId, bool bIsDiscardSame) {
    PopPromtpBubblingBox(DataManager::GetText4UI(textId), bIsDiscardSame);
}

std::vector<int32_t>& PromptBoxMgr::TextBubblingQueue() {
    static std::vector<int32_t> queue;
    return queue;
}
