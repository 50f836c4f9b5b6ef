/*
 * Converts between the numbered links in a chat line and the records that travel with it. For a
 * received line, LoadChatMessageThings reads the records and BeautifyChatMessage4R puts their rich
 * text into the links; for an outgoing one, ArrangeChatMessage4S gathers the records and renumbers
 * the links. Both rewrites walk the text with NextLink. Link numbers count from 1, so link N
 * belongs to list entry N - 1, and the order of the records must not change.
 */
#include "features/social/ChatMessageThings.h"

#include <charconv>
#include <optional>

#include "buffer/NetBuffer.h"
#include "data/DataManager.h"
#include "features/items/Item.h"
#include "features/items/records/inst_item_prop.h"
#include "platform/Log.h"

namespace {

using namespace ChatDef;

constexpr uint32_t kPositionText = 1051, kJoinTeamText = 1915, kJoinGuildText = 17207;

std::string Yellow(uint32_t textId) { return "[FFFF00][" + DataManager::GetText4UI(textId) + "][-]"; }

// A new record of that type with its payload read; null for a type the chat does not know.
std::shared_ptr<ChatThingBase> ReadThing(int8_t type, NetBuffer& pck, bool hasData) {
    // Each branch must read exactly the bytes of its payload, as the next record follows directly.
    // Without data the record keeps its defaults and is still returned, so that later records keep
    // their numbers.
    switch (static_cast<ChatThingType>(type)) {
    case ChatThingType::Position: {
        auto thing = std::make_shared<ChatThing4Position>();
        if (hasData) {
            thing->instGuid = InstGUID(pck.Read<uint64_t>());
            thing->pos = pck.Read<plaf::Vector3>();
        }
        return thing;
    }
    case ChatThingType::Item: {
        auto thing = std::make_shared<ChatThing4Item>();
        if (hasData) {
            auto prop = std::make_shared<inst_item_prop>();
            prop->Load(pck);
            thing->pItem = Item::FakeFromItemProp(prop);
        }
        return thing;
    }
    case ChatThingType::FaceExpression: {
        auto thing = std::make_shared<ChatThing4FaceExpression>();
        if (hasData) thing->exprID = pck.Read<uint32_t>();
        return thing;
    }
    case ChatThingType::JoinTeam: {
        auto thing = std::make_shared<ChatThing4JoinTeam>();
        if (hasData) thing->teamID = pck.Read<uint32_t>();
        return thing;
    }
    case ChatThingType::JoinGuild: {
        auto thing = std::make_shared<ChatThing4JoinGuild>();
        if (hasData) thing->guildID = pck.Read<uint32_t>();
        return thing;
    }
    }
    return nullptr;
}

const std::string kLinkOpen = "[url=", kLinkClose = "[/url]";

// A link mark "[url=<digits>]text[/url]": where its digits start and end, where its closing
// mark-up starts, and its number (0 when the digits do not make one).
struct LinkMark {
    size_t digits = 0, end = 0, close = 0;
    size_t number = 0;
};

// The next link mark at or after `from`, passing over an opening without digits or without
// its "]"; none when there is no further opening or the one found is never closed. The shown
// text is at least one character long, up to the nearest closing mark-up.
std::optional<LinkMark> NextLink(const std::string& chatMsg, size_t from) {
    while (true) {
        const size_t open = chatMsg.find(kLinkOpen, from);
        if (open == std::string::npos) return std::nullopt;
        LinkMark mark;
        mark.digits = open + kLinkOpen.size();
        mark.end = mark.digits;
        while (mark.end < chatMsg.size() && chatMsg[mark.end] >= '0' && chatMsg[mark.end] <= '9') ++mark.end;
        // "[url=]" and "[url=12x]" are no links; the search goes on right behind the opening, so a
        // proper link further on is still found.
        if (mark.end == mark.digits || mark.end >= chatMsg.size() || chatMsg[mark.end] != ']') {
            from = mark.digits;
            continue;
        }
        // Starting at end + 2 passes the "]" and one character of text. In "[url=1]ab[/url]"
        // digits is 5, end is 6, the search starts at 8 and close becomes 9.
        mark.close = mark.end + 1 < chatMsg.size() ? chatMsg.find(kLinkClose, mark.end + 2) : std::string::npos;
        // With no closing mark-up from here on, no later opening could be closed either.
        if (mark.close == std::string::npos) return std::nullopt;
        // A number too large for size_t becomes 0, which both callers treat as naming no record.
        if (std::from_chars(chatMsg.data() + mark.digits, chatMsg.data() + mark.end, mark.number).ec != std::errc())
            mark.number = 0;
        return mark;
    }
}

} // namespace

