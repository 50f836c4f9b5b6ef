// The hero's create block and the steps of entering the world after it.
#include "features/guild/records/Gang.h"
#include "world/Hero.h"

#include <string>

#include "app/MPEventManager.h"
#include "buffer/NetBuffer.h"
#include "net/GameSession.h"
#include "world/HeroHooks.h"

namespace {

// An item or quest list whose records only their own subsystem reads: an empty list is
// read, any record fails the block with the list's name.
void ReadEmptyList(NetBuffer& packet, const std::string& list, const char* reader) {
    uint16_t records = packet.Read<uint16_t>();
    if (records == 0) return;
    // The length of a record is not known here, so skipping it is impossible and the next fields
    // would be read from the middle of it. Throwing stops the block at the list that caused it.
    throw HeroBlockError("the hero's " + list + " holds " + std::to_string(records) +
                         " record(s), which only the " + reader + " can read");
}

void ReadEmptyItemList(NetBuffer& packet, const std::string& list) {
    ReadEmptyList(packet, list + " item list", "item containers");
}

// A u8 count of (u32, u32) pairs, read one pair at a time.
void ReadPairs(NetBuffer& packet, HeroWelfareBlock::Pairs& out) {
    // The pairs are appended to `out`, which is not cleared; a count of 0 leaves it as it was.
    uint8_t count = packet.Read<uint8_t>();
    for (uint8_t i = 0; i < count; ++i) {
        uint32_t first = packet.Read<uint32_t>();
        uint32_t second = packet.Read<uint32_t>();
        out.emplace_back(first, second);
    }
}

constexpr uint32_t kMonthsPerYear = 12;
constexpr uint32_t kBenefitTaken = 1;

} // namespace

// The readers share one buffer and carry no markers, so their order is the layout of the block.
// Each must consume exactly its own part, and one that throws leaves the later parts unread.
void Hero::ReadFromCreatePacket(NetBuffer& packet) {
    Player::ReadFromCreatePacket(packet);
    ReadItemStorage(packet);
    ReadQuestStorage(packet);
    ReadWelfareData(packet);
    ReadUnlockFunctions(packet);
    ReadFromCreateSpellBuffInfosPacket(packet);
    ReadFromCreateSpellCooldownInfosPacket(packet);
}

// With a storage object and a loader set, the whole item part is handed over and the upgrade event
// is not posted here. Otherwise the part is walked through below, just to bring the buffer to the
// quest part, and that works only while the lists are empty.
void Hero::ReadItemStorage(NetBuffer& packet) {
    const auto& load = HeroHooks::Get().LoadItemStorage;
    if (m_ItemStorage && load) {
        load(*m_ItemStorage, packet);
        return;
    }
    packet.Read<uint32_t>();  // bag capacity
    packet.Read<uint32_t>();  // bank capacity
    ReadEmptyItemList(packet, "equipment");
    ReadEmptyItemList(packet, "bag");
    ReadEmptyItemList(packet, "bank");
    uint8_t extensionBags = packet.Read<uint8_t>();
    for (uint8_t i = 0; i < extensionBags; ++i) {
        packet.Read<uint32_t>();  // its capacity
        // Bags are numbered from 1 in the error text, so index 0 is reported as "extension bag 1
        // item list".
        ReadEmptyItemList(packet, "extension bag " + std::to_string(i + 1));
    }
    MPEventManager::Post(MPETypes::ITEMSTORAGE_UPGRADE);
}

// Follows the same two paths as ReadItemStorage: the loader takes the whole part, or the fields
// are read here to reach the welfare data.
void Hero::ReadQuestStorage(NetBuffer& packet) {
    const auto& load = HeroHooks::Get().LoadQuestStorage;
    if (m_QuestStorage && load) {
        load(*m_QuestStorage, packet);
        return;
    }
    ReadEmptyList(packet, "quest list", "quest storage");
    uint16_t watched = packet.Read<uint16_t>();
    // The watched entries are dropped, but they must be read because the added quest id stands
    // behind them.
    for (uint16_t i = 0; i < watched; ++i) {
        packet.Read<uint32_t>();  // quest type id
        packet.Read<int8_t>();    // status
    }
    uint32_t added = packet.Read<uint32_t>();
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::QUEST_ADD, 0, {added});
}

