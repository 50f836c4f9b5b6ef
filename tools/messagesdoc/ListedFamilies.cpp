// Every message type list of src/, then the records that no list names and no listed message
// holds.
#include <vector>

#include "FamilyWalk.h"
#include "combat/presentation/SpellPresentationMessages.h"
#include "combat/skillbook/SkillBookMessages.h"
#include "control/MovementMessages.h"
#include "control/hangup/HangupMessages.h"
#include "control/hero/SpellCastMessages.h"
#include "control/hero/TeleportMessages.h"
#include "features/activities/ActivityMessages.h"
#include "features/activities/hosting/HostingMessages.h"
#include "features/commerce/welfare/WelfareMessages.h"
#include "features/guild/siege/SiegeMessages.h"
#include "features/guild/team/TeamHandlerMessages.h"
#include "features/guild/team/TeamInfoRequests.h"
#include "features/items/ItemGainMessages.h"
#include "features/items/storage/ItemStorageMessages.h"
#include "features/pets/PetMessages.h"
#include "features/pets/attributes/AttributeMessages.h"
#include "features/pets/eidolons/EidolonMessages.h"
#include "features/pets/souls/SoulMessages.h"
#include "features/quests/QuestCueMessages.h"
#include "features/quests/QuestRequestMessages.h"
#include "features/quests/npc/NpcMessages.h"
#include "features/social/ContactPopupMessages.h"
#include "features/trade/exchange/DuelMessages.h"
#include "features/trade/playershop/PlayerShopMessages.h"
#include "features/trade/store/SellListReply.h"
#include "features/trade/store/StoreMessages.h"
#include "net/AuctionMessages.h"
#include "net/ChatMessages.h"
#include "net/CommerceMessages.h"
#include "net/ConnectionMessages.h"
#include "net/GrowthMessages.h"
#include "net/GuildMessages.h"
#include "net/GuildTradeMessages.h"
#include "net/ItemMessages.h"
#include "net/MailMessages.h"
#include "net/MainScreenMessages.h"
#include "net/MapEntryMessages.h"
#include "net/MapMessages.h"
#include "net/MoveSpeedMessages.h"
#include "net/RPCUtils.h"
#include "net/RequestMessages.h"
#include "net/ReviveMessages.h"
#include "net/TeamMessages.h"
#include "net/WorldEntryMessages.h"
#include "net/WorldObjectMessages.h"

