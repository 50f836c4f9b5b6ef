// The side state of GameState: fighter records, unlocked functions, chat throttles, random-name
// pools.
#include <array>
#include <cmath>

#include "buffer/NetBuffer.h"
#include "control/GameState.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/rows/SystemRows.h"
#include "hud/PromptBoxMgr.h"
#include "control/HeroController.h"
#include "hud/guides/TutorialComponent.h"
#include "platform/Clock.h"
#include "world/Hero.h"

namespace {
// The text row for the wait prompt; PromptSecondsLeft fills its one argument with the seconds
// left.
constexpr uint32_t kTextChatIntervalLimit = 1052;
constexpr uint32_t kSpeakTimeNear = 10011, kSpeakTimeTeam = 10016, kSpeakTimeGuild = 10012, kSpeakTimeWorld = 10010;

// Shared by both CanSendMessageAndPromptError overloads. The caller does the rounding, so what
// arrives here is shown as is.
void PromptSecondsLeft(int64_t seconds) {
    std::string text = DataManager::GetText4UI(kTextChatIntervalLimit, {FormatArg(seconds)});
    PromptBoxMgr::PopPromtpBubblingBox(text, true);
}
} // namespace

// --- fighter records ---

void GameState::Pack2Enlivener(NetBuffer& pck, Enlivener& enlivener) {
    // Both containers are emptied first because the record may be reused: SetActor passes the same
    // HeroActor each time, and old limits or spells would otherwise survive. The reads follow the
    // packet's layout, so their order and widths must not change.
    enlivener.attrLimits.clear();
    pck.Read(enlivener.Id);
    pck.Read(enlivener.isBinding);
    for (uint8_t n = pck.Read<uint8_t>(); n > 0; --n) {
        // The id gets a statement of its own. In a single assignment C++17 evaluates the right
        // side first, and the double would be read before its key.
        uint32_t id = pck.Read<uint32_t>();
        enlivener.attrLimits[id] = pck.Read<double>();
    }
    enlivener.spells.clear();
    for (uint8_t m = pck.Read<uint8_t>(); m > 0; --m) {
        FSpellInfo spell;
        pck.Read(spell.id);
        pck.Read(spell.lv);
        enlivener.spells.push_back(spell);
    }
}

// Replaces both lists whole. Each slot starts with a flag, and an empty slot is stored as a null
// pointer so that positions stay true: flags 1, 0, 1 give three entries with null at index 1.
void GameState::SetPetEnliveners(NetBuffer& pck) {
    PetEnlivener.clear();
    for (uint8_t n = pck.Read<uint8_t>(); n > 0; --n) {
        std::shared_ptr<Enlivener> entry;
        if (pck.Read<bool>()) {
            entry = std::make_shared<Enlivener>();
            Pack2Enlivener(pck, *entry);
        }
        PetEnlivener.push_back(std::move(entry));
    }
    AllEnlivener.clear();
    for (uint16_t k = pck.Read<uint16_t>(); k > 0; --k) AllEnlivener.push_back(pck.Read<uint32_t>());
}

// A leading false means the packet carries no actor, and the HeroActor already held stays
// untouched.
void GameState::SetActor(NetBuffer& pck) {
    if (!pck.Read<bool>()) return;
    // An existing actor is refilled in place, so whoever shares the pointer sees the new values.
    if (!HeroActor) HeroActor = std::make_shared<Actor>();
    Actor& actor = *HeroActor;
    Pack2Enlivener(pck, actor);
    pck.Read(actor.name);
    pck.Read(actor.isFighting);
    actor.attrs.clear();
    for (uint8_t n = pck.Read<uint8_t>(); n > 0; --n) {
        uint32_t id = pck.Read<uint32_t>();
        actor.attrs[id] = pck.Read<double>();
    }
    actor.attrXLTemps.clear();
    for (uint8_t m = pck.Read<uint8_t>(); m > 0; --m) {
        uint32_t id = pck.Read<uint32_t>();
        actor.attrXLTemps[id] = pck.Read<uint8_t>();
    }
    actor.ndLvs.clear();
    for (uint8_t n = pck.Read<uint8_t>(); n > 0; --n) {
        // The row length is not sent: kInnerCoreValues is part of the packet layout, and changing
        // it would shift every read that follows.
        std::array<uint32_t, Actor::kInnerCoreValues> values{};
        for (uint32_t& v : values) pck.Read(v);
        actor.ndLvs.push_back(values);
    }
}