// Fills a block for the welfare hook and at the same time keeps the online time and the online
// rewards in the hero, so both work without the hook.
void Hero::ReadWelfareData(NetBuffer& packet) {
    HeroWelfareBlock block;
    block.signInMonth = packet.Read<uint32_t>();
    // A month above 12 is taken as none: 13 becomes 0, while 12 stays.
    if (block.signInMonth > kMonthsPerYear) block.signInMonth = 0;
    block.totalSignInDays = packet.Read<uint32_t>();
    ReadPairs(packet, block.signIns);
    packet.Read<uint8_t>();  // not kept
    block.onlineTime = packet.Read<uint32_t>();
    m_OnlineTime = block.onlineTime;
    // Entries from an earlier create block must go, or rewards missing from this one would remain
    // listed.
    m_benefits.clear();
    uint8_t rewards = packet.Read<uint8_t>();
    for (uint8_t i = 0; i < rewards; ++i) {
        uint32_t id = packet.Read<uint32_t>();
        uint32_t state = packet.Read<uint32_t>();
        block.onlineRewards.emplace_back(id, state);
        // Only state 1 marks the reward as taken, while the block keeps the raw state. If an id
        // comes twice, the later entry wins in this map but both stay in the block's list.
        m_benefits[id] = benefitinfo{id, false, state == kBenefitTaken};
    }
    packet.Read<uint8_t>();  // not kept
    ReadPairs(packet, block.levelRewards);
    // Runs last, when all fields of the block are filled.
    RunHook(HeroHooks::Get().ParseWelfareData, block);
}

// Replaces the whole set, then passes it on once complete, so the hook does not see a half-read
// list.
void Hero::ReadUnlockFunctions(NetBuffer& packet) {
    mUnlockFunctions.clear();
    uint16_t count = packet.Read<uint16_t>();
    for (uint16_t i = 0; i < count; ++i) mUnlockFunctions.insert(packet.Read<uint32_t>());
    RunHook(HeroHooks::Get().LoadAllUnlockFunctions, mUnlockFunctions);
}

// --- entering the world ---

void Hero::OnLoadPacketFinished() {
    HeroHooks& hooks = HeroHooks::Get();
    GameSession* session = GameSession::Instance();
    // The total mail count and the sit state cleanup belong to the first entry only. The steps
    // after this run on every call, and the requests among them need a session.
    if (mController && AskHook<bool>(hooks.IsFirstEnterPlayer, false, *mController)) {
        if (session) session->SendReqMailCountAll();
        RunHook(hooks.FristEnterSitstateClean, *mController);
    }
    if (session) session->SendGetGuildSkillInfo(nullptr);
    if (Social* lists = social()) RunHook(hooks.RefreshAllList, *lists);
    MPEventManager::Post(MPETypes::HERO_LOAD_PACKET_FINISHED);
    // The loading form goes last, after the requests are sent and the finished event is posted.
    RunHook(hooks.HideLoadingForm);
}

void Hero::SendGetFirstEnterPack() {
    if (GameSession* session = GameSession::Instance()) {
        session->SendGetHeroAttributes();
        session->SendRPCGetAchievementInfo();
        session->SendOperatingGetList(-1);
        // The four guild requests need a guild id other than 0; a hero without a guild skips them.
        if (m_gang && m_gang->m_selfGangId() != 0) {
            uint32_t gangId = m_gang->m_selfGangId();
            session->SendGetGangApplyMember(gangId);
            session->SendGETApplyBanklimit();
            session->SendGetSelfGangInfo(gangId);
            session->SendGetGangMember(gangId);
        }
    }
    // Needs no session, so the friend applications are refreshed even when none of the requests
    // above could be sent.
    if (Social* lists = social()) RunHook(HeroHooks::Get().RefreshFriendApplyList, *lists);
}
