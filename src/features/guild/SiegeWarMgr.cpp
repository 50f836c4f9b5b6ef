/*
 * Keeps the client's state of the guild siege war: the participants and their sides, the
 * buildings, the defence levels, and the devil land's toll and income. Server messages enter
 * through the Handle methods, which fill the shared lists, post events and open views, while the
 * Send methods put requests on the session. The sign-up list and the name replies give dataList
 * and the occupier's name, and each battle info turns these into winDataList and playingDataList.
 * The battle is therefore built from the sign-up list held at that moment.
 */
#include "features/guild/SiegeWarMgr.h"

#include "app/CTimeZoneMgr.h"
#include "app/StringBuilderManager.h"
#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/SiegeRows.h"
#include "data/rows/SpawnRows.h"
#include "features/guild/records/Gang.h"
#include "features/guild/records/GuildSupport.h"
#include "features/guild/siege/SiegeHooks.h"
#include "features/guild/siege/SiegeMessages.h"
#include "features/guild/siege/SiegeTime.h"
#include "features/guild/siege/SiegeWarTaskWindow.h"
#include "features/guild/siege/zov_pkModeView.h"
#include "platform/Log.h"
#include "ui/FormParamter.h"
#include "ui/MessageManager.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

using guildsupport::Post;
using guildsupport::PostRecord;

namespace {
// Also the mark for a siege without an occupier: HandlerRefreshDataList stores this text as the
// occupier's name, and InitPrepareData compares the name with it. Both places have to use the same
// text.
constexpr uint32_t kNoneText = 867;
constexpr uint32_t kEnterExpenseText = 16058, kGoldShortText = 15807, kNotEnterText = 16057;
constexpr uint32_t kConfirmText = 802, kCancelText = 800;
// Rows 1 to 6 of the example table are doors and rows 7 to 10 are stones; HandleDefenseInfo splits
// them by the row number, not by the row's type.
constexpr uint32_t kFirstDoorRow = 1, kLastDoorRow = 6, kLastStoneRow = 10;
// The attribute codes of the defence message. Doors take the first two, stones all three.
constexpr int32_t kHp = 1, kDefense = 2, kRecovers = 3;
// Both cases end at four participants: the occupier with three attackers, or four guilds from the
// list.
constexpr size_t kAttackersWithOccupier = 3, kParticipantsWithoutOccupier = 4;

// 0 stands for a hero without a guild model, so callers must not let it match a guild ID of 0 in a
// message.
uint32_t OwnGuildId() {
    Hero& hero = Hero::Instance();
    return hero.m_gang ? hero.m_gang->m_selfGangId() : 0;
}

// Without a session the message is dropped, not queued, and the caller is not told.
template <class Message> void Send(const Message& message) {
    if (GameSession* session = guildsupport::Session()) session->SendAndDropNetPacket(RPCSession::PackMessage(message));
}

void Box(const std::string& text) {
    MessageManager::Instance().PopMsgBox(text, DataManager::GetText4UI(kConfirmText), nullptr);
}

void RefreshSwitch() {
    if (zov_pkModeView* view = zov_pkModeView::Instance()) view->RefreshCurrPKMode();
}
} // namespace

// Made at the first use and initialised in the same step. Init must not call Instance, since
// entering the initialisation of a static again from within itself is undefined.
SiegeWarMgr& SiegeWarMgr::Instance() {
    static SiegeWarMgr* instance = [] {
        auto* made = new SiegeWarMgr();
        made->Init();
        return made;
    }();
    return *instance;
}

// Assigns a fresh state to the same object, so references from Instance stay valid. Init is not
// run here, so the building icons and occupyTime keep their defaults until it is called.
void SiegeWarMgr::Reset() { *this = SiegeWarMgr(); }

