// The link records that follow a received chat line's text, and the rewrite of the line's
// links to show them. (The application core keeps no network buffers, so the chat's own
// folder reads them.)
#pragma once

#include <memory>
#include <string>
#include <vector>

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
    // The text shown in place of a link to the record: the item's name in its quality colour,
    // the position, team and guild texts, the emoticon; empty for a record without its data.
    static std::string GetRichText(const ChatDef::ChatThingBase& thing);
    // The outgoing side: in each "[url=N]text[/url]" of `chatMsg` whose N names a record of
    // `chatArgList`, that record's bytes join the result and the link is renumbered to its
    // place among the records taken; other links keep their number and add nothing. Null when
    // the text holds no link.
    static std::unique_ptr<NetBuffer> ArrangeChatMessage4S(std::string& chatMsg, const std::vector<NetBuffer>& chatArgList);
};