namespace messagelayouts {

namespace {
// The RPC trailers (checked with the protocol's own messages, tests/net/NetMessageTest.cpp) and
// replies that their callers' tests read (SellListReply holds table rows, which the codec
// check's samples do not fill).
using UnlistedRecordTypes = netmsg::TypeList<RPCReqMetaInfo, RPCRespMetaInfo, PersonalShopResultReply,
                                             PersonalShopInfoReply, SellListReply>;

// Those records, listed here and not in a header of src/.
Family UnlistedRecords() {
    // The macro takes one argument, so the types need an alias: the commas of a bare TypeList<A,
    // B> would split it into several. Here Make builds a constant table of five ListedType entries
    // and hands it to WalkFamily with the count 5. A type without a kOpcode enters that table with
    // opcode -1 and its fields reachable through `record`.
    Family family = MESSAGE_LIST_(UnlistedRecordTypes);
    // ScanSources reads only below src/, so it cannot find the alias above and the header has to
    // be given by hand. The text must follow this file if it is moved or renamed, and since
    // sections are ordered by header it also decides where this one lands.
    family.header = "tools/messagesdoc/ListedFamilies.cpp";
    return family;
}
} // namespace

// A new list adds its line here, anywhere: the sections are ordered by their headers.
void AppendListedFamilies(std::vector<Family>& families) {
    // Families are only appended: whatever the vector already holds stays, and nothing here looks
    // for duplicates, so a list written twice gives two families.
    families.push_back(UnlistedRecords());
    // The argument is also turned into text, so this line becomes
    // FamilyOf<ConnectionMessageTypes>::Make("ConnectionMessageTypes"). Write the bare alias: a
    // namespace qualifier would become part of the family's name, while the source scan's
    // TypeListNames returns just the word after `using`.
    families.push_back(MESSAGE_LIST_(ConnectionMessageTypes));
    families.push_back(MESSAGE_LIST_(WorldEntryMessageTypes));
    families.push_back(MESSAGE_LIST_(RequestMessageTypes));
    families.push_back(MESSAGE_LIST_(WorldObjectMessageTypes));
    families.push_back(MESSAGE_LIST_(ChatMessageTypes));
    families.push_back(MESSAGE_LIST_(GuildTradeMessageTypes));
    families.push_back(MESSAGE_LIST_(CommerceMessageTypes));
    families.push_back(MESSAGE_LIST_(MoveSpeedMessageTypes));
    families.push_back(MESSAGE_LIST_(MapEntryMessageTypes));
    families.push_back(MESSAGE_LIST_(MapMessageTypes));
    families.push_back(MESSAGE_LIST_(MainScreenMessageTypes));
    families.push_back(MESSAGE_LIST_(ReviveMessageTypes));
    families.push_back(MESSAGE_LIST_(ItemMessageTypes));
    families.push_back(MESSAGE_LIST_(GrowthMessageTypes));
    families.push_back(MESSAGE_LIST_(MailMessageTypes));
    families.push_back(MESSAGE_LIST_(GuildMessageTypes));
    families.push_back(MESSAGE_LIST_(TeamMessageTypes));
    families.push_back(MESSAGE_LIST_(AuctionMessageTypes));
    families.push_back(MESSAGE_LIST_(SpellPresentationMessageTypes));
    families.push_back(MESSAGE_LIST_(ItemGainMessageTypes));
    families.push_back(MESSAGE_LIST_(QuestCueMessageTypes));
    families.push_back(MESSAGE_LIST_(SiegeMessageTypes));
    families.push_back(MESSAGE_LIST_(ActivityMessageTypes));
    families.push_back(MESSAGE_LIST_(WelfareMessageTypes));
    families.push_back(MESSAGE_LIST_(PlayerShopMessageTypes));
    families.push_back(MESSAGE_LIST_(DuelMessageTypes));
    families.push_back(MESSAGE_LIST_(StoreMessageTypes));
    // Each call walks one list by itself, so this list forms a family separate from
    // StoreMessageTypes, and a record held by fields of two lists is gathered once for each of
    // them.
    families.push_back(MESSAGE_LIST_(StoreReplyTypes));
    families.push_back(MESSAGE_LIST_(TeleportMessageTypes));
    families.push_back(MESSAGE_LIST_(QuestRequestMessageTypes));
    families.push_back(MESSAGE_LIST_(SoulMessageTypes));
    families.push_back(MESSAGE_LIST_(PetMessageTypes));
    families.push_back(MESSAGE_LIST_(EidolonMessageTypes));
    families.push_back(MESSAGE_LIST_(AttributeMessageTypes));
    families.push_back(MESSAGE_LIST_(HangupMessageTypes));
    families.push_back(MESSAGE_LIST_(MovementMessageTypes));
    // The header that declares an alias must be included above, or its line does not compile. The
    // reverse goes unnoticed by the compiler: a header included without a line here adds no
    // family.
    families.push_back(MESSAGE_LIST_(TeamInfoMessageTypes));
    families.push_back(MESSAGE_LIST_(HostingMessageTypes));
    families.push_back(MESSAGE_LIST_(ContactPopupMessageTypes));
    families.push_back(MESSAGE_LIST_(ItemStorageMessageTypes));
    families.push_back(MESSAGE_LIST_(SpellCastMessageTypes));
    families.push_back(MESSAGE_LIST_(TeamHandlerMessageTypes));
    families.push_back(MESSAGE_LIST_(SkillBookMessageTypes));
    // A list must name at least one type, because Make sizes its table from the types and C++
    // allows no array without elements.
    families.push_back(MESSAGE_LIST_(NpcMessageTypes));
}

} // namespace messagelayouts