void SiegeWarMgr::Init() {
    siegeWarBuildingIcon.clear();
    LeftView = 0;
    jobSkillView = 0;
    SendGetSiegeWarCurInfo();
    const std::vector<uint32_t> warInfo = DataRules::GetGlobalValueU32Vals(global_value_Id::GuildWarInfo);
    occupyTime = warInfo.empty() ? 0 : warInfo[0];
    DBMgr& db = DBMgr::Instance();
    for (const auto& [key, row] : db.tblBuildingIcon->GetHashTable()) {
        SiegeWarIconData icon;
        icon.entityID = row.exampleid;
        icon.iconID = row.iconid;
        // A building without a spawn row keeps the default position but is still listed, because
        // HandleBattleInfo starts one entity for each icon.
        if (const CreatureSpawn* spawn = db.tblCreatureSpawn->GetEntry(row.exampleid)) {
            icon.posX = spawn->x;
            icon.posY = spawn->y;
            icon.posZ = spawn->z;
        }
        siegeWarBuildingIcon[row.exampleid] = icon;
    }
    GetSiegeWarTime();
    RefreshJobSkill();
}

// The end is today's battle stage time plus the sixth and seventh values of the war setting, in
// seconds; a missing value counts as 0. With a start at 20:00 and values of 600 and 1800, the
// battle ends at 20:40.
void SiegeWarMgr::GetSiegeWarTime() {
    const std::vector<uint32_t> warInfo = DataRules::GetGlobalValueU32Vals(global_value_Id::GuildWarInfo);
    // One operand is widened, so the sum is formed in 64 bits and two large values do not wrap.
    const uint64_t length = (warInfo.size() > 5 ? warInfo[5] : 0) + uint64_t{warInfo.size() > 6 ? warInfo[6] : 0u};
    const DateTime start = CTimeZoneMgr::curTime().Date() + siegetime::StageTimeOfRow(siegetime::kBattleStageRow);
    const DateTime origin(1970, 1, 1);
    const auto seconds = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::seconds>(start - origin).count());
    m_endTime = CTimeZoneMgr::GetDateTimeByStamp(static_cast<uint32_t>(seconds + length));
}

// The setting is a flat list of title and skill pairs, and a title may occur more than once. With
// 1, 500, 2, 600, 1, 700 and a hero of title 1, the list becomes 500, 700. Without a guild it
// stays empty.
void SiegeWarMgr::RefreshJobSkill() {
    jobSkillList.clear();
    Gang* gang = Hero::Instance().m_gang.get();
    if (!gang) return;
    const std::vector<uint32_t> values = DataRules::GetGlobalValueU32Vals(global_value_Id::GuildWarSpell);
    // An odd last value has no pair and is ignored.
    for (size_t i = 0; i + 1 < values.size(); i += 2)
        if (values[i] == static_cast<uint32_t>(static_cast<int32_t>(gang->m_selfGangTitle))) jobSkillList.push_back(values[i + 1]);
}

// --- requests ---

void SiegeWarMgr::SendGetSiegeWarCurInfo() { Send(CMsgSiegeWarQuery{}); }

void SiegeWarMgr::SendSubmitLogo(uint32_t num) {
    if (num == 0) return;
    Send(netmsg::Make<CMsgSiegeWarSubmitLogo>(num));
}

void SiegeWarMgr::SendSignUpSiegeWar() { Send(CMsgSiegeWarSignUp{}); }
void SiegeWarMgr::SendGiveUpSiegeWar() { Send(CMsgSiegeWarGiveUp{}); }

void SiegeWarMgr::SendGetGuildName(uint32_t guildID) {
    if (GameSession* session = guildsupport::Session()) session->SendGetSiegeWarGuildName(guildID);
}

void SiegeWarMgr::SendGetIntensifyInfo() { Send(CMsgSiegeWarGetIntensifyInfo{}); }

void SiegeWarMgr::SendIntensifyArch(uint32_t index, uint32_t typeId) {
    Send(netmsg::Make<CMsgSiegeWarIntensify>(index, typeId));
}

// The reply is stored in the manager before the callback runs, so the callback may read either its
// arguments or the manager. The event follows last. Without a session the callback is dropped and
// never called.
void SiegeWarMgr::SendDevilLandInfo(DevilLandInfoCallback cb) {
    GameSession* session = guildsupport::Session();
    if (!session) return;
    session->AsyncRPCInvoke<MagicConfigReply>(RPCSession::PackMessage(CMsgMagicGetConfig{}),
                                              [cb = std::move(cb)](const MagicConfigReply& reply, bool) {
                                                  SiegeWarMgr& mgr = SiegeWarMgr::Instance();
                                                  mgr.m_DevilLandStatus = reply.status;
                                                  mgr.m_DevilLandExpense = reply.expense;
                                                  mgr.m_DevilLandIncome = reply.income;
                                                  mgr.m_DevilLandGuildId = reply.guild;
                                                  if (cb) cb(reply.status, reply.expense, reply.income, reply.guild);
                                                  Post(MPETypes::SiegeRefreshDevilLandData);
                                              });
}

