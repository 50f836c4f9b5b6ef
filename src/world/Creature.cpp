/*
 * Loads a creature's spawn id, answers questions about it from its prototype, its cells and the
 * hero, and hands its death on to the controller. The quest query is a coroutine: the session call
 * yields a shared wait record, and the task sleeps until that record reports it is done.
 */
#include "world/Creature.h"

#include <algorithm>
#include <memory>

#include "app/AppGame.h"
#include "buffer/NetBuffer.h"
#include "data/rows/CreatureRows.h"
#include "net/GameSession.h"
#include "platform/Task.h"
#include "world/Hero.h"
#include "world/LocatableController.h"

namespace {

// Reads (u32 quest id, i8 status) pairs up to the end of the reply; a pair cut short ends
// the reading and is dropped.
Creature::WatchQuests ReadWatchQuests(NetBuffer& reply) {
    Creature::WatchQuests quests;
    // A pair takes 4 + 1 bytes, so a 12-byte reply yields two pairs and leaves 2 bytes unread.
    while (reply.ReadableSize() >= 5) {
        uint32_t questId = reply.Read<uint32_t>();
        quests[questId] = static_cast<QUEST_STATUS>(reply.Read<int8_t>());
    }
    return quests;
}

// Both parameters are taken by value: the coroutine frame must own them across the suspension,
// long after the caller has returned.
plaf::Task QueryNPCWatchQuestsTask(std::shared_ptr<WaitRPCPacketResp> wait,
                                   std::function<void(const Creature::WatchQuests&)> callback) {
    plaf::WaitUntil replied{[wait] { return wait->IsDone(); }};
    co_await replied;
    if (wait->info.err != 0 || !wait->pck) co_return;
    Creature::WatchQuests quests = ReadWatchQuests(*wait->pck);
    if (!quests.empty() && callback) callback(quests);
}

} // namespace

Creature::Creature() : Unit(ObjectDef::OBJECT_TYPE::TYPE_CREATURE) {}

Creature::~Creature() = default;

void Creature::ReadFromCreatePacket(NetBuffer& packet) {
    Unit::ReadFromCreatePacket(packet);
    packet.Read(m_spawnId);
}

CharRaceType Creature::RaceType() const {
    return static_cast<CharRaceType>(GetS32Value(Cell(ObjectDef::CREATURE_PROPERTIES::CREATURE_FIELD_RACE_TYPE)));
}

bool Creature::IsNeutral() const {
    const CharPrototype* proto = GetProto();
    // The pointer test comes first, since the flags are read through it.
    return proto && !proto->charFlags.isJoinCombat && RaceType() == CharRaceType::Neutral;
}

bool Creature::IsQuestRelation() const {
    const std::vector<uint32_t>& kills = Hero::Instance().m_KillObjective;
    return std::find(kills.begin(), kills.end(), m_templateId) != kills.end();
}

void Creature::OnDead() {
    Unit::OnDead();
    if (LocatableController* own = controller()) own->LoadCreatureDeadModel();
}

void Creature::QueryNPCWatchQuests(std::function<void(const WatchQuests&)> callback) {
    AppGame* root = AppGame::Instance();
    GameSession* session = GameSession::Instance();
    if (!root || !session) return;
    // The session call runs while the arguments are evaluated, before the task starts to wait.
    root->StartTask(QueryNPCWatchQuestsTask(session->RPCQueryQuestGiver(Guid()), std::move(callback)));
}
