/*
 * Holds the chosen hang-up point and the time left, and runs the exchange with the server around
 * them. SendOnHookInfo refreshes the time and SendSwitchMap records the point and thresholds;
 * SendStartOnHook relies on both, so they come first. A positive answer leads to a delayed logout.
 * The rewards report is decoded separately and opens the gains view.
 */
#include "control/hangup/OffLineOnHookMgr.h"

#include <array>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/AppGame.h"
#include "app/CoroutineMgr.h"
#include "app/StringBuilderManager.h"
#include "control/hangup/HangupMessages.h"
#include "data/ChequeType.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/SystemRows.h"
#include "frontend/settings/PlayerSetting.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "net/NetMessageCodec.h"
#include "net/NetPacket.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {

void OffLineOnHookMgrFloat(uint32_t textId, const std::vector<FormatArg>& args = {}) {
    PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(textId, args), true);
}

// Pairs become one flat list with type and count alternating: (5, 2) and (7, 1) give 5, 2, 7, 1. A
// reader has to step through it by two.
std::vector<uint32_t> Flatten(const std::vector<SMsgOfflineEscrowRewards::Pair>& pairs) {
    std::vector<uint32_t> values;
    for (const auto& pair : pairs) {
        values.push_back(pair.itemType);
        values.push_back(pair.count);
    }
    return values;
}

} // namespace

OffLineOnHookMgr& OffLineOnHookMgr::Instance() {
    static OffLineOnHookMgr manager;
    return manager;
}

void OffLineOnHookMgr::SendOnHookInfo(std::function<void()> done) {
    GameSession* session = GameSession::Instance();
    // Without a session no request goes out and done is not called, so a caller must not depend on
    // it running.
    if (!session) return;
    session->AsyncRPCInvoke<OfflineEscrowInfo>(
        NetPacket::New(CMsgGetOfflineEscrowInfo::kOpcode),
        std::function<void(const OfflineEscrowInfo&, bool)>([done = std::move(done)](const OfflineEscrowInfo& info, bool) {
            // The time is stored before done runs, so the callback already sees the new value.
            Instance().surplusTime = info.surplusSeconds;
            if (done) done();
        }));
}

std::string OffLineOnHookMgr::FormatSurplusTime(uint64_t seconds) {
    // Each unit is the remainder left by the next larger one. 93784 seconds are 1 day, 2 hours, 3
    // minutes and 4 seconds and give "1.02:03:04"; 3725 seconds give "01:02:05", with no day part.
    const uint64_t days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60, secs = seconds % 60;
    std::array<char, 64> text{};
    if (days > 0)
        std::snprintf(text.data(), text.size(), "%llu.%02llu:%02llu:%02llu", static_cast<unsigned long long>(days),
                      static_cast<unsigned long long>(hours), static_cast<unsigned long long>(minutes),
                      static_cast<unsigned long long>(secs));
    else
        std::snprintf(text.data(), text.size(), "%02llu:%02llu:%02llu", static_cast<unsigned long long>(hours),
                      static_cast<unsigned long long>(minutes), static_cast<unsigned long long>(secs));
    return text.data();
}

std::string OffLineOnHookMgr::GetSurplusTime() const { return FormatSurplusTime(surplusTime); }

// Despite its name this sends nothing; it only records the choice for a later start. The row is
// kept as a bare pointer, so it must outlive its use here.
void OffLineOnHookMgr::SendSwitchMap(uint32_t id, const std::string& mapName, const OfflineHangup* row, float hpValue,
                                     float mpValue) {
    onHookMapId = id;
    onHookMapName = mapName;
    pointDBData = row;
    hp = hpValue;
    mp = mpValue;
}

void OffLineOnHookMgr::SendStartOnHook() {
    // The checks run in order and the first one that fails shows its text and ends the call, so at
    // most one prompt appears and nothing is sent.
    if (surplusTime == 0) return OffLineOnHookMgrFloat(kNoTimeText);
    const Hero& hero = Hero::Instance();
    if (hero.GetMoney(CurrencyType::SlaughterValue) != 0) return OffLineOnHookMgrFloat(kSlaughterText);
    const GlobalValue* level = DataRules::GetGlobalValue(global_value_Id::OfflineCanUseLevel);
    const uint32_t needed = level ? level->value : 0;
    // Both sides are widened to a signed 64-bit type so that the comparison does not mix
    // signedness. If the global value is absent, the needed level is 0.
    if (static_cast<int64_t>(hero.GetLevel()) < static_cast<int64_t>(needed))
        return OffLineOnHookMgrFloat(kLowLevelText, {FormatArg(needed)});
    CMsgOfflineEscrow start;
    start.pointId = onHookMapId;
    start.hp = hp;
    start.mp = mp;
    if (const std::shared_ptr<PlayerSetting> setting = PlayerSetting::mInstance()) {
        // The skills are read from the settings at the moment of starting, so only stored choices
        // are sent, not edits still open in the skill window.
        const auto& skills = setting->m_autoSkillSetting.autoSkillList();
        start.skill0 = static_cast<uint32_t>(skills[0]);
        start.skill1 = static_cast<uint32_t>(skills[1]);
        start.skill2 = static_cast<uint32_t>(skills[2]);
        start.skill3 = static_cast<uint32_t>(skills[3]);
    }
    if (GameSession* session = GameSession::Instance()) session->SendMessage(start);
}

void OffLineOnHookMgr::HandleOfflineEscrowResp(bool isSuccess) {
    // A refusal ends here without a prompt, and the player stays logged in.
    if (!isSuccess) return;
    OffLineOnHookMgrFloat(kStartedText);
    // The game object is looked up when the delay ends, not now, so the callback holds no pointer
    // that could have gone stale.
    CoroutineMgr::Invoke(this, "OffLineOnHookLoginOut", [] {
        if (AppGame* game = AppGame::Instance()) game->LoginOut();
    }, kLogoutDelaySeconds);
}

void OffLineOnHookMgr::HandlerOfflineEscrowRewards(NetBuffer& packet) {
    SMsgOfflineEscrowRewards rewards;
    netmsg::Decode(rewards, packet);
    // The view gets these values by position: four numbers, then the two flattened lists. Changing
    // the order here means changing how the view reads them.
    auto gains = std::make_shared<CodeShare::FormParamter>(rewards.seconds, rewards.second, rewards.third, rewards.coins,
                                                           Flatten(rewards.first), Flatten(rewards.later));
    // The gains are nested as the second parameter, behind a leading true.
    CodeShare::PushMainForm("OffLineOnHookView", std::make_shared<CodeShare::FormParamter>(true, std::move(gains)));
}
