/*
 * Turns a notice id and its packet into texts on the client's channels. Both Check methods look up
 * the row, apply PassesFilters, build the text with the packet's arguments and hand it to
 * ShowNotice, which does the routing; player notices also pass TakeCycle and choose their channels
 * by a mode in the packet. The packet is read front to back, so the order of the reads is part of
 * the message format.
 */
#include "hud/notices/PublicNoticeMgr.h"

#include <charconv>
#include <span>

#include "app/AppTime.h"
#include "app/PlafHelper.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/AchievementRows.h"
#include "hud/HudHooks.h"
#include "hud/PromptBoxMgr.h"
#include "hud/notices/InstantNotice.h"
#include "hud/notices/ScrollingNewsForm.h"
#include "net/FormatArgs.h"
#include "platform/Log.h"
#include "platform/Storage.h"

PublicNoticeMgr& PublicNoticeMgr::Instance() {
    static PublicNoticeMgr instance;
    return instance;
}

// A limit of 0 means no limit, and both level bounds are inclusive: with showLevel 20 and maxLevel
// 50, levels 20 to 50 pass. kinTong 1 demands a guild, 2 demands none, and other values set no
// condition.
bool PublicNoticeMgr::PassesFilters(uint32_t maxLevel, uint32_t showLevel, uint32_t richLevel, uint32_t kinTong) {
    auto& hooks = HudHooks::Get();
    const int64_t level = AskHook(hooks.HeroLevel, 0);
    if (maxLevel != 0 && level > static_cast<int64_t>(maxLevel)) return false;
    if (showLevel != 0 && level < static_cast<int64_t>(showLevel)) return false;
    if (richLevel != 0 && AskHook(hooks.HeroRichLevel, 0u) < richLevel) return false;
    const bool inGuild = AskHook(hooks.HeroGuildId, 0u) != 0;
    if (kinTong == 1 && !inGuild) return false;
    if (kinTong == 2 && inGuild) return false;
    return true;
}

// Hero 12 and notice 7 give "12notice_player7", so heroes sharing one storage keep separate
// records. A change to this form would orphan the records already stored.
std::string PublicNoticeMgr::CycleKey(uint32_t id) {
    return std::to_string(AskHook(HudHooks::Get().HeroGuid, uint64_t{0})) + "notice_player" + std::to_string(id);
}

// Types 0 and 5 are unlimited and leave no record. Type 1 is refused by a readable record of
// whatever age; types 2, 3 and 4 only by one from the same month, week or day.
bool PublicNoticeMgr::TakeCycle(uint32_t id, uint32_t cycleType) {
    if (cycleType == 0 || cycleType == 5) return true;
    const std::string key = CycleKey(id);
    const int64_t now = AppTime::RealServerTime();
    if (std::optional<std::string> stored = plaf::Storage::GetString(key)) {
        int64_t last = 0;
        auto [end, error] = std::from_chars(stored->data(), stored->data() + stored->size(), last);
        // The whole string must be a number: "123x" counts as no record, so the notice passes and
        // the record is replaced.
        if (error == std::errc() && end == stored->data() + stored->size()) {
            if (cycleType == 1) return false;
            if (cycleType == 2 && PlafHelper::CheckTimeIsSameMonth(last, now)) return false;
            if (cycleType == 3 && PlafHelper::CheckTimeIsSameWeek(last, now)) return false;
            if (cycleType == 4 && PlafHelper::CheckTimeIsSameDay(last, now)) return false;
        } else {
            plaf::Log::Warning("notice cycle record \"" + key + "\" is not a time; it is written again");
        }
    }
    plaf::Storage::SetString(key, std::to_string(now));
    plaf::Storage::Save();
    return true;
}

void PublicNoticeMgr::CheckPublicNoticeServer(uint32_t id, NetBuffer& packet) {
    const Public_NoticeServer* row = DBMgr::Instance().tblPublicNoticeServer->GetEntry(id);
    if (!row) return;
    if (!PassesFilters(row->Trigger_MaxLevel, row->show_lv, row->Trigger_Honor, row->Trigger_KinTong)) return;
    if (!AskHook(HudHooks::Get().GetActivitySwitch, true, row->ActivityType)) return;
    std::string text = DataManager::GetPublicNoticeServerText(id);
    FormatArgs::FormatOrKeep(text, packet, "server notice");
    ShowNotice(row->In_Channel, text, row->Priority, row->Standby_Time, row->ImageType, row->SfxType, "",
               false, 0, 0);
}

