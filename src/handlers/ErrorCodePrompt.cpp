/*
 * Looks up a server error code's text, fills its placeholders from the packet's unread bytes and
 * shows it; a missing text returns before the packet is touched.
 */
#include "handlers/ErrorCodePrompt.h"

#include <string>

#include "data/DBMgr.h"
#include "data/StringTextType.h"
#include "hud/PromptBoxMgr.h"
#include "net/FormatArgs.h"

void ShowServerErrorCode(int32_t errCode, NetBuffer* pck) {
    if (errCode == 0) return;
    std::string text = DBMgr::GetText(static_cast<uint32_t>(errCode), STRING_TEXT_TYPE::ERROR_TEXT);
    if (text.empty()) return;
    if (pck && !pck->IsReadableEmpty()) text = FormatArgs::NetPacket_Format(text, *pck);
    PromptBoxMgr::PopPromtpBubblingBox(text, true);
}
