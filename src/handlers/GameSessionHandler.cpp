/*
 * Owns the handler families that need an object and fills the session's dispatch table from them,
 * from the static families and from the registration records. InitPacketHandlerTable clears the
 * table, binds the empty and pending records, lets each family bind its own opcodes, then logs the
 * records left without a handler. HandlePacket afterwards only forwards to that table. Entries can
 * point back into this object, so the destructor clears the table it filled.
 */
#include "handlers/GameSessionHandler.h"

#include "handlers/AuctionShopHandlers.h"
#include "handlers/BattlefieldHandlers.h"
#include "handlers/ChatSocialHandlers.h"
#include "handlers/InstanceHandlers.h"
#include "handlers/ItemGainHandlers.h"
#include "handlers/QuestCueHandlers.h"
#include "handlers/LoginHandlers.h"
#include "handlers/MapEntryHandlers.h"
#include "handlers/SpellCombatHandlers.h"
#include "handlers/MountPetTitleHandlers.h"
#include "handlers/GuildSiegeHandlers.h"
#include "handlers/TeamHandlers.h"
#include "handlers/TradeDuelHandlers.h"
#include "handlers/MovementHandlers.h"
#include "handlers/OperatingVipHandlers.h"
#include "handlers/UnitStateHandlers.h"
#include "handlers/WorldEventHandlers.h"
#include "handlers/RankingArenaHandlers.h"
#include "handlers/WorldObjectHandlers.h"
#include "net/GameSession.h"
#include "platform/Log.h"

namespace {
// A plain pointer that owns nothing; the constructor sets it and the destructor resets it.
GameSessionHandler* gInstance = nullptr;
}

GameSessionHandler::GameSessionHandler()
    : mLogin(std::make_unique<LoginHandlers>()), mSpellCombat(std::make_unique<SpellCombatHandlers>()),
      mMapEntry(std::make_unique<MapEntryHandlers>()) {
    // Set before the remaining families are built, so Instance() already returns this object
    // inside their constructors, though the members assigned below are still null.
    gInstance = this;
    mMovement = std::make_unique<MovementHandlers>();
    mWorldObject = std::make_unique<WorldObjectHandlers>();
    mItemGain = std::make_unique<ItemGainHandlers>();
    mQuestCue = std::make_unique<QuestCueHandlers>();
    mMountPetTitle = std::make_unique<MountPetTitleHandlers>();
    mRankingArena = std::make_unique<RankingArenaHandlers>();
}

// The tables it filled hold handlers bound to it: they go with it.
GameSessionHandler::~GameSessionHandler() {
    // An older handler that goes after a newer one was made must leave the newer one's pointer
    // alone.
    if (gInstance == this) gInstance = nullptr;
    // mFilled may point to a session that is gone, so it is compared with the current one before
    // use. Clearing happens in the destructor body, while the family objects still exist.
    if (mFilled && mFilled == GameSession::Instance()) mFilled->Handlers().Clear();
}

GameSessionHandler* GameSessionHandler::Instance() { return gInstance; }

void GameSessionHandler::InitPacketHandlerTable() {
    GameSession* session = GameSession::Instance();
    if (!session) {
        plaf::Log::Error("InitPacketHandlerTable: no game session, no handler registered.");
        return;
    }
    mFilled = session;
    PacketHandlerTable& table = session->Handlers();
    table.Clear();
    // A new fill starts the warnings afresh, so a pending opcode warns once per fill.
    mWarned.reset();
    for (const HandlerRecord& record : HandlerRecords()) RegisterRecord(table, record);
    mLogin->Register(table);
    mSpellCombat->Register(table);
    ChatSocialHandlers::Register(table);
    UnitStateHandlers::Register(table);
    GuildSiegeHandlers::Register(table);
    TeamHandlers::Register(table);
    TradeDuelHandlers::Register(table);
    mMovement->Register(table);
    mWorldObject->Register(table);
    mMapEntry->Register(table);
    InstanceHandlers::Register(table);
    WorldEventHandlers::Register(table);
    mItemGain->Register(table);
    mQuestCue->Register(table);
    mMountPetTitle->Register(table);
    mRankingArena->Register(table);
    AuctionShopHandlers::Register(table);
    BattlefieldHandlers::Register(table);
    OperatingVipHandlers::Register(table);
    // Empty and pending records were bound above, so this finds built records that no family has
    // bound. It only logs; the fill stands.
    for (const HandlerRecord& record : HandlerRecords())
        if (!table.IsRegistered(record.opcode))
            plaf::Log::Error("InitPacketHandlerTable: " + record.handlerName + " has no handler.");
}

SessionHandleStatus GameSessionHandler::HandlePacket(NetPacketPtr& pck) {
    GameSession* session = GameSession::Instance();
    return session ? session->Handlers().HandlePacket(pck) : SessionHandleStatus::SessionHandleUnhandle;
}

// Built handlers are bound by their family afterwards.
void GameSessionHandler::RegisterRecord(PacketHandlerTable& table, const HandlerRecord& record) {
    auto opcode = static_cast<GAME_OPCODE>(record.opcode);
    if (record.state == HandlerState::Built) return;
    if (record.state == HandlerState::Empty) {
        // The variadic lambda accepts any arguments, so one body serves both the plain and the
        // request signature.
        auto empty = [](auto&&...) { return SessionHandleStatus::SessionHandleSuccess; };
        if (record.kind == HandlerKind::Request) table.RegisterRpc(opcode, empty);
        else table.Register(opcode, empty);
        return;
    }
    // The record is captured by reference and read on every call, so the records must live as long
    // as the table's entries.
    auto pending = [this, &record](auto&&...) { return Pending(record); };
    if (record.kind == HandlerKind::Request) table.RegisterRpc(opcode, pending);
    else table.Register(opcode, pending);
}

SessionHandleStatus GameSessionHandler::Pending(const HandlerRecord& record) {
    // Only the warning is limited to once; every packet still gets the unhandled answer.
    if (!mWarned.test(record.opcode)) {
        mWarned.set(record.opcode);
        plaf::Log::Warning(record.handlerName + " is not built yet.");
    }
    return SessionHandleStatus::SessionHandleUnhandle;
}