// Sends the two fields as they stand, whether a reply or a caller wrote them last.
void SiegeWarMgr::SendExpenseAndStatus() {
    Send(netmsg::Make<CMsgMagicTrialMosterSetCharge>(m_DevilLandStatus, m_DevilLandExpense));
}

void SiegeWarMgr::SendOutIncome(uint64_t value) {
    Send(netmsg::Make<CMsgMagicTakeOutGold>(value));
}

void SiegeWarMgr::SendJoinDevilLand() {
    plaf::Log::Info("进入魔炼之地");
    Send(CMsgMagicMakeSureEntry{});
}

// --- the messages ---

void SiegeWarMgr::HandlerRefreshDataList(NetBuffer& packet) {
    // Lowered before the occupier's name is asked for, because HandleInitGuildInfo takes the next
    // name reply as the occupier's while this is false.
    alreadyGetOldName = false;
    dataList.Clear();
    m_oldGuild = packet.Read<uint32_t>();
    m_status = static_cast<ActvtStatus>(packet.Read<uint32_t>());
    if (m_oldGuild != 0) {
        SendGetGuildName(m_oldGuild);
    } else {
        m_oldGuildName = DataManager::GetText4UI(kNoneText);
        m_masterInfo.m_CharacterName = m_oldGuildName;
        alreadyGetOldName = true;
    }
    for (auto n = packet.Read<uint8_t>(); n > 0; --n) {
        auto rank = packet.Read<uint32_t>();
        auto guild = packet.Read<uint32_t>();
        // A guild named twice keeps one record and asks for its name once; the later rank wins.
        // Ranks arrive from 0, so rank 0 is stored as ranking 1.
        auto* slot = dataList.Find(guild);
        if (!slot) {
            auto record = std::make_shared<SiegeWarJoinFormSlotData>();
            record->guild = guild;
            slot = &dataList.Set(guild, record);
            SendGetGuildName(guild);
        }
        (*slot)->ranking = rank + 1;
        (*slot)->state = static_cast<uint32_t>(m_status);
    }
    for (auto m = packet.Read<uint8_t>(); m > 0; --m) {
        auto guild = packet.Read<uint32_t>();
        auto count = packet.Read<uint32_t>();
        // Both values are already read here, so a count for a guild outside the list is skipped
        // without shifting the next pair.
        if (auto* slot = dataList.Find(guild)) (*slot)->count = count;
    }
}

void SiegeWarMgr::HandleInitGuildInfo(uint32_t guildid, const std::string& guildname, NetBuffer& packet) {
    // The occupier's reply is the one from which the master's ID and name are read too. Later
    // replies only name a listed guild, and a guild that has left the list is ignored.
    if (!alreadyGetOldName) {
        m_oldGuildName = guildname;
        m_masterInfo.m_PlayerId = packet.Read<uint32_t>();
        m_masterInfo.m_CharacterName = packet.Read<std::string>();
        alreadyGetOldName = true;
        Post(MPETypes::SiegeRefreshOldName);
        return;
    }
    if (auto* slot = dataList.Find(guildid)) {
        (*slot)->name = guildname;
        Post(MPETypes::SiegeRefreshName);
    }
}

