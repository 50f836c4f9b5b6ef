#include "features/guild/Team.h"

#include <algorithm>

#include "buffer/NetBuffer.h"
#include "world/Hero.h"
#include "world/HeroAutoWayHooks.h"
#include "world/HeroEvents.h"

using heroevents::Raise;

void wupa_TeamMemberData::LoadDataForTeamList(NetBuffer& pck, ObjGUID leaderGuid, uint16_t count) {
    objGUID = pck.Read<ObjGUID>();
    name = pck.Read<std::string>();
    career = pck.Read<uint8_t>();
    level = pck.Read<uint32_t>();
    hpPerc = pck.Read<double>();
    instGUID = InstGUID(pck.Read<uint64_t>());
    mpPerc = pck.Read<double>();
    LoadEffectItemsFromPck(pck);
    guidId = pck.Read<uint32_t>();
    gender = pck.Read<uint8_t>();
    isOnline = pck.Read<bool>();
    lastPos = pck.Read<plaf::Vector3>();
    pck.Read<float>();
    transferNum = pck.Read<uint32_t>();
    isLeader = objGUID == leaderGuid;
    memberCount = count;
}

void wupa_TeamMemberData::LoadEffectItemsFromPck(NetBuffer& pck) {
    std::string items = pck.Read<std::string>();
    // The appearance items themselves are read by the item subsystem once it lands.
    if (!items.empty()) allEffectItems = std::move(items);
}

bool Team::IsTeamLeader() const { return IsTeamLeader(Hero::Instance().Guid()); }

std::shared_ptr<wupa_TeamMemberData> Team::FindMember(ObjGUID guid) const {
    const auto it = m_newMembers.find(guid);
    return it == m_newMembers.end() ? nullptr : it->second;
}

int32_t Team::GetMenberIndexByGuid(ObjGUID guid) const {
    const ObjGUID heroGuid = Hero::Instance().Guid();
    auto score = [this](ObjGUID member, bool online) { return (member == m_leaderGuid ? 100 : 0) + (online ? 10 : 0); };
    std::vector<std::pair<ObjGUID, int>> ranks;
    for (const auto& [memberGuid, member] : m_newMembers)
        ranks.emplace_back(memberGuid, score(memberGuid, member && member->isOnline));
    if (!m_newMembers.count(heroGuid)) ranks.emplace_back(heroGuid, score(heroGuid, true));
    std::stable_sort(ranks.begin(), ranks.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (size_t i = 0; i < ranks.size(); ++i)
        if (ranks[i].first == guid) return static_cast<int32_t>(i);
    return 0;
}

bool Team::IsTeamMemberInInstance(ObjGUID guid) const {
    const auto member = FindMember(guid);
    return member && Hero::Instance().IsHeroInSpecialInstance(static_cast<uint32_t>(member->instGUID.value >> 48));
}

void Team::UpdateTeamByPacket(NetBuffer& pck) {
    // Read whole before anything changes: a cut record throws and the team stays as it was.
    const auto teamID = pck.Read<uint32_t>();
    const auto leaderGuid = pck.Read<ObjGUID>();
    const auto count = pck.Read<uint16_t>();
    std::map<ObjGUID, std::shared_ptr<wupa_TeamMemberData>> members;
    for (uint16_t i = 0; i < count; ++i) {
        auto member = std::make_shared<wupa_TeamMemberData>();
        member->LoadDataForTeamList(pck, leaderGuid, count);
        members[member->objGUID] = member;
    }
    m_teamID = teamID;
    m_leaderGuid = leaderGuid;
    m_memberCount = count;
    m_newMembers = std::move(members);
    UpdateSortHpMembers();
    Raise(MPETypes::TEAM_UPDATE);
}

void Team::UpdateTeamMemberByNetPack(NetBuffer& pck) {
    const ObjGUID guid = pck.Read<ObjGUID>();
    if (const auto listed = FindMember(guid)) {
        wupa_TeamMemberData update = *listed;  // a cut message changes nothing
        update.level = pck.Read<uint32_t>();
        update.hpPerc = pck.Read<double>();
        update.instGUID = InstGUID(pck.Read<uint64_t>());
        update.mpPerc = pck.Read<double>();
        update.lastPos = pck.Read<plaf::Vector3>();
        pck.Read<float>();
        update.LoadEffectItemsFromPck(pck);
        update.m_MemberDir = pck.Read<plaf::Vector3>();
        *listed = update;
        Raise(MPETypes::TEAM_UPDATE);
        Hero& hero = Hero::Instance();
        if (hero.IsFollowTeamMember() && m_FollowMemberGuid == guid) {
            if (listed->isOnline) FollowTeamMember(guid);
            else if (HeroController* controller = hero.Controller())
                RunHook(HeroAutoWayHooks::Get().EndFollowTeamMember, *controller);
        }
    }
    UpdateSortHpMembers();
}

void Team::ChangeTeamLeader(ObjGUID guid) {
    const auto old = FindMember(m_leaderGuid);
    if (!old) return;
    old->isLeader = false;
    m_leaderGuid = guid;
    if (const auto leader = FindMember(guid)) leader->isLeader = true;
}

void Team::FollowTeamMember(ObjGUID guid) {
    m_FollowMemberGuid = guid;
    Hero::Instance().IsFollowTeamMember(true);
}

void Team::UpdateSortHpMembers() {
    m_SortHpMembers.clear();
    for (const auto& [guid, member] : m_newMembers) m_SortHpMembers.push_back(member);
    std::stable_sort(m_SortHpMembers.begin(), m_SortHpMembers.end(), [](const auto& a, const auto& b) {
        return static_cast<int32_t>(a->hpPerc * 100) < static_cast<int32_t>(b->hpPerc * 100);
    });
}
