// The dispatcher's owner: fills the game session's two opcode tables once at start-up from the
// registration records (HandlerRecord.h) and hands packets to the session's table. Built
// handlers come from their family classes; empty ones read nothing and answer 0; pending ones
// read nothing, answer 2 and warn once per opcode "<handler name> is not built yet.".
// The tables are fixed after the fill: nothing downloaded replaces them.
#pragma once

#include <bitset>
#include <memory>

#include "handlers/HandlerRecord.h"
#include "net/NetPacket.h"
#include "net/PacketHandlerTable.h"
#include "net/SessionHandleStatus.h"

class GameSession;
class LoginHandlers;
class MapEntryHandlers;
class SpellCombatHandlers;
class MountPetTitleHandlers;
class MovementHandlers;
class RankingArenaHandlers;
class WorldObjectHandlers;
class ItemGainHandlers;
class QuestCueHandlers;

class GameSessionHandler {
public:
    // The newest one is the instance; its creator (the host) owns it. It empties the tables it
    // filled when it goes, while that session is still the instance.
    GameSessionHandler();
    ~GameSessionHandler();
    GameSessionHandler(const GameSessionHandler&) = delete;
    GameSessionHandler& operator=(const GameSessionHandler&) = delete;

    static GameSessionHandler* Instance();

    // Empties the session's tables, then registers every record. Without a session it logs an
    // error and registers nothing.
    void InitPacketHandlerTable();
    // The session's table's dispatch (2 without a session).
    SessionHandleStatus HandlePacket(NetPacketPtr& pck);

private:
    void RegisterRecord(PacketHandlerTable& table, const HandlerRecord& record);
    SessionHandleStatus Pending(const HandlerRecord& record);

    std::unique_ptr<LoginHandlers> mLogin;
    std::unique_ptr<SpellCombatHandlers> mSpellCombat;
    std::unique_ptr<MovementHandlers> mMovement;
    std::unique_ptr<WorldObjectHandlers> mWorldObject;
    std::unique_ptr<MapEntryHandlers> mMapEntry;
    std::unique_ptr<ItemGainHandlers> mItemGain;
    std::unique_ptr<QuestCueHandlers> mQuestCue;
    std::unique_ptr<MountPetTitleHandlers> mMountPetTitle;
    std::unique_ptr<RankingArenaHandlers> mRankingArena;
    GameSession* mFilled = nullptr;  // the session whose tables it filled
    std::bitset<PacketHandlerTable::kSize> mWarned;
};
