// The ignore-list and private-chat records of the social lists: the social character record,
// then the list's own row.
#pragma once

#include "app/DateTime.h"
#include "data/rows/SocialMailRows.h"
#include "features/social/records/SocialCharacterInfo.h"
#include "ui/ports/ChatPort.h"

class IgnoreInfo : public SocialCharacterInfo {
public:
    social_ignore info;

    // The base record, then i64 createTime.
    void LoadInfo(NetBuffer& pck) override;
};

// One private-chat line with the partner m_guid; info.isSender is set when the hero wrote it.
class ChatListInfo : public SocialCharacterInfo {
public:
    social_chat info;
    DateTime time;          // the line's local time, from the low 32 bits of createTime
    ChatThingList argList;  // the line's link records

    // The base record, then bool isSender, i64 createTime, string chatText, bytes chatArgs.
    void LoadInfo(NetBuffer& pck) override;
    // Reads the link records of chatArgs, when present, into argList.
    void UnpackArgList();
};
