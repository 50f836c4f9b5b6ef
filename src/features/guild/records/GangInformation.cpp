/*
 * Fills a guild record from message data and keeps it copyable. An entry is read in a fixed order,
 * guild record, master, member count, applying flag, and the first part may be decoded beforehand
 * by a caller that needs the id. The applicant and access lists are read into local vectors and
 * then replace the old ones whole, so an empty reply empties the list.
 */
#include "features/guild/records/GangInformation.h"

#include <algorithm>

#include "buffer/NetBuffer.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "features/guild/records/GuildSupport.h"
#include "platform/ui/Widget.h"

namespace {
constexpr uint32_t kNoTextText = 827;

// The substitute is chosen on reading, so the stored notice or slogan stays empty.
std::string OrNoText(const std::string& text) { return text.empty() ? DataManager::GetText4UI(kNoTextText) : text; }

// Oldest first: the full 64-bit times compared.
template <class Applicant> void SortByApplyTime(std::vector<Applicant>& list) {
    // The sort is stable: applicants with equal times keep their order in the message.
    std::stable_sort(list.begin(), list.end(), [](const Applicant& a, const Applicant& b) { return a.applyTime < b.applyTime; });
}
} // namespace

// The mask drops the upper half of the value: 65586, which is 65536 + 50, gives a capacity of 50.
uint16_t GangInformation::memberCount::maxMemberCount() const {
    return static_cast<uint16_t>(DataRules::GetGlobalValueValue(global_value_Id::GuildCapacities) & 0xFFFFu);
}

GangInformation::GangInformation() { PointBack(); }

// The base part is copied here because the assignment copies only the fields of this class.
GangInformation::GangInformation(const GangInformation& other) : CodeShare::UIItemData(other) {
    *this = other;
}

// Fields are copied by hand, so a new field must be added here too. Copying m_factionMember brings
// along the other object's back pointer, which PointBack then corrects. As the class declares its
// copy operations, it has no implicit move, and assigning a temporary also runs through here.
GangInformation& GangInformation::operator=(const GangInformation& other) {
    if (this == &other) return *this;
    m_info = other.m_info;
    masterInfo = other.masterInfo;
    m_applyMemberList = other.m_applyMemberList;
    m_applyWarehouseMemberList = other.m_applyWarehouseMemberList;
    m_allWarehouseMemberList = other.m_allWarehouseMemberList;
    m_factionMember = other.m_factionMember;
    isMaintained = other.isMaintained;
    isApplying = other.isApplying;
    rankLevel = other.rankLevel;
    mId = other.mId;
    mCash = other.mCash;
    mMemberNum = other.mMemberNum;
    mDestroyCount = other.mDestroyCount;
    mPlunderCount = other.mPlunderCount;
    mStealCash = other.mStealCash;
    mSWarExpireTs = other.mSWarExpireTs;
    PointBack();
    return *this;
}

std::string GangInformation::gangNotice() const { return OrNoText(m_info.notice); }

std::string GangInformation::slogan() const { return OrNoText(m_info.slogan); }

void GangInformation::SetFactionFlag(plaf::Sprite* mainFlag, plaf::Sprite* subFlag) {
    if (mainFlag) mainFlag->MakePixelPerfect();
    if (subFlag) subFlag->MakePixelPerfect();
}

void GangInformation::LoadFromPack(NetBuffer& packet, bool isSimpleView) {
    GuildInformation info;
    info.LoadFromBuffer(packet);
    LoadFromPack(info, packet, isSimpleView);
}

// The packet must stand just after the guild record. Applicants, warehouse access and isMaintained
// are not touched, so a refresh of the own guild keeps them.
void GangInformation::LoadFromPack(const GuildInformation& info, NetBuffer& packet, bool isSimpleView) {
    m_info = info;
    // The flag must match the form sent: the full form has the guild record after the short one,
    // and a wrong choice would shift the reads that follow.
    if (isSimpleView) masterInfo.LoadInfoSimpleView(packet);
    else masterInfo.LoadInfo(packet);
    m_factionMember.mainMember = packet.Read<uint16_t>();
    isApplying = packet.Read<bool>();
}

void GangInformation::LoadApplyMemberList(NetBuffer& packet) {
    std::vector<ApplyMemberNewData> read;
    while (packet.ReadableSize() > 0) {
        ApplyMemberNewData entry;
        entry.LoadInfoSimpleView(packet);
        entry.applyTime = packet.Read<uint64_t>();
        read.push_back(std::move(entry));
    }
    SortByApplyTime(read);
    m_applyMemberList = std::move(read);
}

void GangInformation::LoadApplyWarehouseMemberList(NetBuffer& packet) {
    std::vector<ApplyMemberData> read;
    while (packet.ReadableSize() > 0) {
        ApplyMemberData entry;
        entry.LoadFromPack(packet);
        read.push_back(std::move(entry));
    }
    SortByApplyTime(read);
    m_applyWarehouseMemberList = std::move(read);
    guildsupport::Post(MPETypes::EVENT_REFASH_WAREHOUSE_INIT);
}

void GangInformation::LoadAllWarehouseMemberList(NetBuffer& packet) {
    std::vector<uint32_t> read;
    // This list carries its own count, unlike the two above that run to the end of the packet; a
    // count of 0 gives an empty list.
    for (uint16_t n = packet.Read<uint16_t>(); n > 0; --n) read.push_back(packet.Read<uint32_t>());
    m_allWarehouseMemberList = std::move(read);
    guildsupport::Post(MPETypes::EVENT_REFASH_WAREHOUSE_INIT);
}
