#include "features/guild/records/GangInformation.h"

#include <algorithm>

#include "buffer/NetBuffer.h"

void GangInformation::LoadFromPack(NetBuffer& packet, bool isSimpleView) {
    GuildInformation info;
    info.LoadFromBuffer(packet);
    LoadFromPack(info, packet, isSimpleView);
}

void GangInformation::LoadFromPack(const GuildInformation& info, NetBuffer& packet, bool isSimpleView) {
    m_info = info;
    if (isSimpleView) masterInfo.LoadInfoSimpleView(packet);
    else masterInfo.LoadInfo(packet);
    mainMember = packet.Read<uint16_t>();
    isApplying = packet.Read<bool>();
}

void GangInformation::LoadApplyMemberList(NetBuffer& packet) {
    m_applyMemberList.clear();
    while (packet.ReadableSize() > 0) {
        ApplyMemberNewData entry;
        entry.member.LoadInfoSimpleView(packet);
        entry.applyTime = packet.Read<uint64_t>();
        m_applyMemberList.push_back(std::move(entry));
    }
    std::stable_sort(m_applyMemberList.begin(), m_applyMemberList.end(),
                     [](const ApplyMemberNewData& a, const ApplyMemberNewData& b) { return a.applyTime < b.applyTime; });
}
