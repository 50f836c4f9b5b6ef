// Links embedded in chat input: each writes one argument record (at most 256 bytes) to the
// message's list, counts it, and returns the mark-up that refers to it by its number.
#include <cctype>
#include <limits>

#include "buffer/NetBuffer.h"
#include "data/DataManager.h"
#include "data/LookupText.h"
#include "data/ports/GameStatePort.h"
#include "data/ports/ItemPort.h"
#include "data/ports/PromptPort.h"
#include "data/rows/MapRows.h"

using lookuptext::Client;

namespace {

// Size passed to the NetBuffer constructor for a record; what AddRecord writes, one kind byte and
// one value, has to fit in it.
constexpr int kArgRecordSize = 256;

enum LinkKind : uint8_t { kPosition = 0, kItem = 1, kJoinTeam = 16, kFaceExpression = 17 };

// Appends one record and returns the new link number.
template <class Value>
int32_t AddRecord(std::vector<NetBuffer>& list, int32_t& sn, LinkKind kind, Value value) {
    // The kind goes in before the value, so a reader can tell from the first byte how to take the
    // rest. The type of `value` is deduced from the argument, so changing a caller's argument type
    // changes what is written.
    NetBuffer record(kArgRecordSize);
    record.Write(static_cast<uint8_t>(kind));
    record.Write(value);
    list.push_back(std::move(record));
    // Counts up before returning: with `sn` at 0 the first link is number 1.
    return ++sn;
}

// The decimal digits of `text` from `pos` on (0 when there are none); saturates.
uint32_t DigitsAt(const std::string& text, size_t pos) {
    uint64_t value = 0;
    // The cast matters: std::isdigit is undefined for a negative char. A `pos` past the end skips
    // the loop and gives 0.
    for (size_t i = pos; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + static_cast<uint64_t>(text[i] - '0');
        // Checked after every digit, so `value` is at most 4294967295 before the next
        // multiplication and the 64-bit sum cannot overflow.
        if (value > std::numeric_limits<uint32_t>::max()) return std::numeric_limits<uint32_t>::max();
    }
    return static_cast<uint32_t>(value);
}

} // namespace

std::string DataNumbers::GetItemString(const LookupItem* pItem, std::vector<NetBuffer>& chatArgList, int32_t& chatArgSN) {
    if (!pItem) return "";
    // Packs the slot type above the low 24 bits, which hold the slot: type 2, slot 5 gives
    // 33554437. The slot must stay below 16777216 or it runs into the type.
    uint32_t where = pItem->GetItemSlot() + pItem->GetItemSlotType() * 16777216u;
    int32_t n = AddRecord(chatArgList, chatArgSN, kItem, where);
    std::string name = DataManager::GetItemQualityStringColor("[" + pItem->ItemName() + "]", pItem->GetQuality());
    return lookuptext::Fill("[url={0}]{1}[/url]", {n, name});
}

std::string DataNumbers::GetPositionString(std::vector<NetBuffer>& chatArgList, int32_t& chatArgSN) {
    const auto& currentMap = GameStatePort::Get().CurrentMapInfo;
    const MapInfo* map = currentMap ? currentMap() : nullptr;
    // Refused before AddRecord runs, so the list and the counter stay as they were.
    if (!map || map->type != 1) {
        const auto& prompt = PromptPort::Get().PopPromptBubblingBox;
        if (prompt) prompt(Client(1054), false);
        return "";
    }
    int32_t n = AddRecord(chatArgList, chatArgSN, kPosition, int32_t{0});
    return lookuptext::Fill("[url={0}][fad273]<{1}>[-][/url]", {n, Client(1051)});
}

std::string DataNumbers::GetFaceExpressionString(const std::string& spriteName, std::vector<NetBuffer>& chatArgList,
                                                 int32_t& chatArgSN) {
    // A name under 5 characters has its number at index 3 ("abc7" gives 7), a longer one at index
    // 17; a name that ends before that index gives 0.
    uint32_t face = DigitsAt(spriteName, spriteName.size() < 5 ? 3 : 17);
    int32_t n = AddRecord(chatArgList, chatArgSN, kFaceExpression, face);
    // The shown text drops the name's first character. The empty case is kept apart because
    // substr(1) throws on an empty string.
    return lookuptext::Fill("[url={0}]{1}[/url]", {n, spriteName.empty() ? "" : spriteName.substr(1)});
}

std::string DataNumbers::GetJoinTeamString(uint32_t teamID, std::vector<NetBuffer>& chatArgList, int32_t& chatArgSN) {
    int32_t n = AddRecord(chatArgList, chatArgSN, kJoinTeam, teamID);
    return lookuptext::Fill("[url={0}][u]{1}[-][/url]", {n, Client(6036)});
}