void PublicNoticeMgr::CheckPublicNoticePlayer(uint32_t id, NetBuffer& packet) {
    const Public_NoticePlayer* row = DBMgr::Instance().tblPublicNoticePlayer->GetEntry(id);
    if (!row) return;
    if (!PassesFilters(row->Trigger_MaxLevel, row->show_lv, row->Trigger_RichLevel, row->Trigger_KinTong)) return;
    // Comes after the filters because it writes: a notice this hero may not see must not use up
    // its cycle.
    if (!TakeCycle(id, row->CycleType)) return;
    std::vector<uint32_t> channels;
    const auto& allowed = row->In_Channel;
    auto allows = [&](InChannelType c) {
        for (uint32_t a : allowed)
            if (a == static_cast<uint32_t>(c)) return true;
        return false;
    };
    // Mode 2 uses server chat and the news strip as far as the row allows them. Mode 1 takes one
    // channel from the packet, which has to be read before the text's arguments. Other modes leave
    // nothing to show.
    const uint16_t mode = packet.Read<uint16_t>();
    if (mode == 0) return;
    if (mode == 2) {
        for (InChannelType c : {InChannelType::tServer, InChannelType::Marquee})
            if (allows(c)) channels.push_back(static_cast<uint32_t>(c));
    } else if (mode == 1) {
        channels.push_back(packet.Read<uint32_t>());
    }
    std::string text = DataManager::GetPublicNoticePlayerText(id);
    FormatArgs::FormatOrKeep(text, packet, "player notice");
    ShowNotice(channels, text, row->Priority, row->Standby_Time, row->ImageType, row->SfxType, row->Ui_sfx,
               true, row->Loop_Num, row->CD_Time);
}

void PublicNoticeMgr::ShowNotice(std::span<const uint32_t> channellist, const std::string& content,
                                 uint32_t priority, uint32_t standbyTime, const std::string& colorParam,
                                 const std::string& sfxName, const std::string& fullScreenSfx, bool isPlayer,
                                 uint32_t Loop_Num, uint32_t CD_Time) {
    ScrollingNewsForm* news = ScrollingNewsForm::Instance();
    if (!news) return;
    const int64_t now = AppTime::RealServerTime();
    // Repeats apply to the strip and the instant lines; the prompt box and the chat get the
    // content once per channel entry.
    const uint32_t repeats = isPlayer && Loop_Num > 0 ? Loop_Num : 1;
    for (uint32_t channel : channellist) {
        // Channel numbers can come straight from the packet, so values beyond the enum are skipped
        // before the cast.
        if (channel > static_cast<uint32_t>(InChannelType::Special)) continue;
        auto type = static_cast<InChannelType>(channel);
        if (type == InChannelType::Marquee || type == InChannelType::Instant) {
            for (uint32_t k = 0; k < repeats; ++k) {
                // All repeats are queued at once with staggered due times: Loop_Num 3 and CD_Time
                // 10 at time 1000 give 1000, 1010 and 1020. k is widened first so that the product
                // cannot wrap at 32 bits.
                NoticeData data = NoticeData::Of(priority, standbyTime, now + int64_t{k} * CD_Time, content);
                if (type == InChannelType::Marquee) {
                    data.colorParam = colorParam;
                    data.sfx_name = sfxName;
                    data.fullScreenSfx = fullScreenSfx;
                    news->AddNoticeData(std::move(data));
                } else if (InstantNotice* lines = InstantNotice::Instance()) {
                    lines->AddNoticeData(std::move(data));
                }
            }
        } else if (type == InChannelType::Special) {
            PromptBoxMgr::PopPromptMsgBox(content, 5, nullptr);
        } else {
            RunHook(HudHooks::Get().AddChatCache, static_cast<int32_t>(channel), DataManager::GetText4UI(kChatSenderText),
                    content);
        }
    }
}