// Builds all doors and stones from the table first, then writes the levels the message carries, so
// a building the message leaves out keeps its default levels. Views get one event for the rebuilt
// set and one for each building that follows.
void SiegeWarMgr::HandleDefenseInfo(NetBuffer& packet) {
    auto n = packet.Read<uint8_t>();
    stoneDicDatas.clear();
    doorDicDatas.clear();
    for (uint32_t row = kFirstDoorRow; row <= kLastStoneRow; ++row) {
        const UpExample* example = DBMgr::Instance().tblUpExample->GetEntry(row);
        if (!example) continue;
        // The maps are keyed by the example ID, which is also the index the message uses, not by
        // the table row.
        const auto index = static_cast<int32_t>(example->exampleid);
        const auto type = static_cast<int32_t>(example->type);
        if (row <= kLastDoorRow) {
            auto door = std::make_shared<SiegeWarDoorData>();
            door->index = index;
            door->type = type;
            doorDicDatas[index] = door;
        } else {
            auto stone = std::make_shared<SiegeWarStoneData>();
            stone->index = index;
            stone->type = type;
            stoneDicDatas[index] = stone;
        }
    }
    Post(MPETypes::SiegeRefreshDefenseDic);
    for (; n > 0; --n) {
        auto index = packet.Read<int32_t>();
        auto door = doorDicDatas.find(index);
        auto stone = stoneDicDatas.find(index);
        for (auto m = packet.Read<uint8_t>(); m > 0; --m) {
            // Read even when the index is neither a door nor a stone, so the next building starts
            // at the right place.
            auto attribute = packet.Read<int32_t>();
            auto level = packet.Read<int32_t>();
            if (door != doorDicDatas.end()) {
                if (attribute == kHp) door->second->hpLv = level;
                else if (attribute == kDefense) door->second->defenseLv = level;
            } else if (stone != stoneDicDatas.end()) {
                if (attribute == kHp) stone->second->hpLv = level;
                else if (attribute == kDefense) stone->second->defenseLv = level;
                else if (attribute == kRecovers) stone->second->recoversLv = level;
            }
        }
        PostRecord(MPETypes::SiegeRefreshDefenseDicOneData, {index});
    }
}

// The five leading fields have to be read before the building loop, which takes the rest of the
// packet. The sides are settled next, then the end time, because the views opened after that
// depend on both.
void SiegeWarMgr::HandleBattleInfo(NetBuffer& packet) {
    if (jobSkillView <= jobSkillView_Max) RefreshJobSkill();
    SendGetSiegeWarCurInfo();
    auto sidesSwitched = packet.Read<bool>();
    auto defender = packet.Read<uint32_t>();
    auto occupier = packet.Read<uint32_t>();
    auto progress = packet.Read<uint32_t>();
    auto heldOpen = packet.Read<bool>();
    if (siegeWarEntitys.empty())
        for (const auto& [entity, icon] : siegeWarBuildingIcon) siegeWarEntitys[entity] = 1;
    // The pairs carry no count and run to the end of the packet, so nothing may follow them.
    while (packet.ReadableSize() > 0) {
        auto entity = packet.Read<uint32_t>();
        auto state = packet.Read<uint32_t>();
        // Only state 0 is written; other states leave the entry alone, so a building at 0 stays
        // there until IsChange clears the map and a later battle info fills it with 1 again.
        if (state == 0) siegeWarEntitys[entity] = 0;
        PostRecord(MPETypes::SiegeRefreshEntitysData, {});
    }
    InitPrepareData();
    playingDataList.Clear();
    for (const auto& [guild, record] : winDataList) {
        // The message's defender overrides the side InitPrepareData gave. Both lists hold the same
        // record, so the change shows in each.
        record->attacker = guild == defender ? 0 : 1;
        playingDataList.Set(guild, record);
    }
    // Today's battle, taken again at each battle info: a manager made on another day, or a run
    // past midnight, would otherwise find the end in the past.
    GetSiegeWarTime();
    IsOpenLeft();
    // Has to follow the loop above, as IsChange looks up the hero's new side in playingDataList.
    if (sidesSwitched) IsChange(true);
    const uint32_t own = OwnGuildId();
    // The check for 0 keeps a hero without a guild from matching an occupier of 0. Only the hero's
    // own guild shows progress; another occupier sets it to 0.
    OccupyPro(own != 0 && own == occupier ? progress : 0);
    if (!heldOpen && CTimeZoneMgr::curTime() >= m_endTime) {
        OccupyPro(0);
        OverFinish();
    }
    ++LeftView;
}

void SiegeWarMgr::HandleSiegewarPlayDieInfo(NetBuffer& packet) { m_playerDieCount = packet.Read<uint32_t>(); }