ChatThingList ChatMessageThings::LoadChatMessageThings(NetBuffer& pck) {
    ChatThingList things;
    while (!pck.IsReadableEmpty()) {
        const auto type = pck.Read<int8_t>();
        const bool hasData = pck.Read<bool>();
        auto thing = ReadThing(type, pck, hasData);
        if (!thing) {
            plaf::Log::Warning("chat line: link record of unknown type " + std::to_string(type) + " after " +
                               std::to_string(things.size()) + " records; the rest of the line's links is dropped");
            // A record carries no length, so an unknown one cannot be stepped over. The remaining
            // bytes are consumed and the records read so far are kept.
            pck.Skip(pck.ReadableSize());
            break;
        }
        things.push_back(std::move(thing));
    }
    return things;
}

std::string ChatMessageThings::GetRichText(const ChatThingBase& thing) {
    switch (thing.thingType) {
    case ChatThingType::Position:
        return Yellow(kPositionText);
    case ChatThingType::FaceExpression:
        // An exprID of 7 gives "[es:_face_expression_7]".
        return "[es:_face_expression_" + std::to_string(static_cast<const ChatThing4FaceExpression&>(thing).exprID) + "]";
    case ChatThingType::JoinTeam:
        // An id of 0 gives an empty text, which makes BeautifyChatMessage4R leave the link alone.
        return static_cast<const ChatThing4JoinTeam&>(thing).teamID == 0 ? std::string() : Yellow(kJoinTeamText);
    case ChatThingType::JoinGuild:
        return static_cast<const ChatThing4JoinGuild&>(thing).guildID == 0 ? std::string() : Yellow(kJoinGuildText);
    case ChatThingType::Item: {
        // The cast gives null both for a record without an item and for an object that is not an
        // Item.
        const auto* item = dynamic_cast<const Item*>(static_cast<const ChatThing4Item&>(thing).pItem.get());
        if (!item) return {};
        return "[" + Item::GetItemQualityColorStr(item->GetQuality()).substr(0, 6) + "][" + item->GetName() + "][-]";
    }
    }
    return {};
}

void ChatMessageThings::BeautifyChatMessage4R(std::string& chatMsg, const ChatThingList* things) {
    if (!things) return;
    size_t from = 0;
    while (const std::optional<LinkMark> mark = NextLink(chatMsg, from)) {
        const size_t n = mark->number;
        std::string rich;
        // The range check comes before the list access, since the number comes from the text and
        // may be 0 or beyond the list. Item links keep the text they arrived with.
        if (n >= 1 && n <= things->size() && (*things)[n - 1] && (*things)[n - 1]->thingType != ChatThingType::Item)
            rich = GetRichText(*(*things)[n - 1]);
        if (rich.empty()) {
            from = mark->close + kLinkClose.size();
            continue;
        }
        const size_t textStart = mark->end + 1;
        chatMsg.replace(textStart, mark->close - textStart, rich);
        // The replacement shifts everything behind it, so the next start is worked out from the
        // new length. With a text start of 7 and a rich text of 23 characters it is 7 + 23 + 6 =
        // 36, just behind the closing mark-up.
        from = textStart + rich.size() + kLinkClose.size();
    }
}

std::unique_ptr<NetBuffer> ChatMessageThings::ArrangeChatMessage4S(std::string& chatMsg, const std::vector<NetBuffer>& chatArgList) {
    std::unique_ptr<NetBuffer> result;
    int32_t k = 0;
    size_t from = 0;
    while (const std::optional<LinkMark> mark = NextLink(chatMsg, from)) {
        const size_t digits = mark->digits, end = mark->end, close = mark->close, n = mark->number;
        // Created at the first link, even one that names no record, so the result can be an empty
        // buffer rather than null.
        if (!result) result = std::make_unique<NetBuffer>(256);
        if (n >= 1 && n <= chatArgList.size()) {
            const NetBuffer& record = chatArgList[n - 1];
            // Records are appended in link order, not list order, and one named by two links is
            // appended twice. Links 3 and 1 send the third record, then the first, and become 1
            // and 2.
            result->Append(record.Data(), 0, record.GetWritePosition());
            ++k;
            if (n != static_cast<size_t>(k)) {
                const std::string number = std::to_string(k);
                chatMsg.replace(digits, end - digits, number);
                const size_t shift = number.size();
                // The old close offset is corrected by the change in digit count. Renumbering
                // "[url=12]ab[/url]" to 1 gives 10 - 2 + 1 + 6 = 15, the end of the shortened
                // link.
                from = close - (end - digits) + shift + kLinkClose.size();
                continue;
            }
        }
        from = close + kLinkClose.size();
    }
    return result;
}
