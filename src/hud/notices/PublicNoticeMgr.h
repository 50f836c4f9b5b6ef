// The server's public notices (575): a notice id looked up in the server and the player
// notice tables, filtered by the local player, filled from the packet and routed to the chat
// cache, the news strip, the instant lines or the timed prompt box. Player notices may be
// limited to once ever, a month, a week or a day; the last showing is kept in the persistent
// key-value storage per hero and notice.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class NetBuffer;

class PublicNoticeMgr {
public:
    enum class InChannelType : uint32_t {
        tWhisper = 0, tFriend = 1, tSpeak = 2, tTeam = 3, tGuild = 4, tSect = 5, tWorld = 6, tServer = 7,
        Marquee = 8, Instant = 9, Special = 10
    };
    static constexpr uint32_t kChatSenderText = 4201;  // the chat-cache sender's name (UI text)

    static PublicNoticeMgr& Instance();

    void CheckPublicNoticeServer(uint32_t id, NetBuffer& packet);
    void CheckPublicNoticePlayer(uint32_t id, NetBuffer& packet);
    void ShowNotice(std::span<const uint32_t> channellist, const std::string& content, uint32_t priority,
                    uint32_t standbyTime, const std::string& colorParam, const std::string& sfxName,
                    const std::string& fullScreenSfx, bool isPlayer, uint32_t Loop_Num, uint32_t CD_Time);

    // The storage key of a player notice's last showing: hero id, "notice_player", row id.
    static std::string CycleKey(uint32_t id);

private:
    static bool PassesFilters(uint32_t maxLevel, uint32_t showLevel, uint32_t richLevel, uint32_t kinTong);
    // False when the notice was shown in its cycle already; otherwise records this showing.
    static bool TakeCycle(uint32_t id, uint32_t cycleType);
};