void SiegeWarMgr::SureEnter(uint64_t roadToll) {
    // Asks for the current state first and checks in the reply, so the toll is captured by value.
    // Entry is sent only once the player confirms.
    SendDevilLandInfo([roadToll](uint8_t, uint64_t, uint64_t, uint32_t guild) {
        SiegeWarMgr& mgr = SiegeWarMgr::Instance();
        if (mgr.OutsiderNoEntry() && OwnGuildId() != guild) {
            Box(DataManager::GetText4UI(kNotEnterText));
            return;
        }
        const int64_t gold = Hero::Instance().GetCheque(ChequeType::Gold);
        // The sign is tested before the cast, since -1 would become a huge unsigned amount and
        // pass. Gold equal to the toll is enough.
        if (gold < 0 || static_cast<uint64_t>(gold) < roadToll) {
            Box(DataManager::GetText4UI(kGoldShortText));
            return;
        }
        MessageManager::Instance().PopMsgBox(
            StringBuilderManager::Format(DataManager::GetText4UI(kEnterExpenseText), roadToll),
            DataManager::GetText4UI(kConfirmText), [](MessageBox*) { SiegeWarMgr::Instance().SendJoinDevilLand(); },
            DataManager::GetText4UI(kCancelText), nullptr, nullptr, nullptr, true, true);
    });
}

// --- the battle view ---

void SiegeWarMgr::InitPrepareData() {
    winDataList.Clear();
    auto add = [this](uint32_t guild, uint32_t attacker) {
        auto record = std::make_shared<SiegeWarStageData>();
        record->guild = guild;
        record->attacker = attacker;
        record->status = m_status;
        winDataList.Set(guild, record);
    };
    // With an occupier, it defends and up to three guilds of the list attack. Otherwise the first
    // guild of the list takes the defending side, 0, and up to three more attack.
    if (m_oldGuildName != DataManager::GetText4UI(kNoneText)) {
        add(m_oldGuild, 0);
        size_t taken = 0;
        for (const auto& [guild, slot] : dataList) {
            if (taken++ == kAttackersWithOccupier) break;
            add(guild, 1);
        }
        return;
    }
    size_t taken = 0;
    for (const auto& [guild, slot] : dataList) {
        if (taken == kParticipantsWithoutOccupier) break;
        add(guild, taken++ == 0 ? 0 : 1);
    }
}

void SiegeWarMgr::IsOpenLeft() {
    if (m_endTime > CTimeZoneMgr::curTime()) {
        windowOpen(true);
        if (SiegeWarTaskWindow* panel = SiegeWarTaskWindow::Instance()) panel->Init();
    } else {
        windowOpen(false);
        RefreshSwitch();
    }
}

void SiegeWarMgr::IsChange(bool ischange) {
    if (!ischange) return;
    // Without an own participant no side is known: no view, the buildings still reset.
    if (const auto* own = playingDataList.Find(OwnGuildId())) {
        const int32_t side = (*own)->attacker != 0 ? 1 : 0;
        if (CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance())
            layer->PushForm("SiegeWarSwitchView", std::make_shared<CodeShare::FormParamter>(side));
    }
    siegeWarEntitys.clear();
}

// OccView keeps the view from being opened again at each battle info. For progress 0, 10, 20, 0, 5
// the view is opened at 10 and again at 5, because 0 lowers the flag.
void SiegeWarMgr::OccupyPro(uint32_t occTime) {
    curOccTime = occTime;
    if (occTime == 0) {
        OccView = false;
        return;
    }
    if (OccView) return;
    OccView = true;
    if (CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance())
        layer->PushForm("SiegeWarOccupyView", std::make_shared<CodeShare::FormParamter>());
}

void SiegeWarMgr::OverFinish() {
    LeftView = 0;
    windowOpen(false);
    if (zov_pkModeView::Instance()) {
        // Set before the refresh, so a switch that reads the status while redrawing finds None.
        m_status = ActvtStatus::None;
        RefreshSwitch();
    }
}

// The task window is opened and closed through the siege hook, which GuildModule::Uninstall clears
// with its group.
void SiegeWarMgr::windowOpen(bool judge) { RunHook(SiegeHooks::Get().WindowOpen, judge); }
