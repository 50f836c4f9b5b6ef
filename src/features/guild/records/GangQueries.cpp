// The queries of the guild model over its members, its services and the post tables.
#include <algorithm>

#include "app/AppTime.h"
#include "app/CTimeZoneMgr.h"
#include "data/ports/GangPort.h"
#include "features/guild/records/Gang.h"
#include "features/guild/records/GangConfig.h"
#include "features/guild/records/GuildSupport.h"

namespace {

DateTime GreatestDateTime() { return DateTime::FromTicks(DateTime(9999, 12, 31).Ticks() + DateTime::kTicksPerDay - 1); }

uint64_t FightingAndRich(const FactionMemberInfo& member) {
    // The fight value plus the whole part of the treasure.
    const double treasure = member.m_treasure > 0 ? member.m_treasure : 0;
    return member.m_fightValue + static_cast<uint64_t>(treasure);
}

} // namespace

// Copies the records in the container's own iteration order. A caller that needs a ranking sorts
// the copy itself, as GetSuperMemberFightingAndRichValue does, and leaves the model untouched.
std::vector<FactionMemberInfo> Gang::membersSortedList() const {
    std::vector<FactionMemberInfo> list;
    list.reserve(m_factionMembers.size());
    for (const auto& [playerId, member] : m_factionMembers) list.push_back(member);
    return list;
}

// Adds the configured waiting seconds to the local player's join time. Without a guild, or while
// the player's UID is not among the members, the answer is the last tick of the year 9999, a
// moment that does not arrive in practice.
DateTime Gang::GetCanBeMainMemberTime() const {
    if (m_selfGangId() == 0) return GreatestDateTime();
    auto it = m_factionMembers.find(guildsupport::LocalPlayerUid());
    if (it == m_factionMembers.end()) return GreatestDateTime();
    return CTimeZoneMgr::GetDateTimeByStamp(static_cast<uint64_t>(it->second.m_guildMemberInfo.joinTime)) +
           TimeSpanFromSeconds(GangConfig::instance().m_GuildBecomeRegularTime);
}

bool Gang::CanFreight() const { return m_lastFreightTime <= CTimeZoneMgr::todayStart(); }

DateTime Gang::GetNextCanJoinTime() const {
    // Only quit cause 1 brings a waiting time. Any other cause yields the moment of stamp 0, which
    // lies in the past, so no wait remains.
    if (m_lasetQuitGangCause == 1) return m_lastQuitGangTime + TimeSpanFromSeconds(GangConfig::instance().m_GuildQuitRejoin);
    return CTimeZoneMgr::GetDateTimeByStamp(0);
}

uint32_t Gang::GetForgeFloorCount(uint32_t forgeId) const {
    auto it = m_floorCount.find(forgeId);
    return it == m_floorCount.end() ? 0 : it->second;
}

// Collects each shop type once, in the order of first appearance: goods of types 2, 1, 2 give the
// list 2, 1. The linear search keeps that order without a second container.
std::vector<uint32_t> Gang::GetStoreShopTypeList() const {
    std::vector<uint32_t> types;
    for (const auto& [store, goods] : m_gangStoreDic)
        for (const GangStoreItem& good : goods)
            if (std::find(types.begin(), types.end(), good.m_ShopType) == types.end()) types.push_back(good.m_ShopType);
    return types;
}

uint32_t Gang::GetOnlineMemberInGang() const {
    return static_cast<uint32_t>(std::count_if(m_factionMembers.begin(), m_factionMembers.end(),
                                               [](const auto& entry) { return entry.second.m_bIsOnline; }));
}

bool Gang::IsApplying(uint32_t guildId) const {
    return std::find(m_selfApplyList.begin(), m_selfApplyList.end(), guildId) != m_selfApplyList.end();
}

uint64_t Gang::GetSuperMemberFightingAndRichValue() const {
    std::vector<FactionMemberInfo> members = membersSortedList();
    std::stable_sort(members.begin(), members.end(), [](const FactionMemberInfo& a, const FactionMemberInfo& b) {
        return FightingAndRich(a) > FightingAndRich(b);
    });
    // Caps the number of summed members at the guild's size, so the loop stays inside the vector:
    // with a setting of 10 and 4 members, all 4 count. An empty guild gives 0.
    const size_t best = std::min<size_t>(GangConfig::instance().m_GuildExcellentPlayer, members.size());
    uint64_t sum = 0;
    for (size_t i = 0; i < best; ++i) sum += FightingAndRich(members[i]);
    return sum;
}

uint32_t Gang::GetLeftDonateCount() const { return GangConfig::instance().m_GuildDonationCD.first - m_donateCount; }

uint32_t Gang::GetLeftExchangeCount() const { return GangConfig::instance().m_GuildGiftbagCD.first - m_exchangeCount; }

std::vector<std::shared_ptr<GangInformation>> Gang::GetGangRelatedData() const {
    std::vector<std::shared_ptr<GangInformation>> related;
    const auto& relations = m_selfGangInfo.m_info.socialRelations;
    // Walks the known guilds and keeps those whose id is among the own guild's relations, so a
    // related guild that is not in m_GangDic is left out. The entries are shared with the model,
    // not copied.
    for (const auto& [key, entry] : m_GangDic)
        if (entry && relations.count(entry->m_GangId())) related.push_back(entry);
    return related;
}

