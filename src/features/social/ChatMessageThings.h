// The link records that follow a received chat line's text, and the rewrite of the line's
// links to show them. (The application core keeps no network buffers, so the chat's own
// folder reads them.)
#pragma once

#include <memory>
#include <string>

#include "ui/ports/ChatPort.h"

class NetBuffer;

class ChatMessageThings {
public:
    // Reads to the end of `pck`: per record an i8 type (0 position, 1 item, 16 join team,
    // 17 face expression, 18 join guild), a bool has-data and, when set, the record's payload.
    // A record of another type ends the list there, with a warning; the rest is left unread.
    static ChatThingList LoadChatMessageThings(NetBuffer& pck);
    // In each "[url=N]text[/url]" whose N (from 1) names a record that is not an item and has
    // a rich text, `text` becomes that rich text; other links stay as they are.
    static void BeautifyChatMessage4R(std::string& chatMsg, const ChatThingList* things);
    // The text shown in place of a link to the record; empty for items and empty records.
    static std::string GetRichText(const ChatDef::ChatThingBase& thing);
};