// Returns null both for an index out of range and for an empty slot. PetEnlivener owns the record,
// so don't keep the pointer across a SetPetEnliveners call.
Enlivener* GameState::GetEnlivener(int32_t idx) const {
    if (idx < 0 || static_cast<size_t>(idx) >= PetEnlivener.size()) return nullptr;
    return PetEnlivener[static_cast<size_t>(idx)].get();
}

// --- unlocked functions ---

void GameState::LoadAllUnlockFunctions(NetBuffer& recvPacket) {
    // Replaces the whole set, whereas OnPushUnlockFunctions only adds to it.
    allUnlockFunctions.clear();
    for (uint16_t count = recvPacket.Read<uint16_t>(); count > 0; --count)
        allUnlockFunctions.insert(recvPacket.Read<uint32_t>());
}

void GameState::OnPushUnlockFunctions(NetBuffer& recvPacket) {
    // A push carries no count; ids are read until the buffer is used up.
    while (!recvPacket.IsReadableEmpty()) {
        uint32_t id = recvPacket.Read<uint32_t>();
        // Both records take the id before the tutorial is triggered, so lock checks made from
        // there already find it open.
        allUnlockFunctions.insert(id);
        Hero::Instance().AddUnlockFunction(id);  // what the function-lock checks read
        TutorialComponent* tutorial = HeroController::Tutorial();
        // An id without a function-lock row is still unlocked, but starts no tutorial.
        if (tutorial && DBMgr::Instance().tblFunctionlock->GetEntry(id))
            tutorial->TriggerTutorial(TutorialTrigger::TUTORIAL_TRIGGER_TYPE::TTT_FUNCTION_UNLOCK, id, false);
    }
}

// --- chat throttles ---

bool GameState::CanSendMessageAndPromptError() const {
    double now = plaf::Clock::AppTime();
    if (now >= m_lastSendMessageTime) return true;  // the interval is 0 seconds
    // The cast drops the fraction and the 1 makes up for it: 2.4 seconds left is shown as 3, and 0
    // never appears.
    PromptSecondsLeft(static_cast<int64_t>(m_lastSendMessageTime - now) + 1);
    return false;
}

void GameState::RefreshSendMessageTime() { m_lastSendMessageTime = plaf::Clock::AppTime(); }

// The caller's map holds, per channel, the time the next message is allowed. A true answer from
// the first two branches also books the next slot, so ask once per message.
bool GameState::CanSendMessageAndPromptError(ChatDef::ChannelType channelType,
                                             std::map<ChatDef::ChannelType, double>& timeValuePairs) const {
    double now = plaf::Clock::AppTime();
    double interval = GetChannelTimeByChannelType(channelType);
    auto it = timeValuePairs.find(channelType);
    if (it == timeValuePairs.end()) {
        timeValuePairs[channelType] = now + interval;
        return true;
    }
    if (now > it->second) {
        // Counts from the whole second: at 100.7 with an interval of 10 the next slot is 110, not
        // 110.7.
        it->second = std::floor(now) + interval;
        return true;
    }
    double left = it->second - now;
    // Under a second left passes without moving the slot; the prompt would otherwise read 0
    // seconds. With 3.8 left it reads 3.
    if (left < 1.0) return true;
    PromptSecondsLeft(static_cast<int64_t>(left));
    return false;
}

// A channel without a setting, or a missing row, yields 0, which means no wait.
uint32_t GameState::GetChannelTimeByChannelType(ChatDef::ChannelType channelType) {
    uint32_t id = 0;
    switch (channelType) {
    case ChatDef::ChannelType::tSpeak: id = kSpeakTimeNear; break;
    case ChatDef::ChannelType::tTeam: id = kSpeakTimeTeam; break;
    case ChatDef::ChannelType::tGuild: id = kSpeakTimeGuild; break;
    case ChatDef::ChannelType::tWorld: id = kSpeakTimeWorld; break;
    default: return 0;
    }
    const GlobalValue* row = DBMgr::Instance().tblGlobalValue->GetEntry(id);
    return row ? row->value : 0;
}

// --- random names ---

void GameState::InitRandomName() {
    // The array order is the meaning of INT1: type 1 goes to the first pool, type 5 to the last. A
    // row with INT1 of 3 lands in mFamaleFirstName; other values are skipped.
    std::vector<std::string>* pools[] = {&mMaleFirstName, &mMaleSecondName, &mFamaleFirstName, &mFamaleSecondName,
                                         &mSymbols};
    for (auto* pool : pools) pool->clear();
    for (const auto& [key, row] : DBMgr::Instance().tblRandomname->GetHashTable())
        if (row.INT1 >= 1 && row.INT1 <= 5) pools[row.INT1 - 1]->push_back(row.STRING);
}
