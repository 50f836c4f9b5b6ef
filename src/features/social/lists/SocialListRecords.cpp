/*
 * Reads ignore-list and private-chat rows from a packet: the shared character fields come first,
 * then the row's own, in wire order because each read moves the same buffer on.
 */
#include "features/social/lists/SocialListRecords.h"

#include "app/CTimeZoneMgr.h"
#include "buffer/NetBuffer.h"
#include "features/social/ChatMessageThings.h"

void IgnoreInfo::LoadInfo(NetBuffer& pck) {
    SocialCharacterInfo::LoadInfo(pck);
    info.createTime = pck.Read<int64_t>();
}

void ChatListInfo::LoadInfo(NetBuffer& pck) {
    SocialCharacterInfo::LoadInfo(pck);
    info.isSender = pck.Read<bool>();
    info.createTime = pck.Read<int64_t>();
    info.chatText = pck.Read<std::string>();
    info.chatArgs = Bytes(pck.ReadBytes().value_or(std::vector<uint8_t>{}));
    time = CTimeZoneMgr::GetDateTimeByStamp(static_cast<uint32_t>(info.createTime));
    UnpackArgList();
}

// Old links are cleared before the empty test, so a record loaded again with no chatArgs ends up
// with none.
void ChatListInfo::UnpackArgList() {
    argList.clear();
    if (info.chatArgs.empty()) return;
    NetBuffer args(std::vector<uint8_t>(info.chatArgs.begin(), info.chatArgs.end()), 0,
                   static_cast<int>(info.chatArgs.size()));
    argList = ChatMessageThings::LoadChatMessageThings(args);
}
