// One whisper partner of the whisper contact list the server data cache keeps: who the
// partner is and the whisper lines exchanged, oldest first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/DateTime.h"
#include "app/ObjGUID.h"
#include "net/ChatDef.h"
#include "ui/UIItemData.h"
#include "ui/ports/ChatPort.h"

namespace ChatDef {

class ChatContactData : public CodeShare::UIItemData {
public:
    // One whisper line as it was received or sent.
    struct _Content {
        std::string content;
        uint32_t bubbleId = 0;
        uint32_t headId = 0;
        bool inOrOut = false;  // true when the hero sent it
        DateTime time;
    };

    // The oldest line goes once the list holds more than this many (so at most 51 after an addition).
    static constexpr size_t kMaxLines = 50;

    ObjGUID m_socialGuid;
    std::string m_strName;
    std::string m_strGangName;
    bool m_bShow = false;
    uint32_t m_cls = 0;
    uint8_t m_level = 0;
    DateTime m_lastTime;  // the minimum date until a line arrives
    std::vector<_Content> m_content;

    // Keeps a whisper line (lines of other channels are not kept); a line from another
    // player (neither the hero nor the null sender) clears level, class and guild name.
    // The link records are not kept.
    void AddChatCache(ChannelType channelType, const ChatSender& sender, const std::string& chatMsg,
                      const ChatThingList* chatArgList);
};

} // namespace ChatDef