uint32_t Gang::GetAuthority(uint32_t title) {
    switch (title) {
    case TT_SUBDEPARTMASTER: return TA_SUBDEPARTMASTER;
    case TT_DEPARTMASTER: return TA_DEPARTMASTER;
    case TT_ELDER: return TA_ELDER;
    case TT_SUBMASTER: return TA_SUBMASTER;
    case TT_MASTER: return TA_MASTER;
    default: return TA_MEMBER;
    }
}

// The main-member title is answered before the masks are applied. Department posts are matched by
// rank and department separately, giving one holder in each of the four departments, while the
// elder and master posts compare the whole title. Everything else gets the largest signed 32-bit
// value, in effect no limit.
uint32_t Gang::GetTitleMaxNum(uint32_t title, uint32_t /*level*/) {
    if (title == TT_MAINMEM) return 20;
    const uint32_t rank = title & TT_MAIN_MASK, department = title & TT_DEP_MASK;
    const bool oneDepartment = department == TT_DEP_DRAGONAZUR || department == TT_DEP_OISEAUVERMILLON ||
                               department == TT_DEP_WHITETIGER || department == TT_DEP_TORTOISE;
    if ((rank == TT_SUBDEPARTMASTER || rank == TT_DEPARTMASTER) && oneDepartment) return 1;
    if (title == TT_ELDER) return 3;
    if (title == TT_SUBMASTER || title == TT_MASTER) return 1;
    return 2147483647u;
}

bool Gang::IsProtectedDemise() const {
    if (mDemiseRecords.empty()) return false;
    // Looks only at the last record, so protection depends on new hand-overs being appended at the
    // end. The final second still counts as protected.
    return static_cast<int64_t>(mDemiseRecords.back().mProtectTime) >= AppTime::RealServerTime();
}

uint32_t Gang::GetMaxLevel() const {
    uint32_t level = 0;
    for (const auto& [playerId, member] : m_factionMembers) level = std::max(level, member.m_level);
    return level;
}

void Gang::GetMemberByPost(int8_t /*post*/, std::vector<FactionMemberInfo>& list) const { list.clear(); }

// A lot counts only while its expiry lies ahead: one with mExpireTs 1000 is found at 999 but no
// longer at 1000. Entries of other types fail the cast and are skipped.
bool Gang::HasInAuction(uint32_t lowGuid) const {
    const int64_t now = AppTime::RealServerTime();
    return std::any_of(mGangAuction.begin(), mGangAuction.end(), [&](const CodeShare::UIItemDataPtr& entry) {
        auto lot = std::dynamic_pointer_cast<GangAuction>(entry);
        return lot && lot->mItemGuid == lowGuid && now < static_cast<int64_t>(lot->mExpireTs);
    });
}

int32_t Gang::SortByTime(const GangAuction& a, const GangAuction& b) {
    return a.mExpireTs < b.mExpireTs ? -1 : (a.mExpireTs > b.mExpireTs ? 1 : 0);
}

// Orders the lots by expiry, earliest first. Both steps are stable, so lots that expire in the
// same second keep their relative order.
void Gang::SortAuctionItem() {
    // Entries that are not lots keep their place at the end, in their order.
    std::stable_partition(mGangAuction.begin(), mGangAuction.end(), [](const CodeShare::UIItemDataPtr& entry) {
        return std::dynamic_pointer_cast<GangAuction>(entry) != nullptr;
    });
    auto lotsEnd = std::find_if(mGangAuction.begin(), mGangAuction.end(), [](const CodeShare::UIItemDataPtr& entry) {
        return std::dynamic_pointer_cast<GangAuction>(entry) == nullptr;
    });
    // The static casts are valid only because the partition above left nothing but lots before
    // lotsEnd. Sorting the whole list would cast entries of other types, and null ones, as lots.
    std::stable_sort(mGangAuction.begin(), lotsEnd, [](const CodeShare::UIItemDataPtr& a, const CodeShare::UIItemDataPtr& b) {
        return SortByTime(static_cast<const GangAuction&>(*a), static_cast<const GangAuction&>(*b)) < 0;
    });
}

// Replaces a held lot with the same item guid in place, or appends the lot when there is none, so
// repeated updates do not pile up duplicates. The list is not re-sorted here; SortAuctionItem does
// that separately.
void Gang::UpdateGangAuction(const std::shared_ptr<GangAuction>& lot) {
    if (!lot) return;
    for (CodeShare::UIItemDataPtr& entry : mGangAuction) {
        auto held = std::dynamic_pointer_cast<GangAuction>(entry);
        if (held && held->mItemGuid == lot->mItemGuid) {
            entry = lot;
            return;
        }
    }
    mGangAuction.push_back(lot);
}

void Gang::RemoveGangAuction(uint32_t lowGuid) {
    auto it = std::find_if(mGangAuction.begin(), mGangAuction.end(), [lowGuid](const CodeShare::UIItemDataPtr& entry) {
        auto lot = std::dynamic_pointer_cast<GangAuction>(entry);
        return lot && lot->mItemGuid == lowGuid;
    });
    if (it != mGangAuction.end()) mGangAuction.erase(it);
}
