// The local player: the data object of the player's own character, a Player of object type
// 13 that exists once for the whole run. Signing out, returning to the login scene or
// changing character clears it (Clear), and the next character's create block fills the
// same object again. Beside the unit and player state it carries the per-account state of
// the features (HeroState). Main thread only.
//
// The hero's create block (read after SetHeroController and Reset):
//   1. the player part (Player.h), with the unit part's buff, cooldown and modifier blocks
//   2. the item containers: u32 bag capacity, u32 bank capacity, the equipment, bag and
//      bank item lists, u8 count of extension bags each a u32 capacity and an item list
//      (an item list: u16 count of item records)
//   3. the quests: u16 count of quest records, u16 count of watched quests (u32 quest type
//      id, i8 status), one u32 handed on with QUEST_ADD
//   4. the welfare block: u32 sign-in month, u32 sign-in days, u8 count of (u32, u32),
//      u8 unused, u32 online time of the day, u8 count of (u32 reward id, u32 state),
//      u8 unused, u8 count of (u32, u32)
//   5. the unlocked functions: u16 count of u32 function ids
//   6. a buff block and 7. a cooldown block, as in the unit part
// and nothing after them. Counts never reserve anything: a block shorter than its counts
// fails at the first missing field, and what was read before it stays.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <stdexcept>

#include "data/ChequeType.h"
#include "world/HeroState.h"
#include "world/Player.h"

class HeroController;

// A part of the hero's create block that this client cannot read (its records belong to a
// subsystem not built here); the message names the list.
class HeroBlockError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Hero : public Player, public HeroState {
public:
    // The currencies that have a bank amount.
    static constexpr std::array<CurrencyType, 2> sBankCurrencies = {CurrencyType::Gold, CurrencyType::BindGold};
    // The longest move step of one frame, in seconds.
    static constexpr float kMaxMoveDeltaTime = 0.125f;
    static constexpr float kQuickBuyInterval = 2.0f;

    // Made at first use, never absent.
    static Hero& Instance();
    // Tests only: the next Instance() makes a new hero.
    static void ResetInstanceForTests();

    ~Hero() override;

    // --- access ---
    HeroController* Controller() const { return mController; }
    // Only the field (the controller's own binding does the rest).
    void Controller(HeroController* controller) { mController = controller; }
    // Sets the controller and binds it to this hero (PlayerController::MyHero).
    void SetHeroController(HeroController* controller);
    XGameSession* GameServerSession() const { return m_GameSession; }
    // Also binds the session to this hero (XGameSession::MyHero) and gives it its character
    // handler when it has none; the same session again changes nothing.
    void GameServerSession(XGameSession* session);
    ObjGUID Guid4Gs() const { return Guid().GetGuid4Gs(); }
    bool IsLoading() const { return m_isLoading; }
    void IsLoading(bool loading) { m_isLoading = loading; }
    bool IsAddToWorld() const { return m_isAddToWorld; }
    void IsAddToWorld(bool added) { m_isAddToWorld = added; }
    ItemStorage* GetItemStorage() const { return m_ItemStorage.get(); }
    QuestStorage* GetQuestStorage() const { return m_QuestStorage.get(); }
    PetStorage* GetPetStorage() const { return m_PetStorage.get(); }
    // Made at the first request (HeroHooks); null while their subsystems are not there.
    Social* social();
    zov_StoreMgr* store();
    // The level of the unit behind the controller; 1 without a controller or its unit.
    int32_t GetLevel() const;
    // Stores a changed value and raises AUTO_COMBAT_STATE_CHANGE with the hero's id.
    void IsFollowLeader(bool follow);
    bool m_biaoJuGoAway() const { return m_biaojuGoAway_val; }
    void m_biaoJuGoAway(bool goneAway) { m_biaojuGoAway_val = goneAway; }
    // The unlocked functions of the last create block, kept while the in-world state does
    // not take them (HeroHooks::LoadAllUnlockFunctions).
    bool IsFunctionUnlocked(uint32_t functionId) const { return mUnlockFunctions.count(functionId) > 0; }

    // --- life cycle ---
    // The hero's create block (above).
    void ReadFromCreatePacket(NetBuffer& packet) override;
    // After the create block: on the first entry the mail counts and the sit clean, the guild
    // skills, the social lists, HERO_LOAD_PACKET_FINISHED, the loading window hidden.
    void OnLoadPacketFinished();
    // The first-entry requests: attributes, achievements, operating events and, with a
    // guild, its applicants, bank limits, information and members; then the friend
    // applications.
    void SendGetFirstEnterPack();
    // The per-frame step with the real frame time: the legacy session, the combo window,
    // the activity reminders, the boss follow, the quick-buy check, the new-day check, the
    // unit's own step.
    void Update(float updateTime) override;
    void Reset() override;
    // Sign-out, return to the login scene, change of character (the argument is not used).
    void Clear(bool isReconnection);
    void ResetBeforeLoadScene();
    // Map entered: the move status, buffs and spell modifiers go, and the controller's
    // stopped casts and movement status.
    void OnNewInstance();
    // Empty hooks (HeroHooks): a new day began; the medicine check every 2 s.
    void SendGetNewDayPack();
    void CheckMedicineHp();

    // --- the virtual operations the hero overrides ---
    // MoveProver::MoveSpeedReal; the unit's own speed without it.
    float GetMoveSpeed() const override;
    // The unit's step time, at most kMaxMoveDeltaTime.
    float GetMoveDeltaTime() const override;
    // True at most once per rendered frame.
    bool HasMoveOwnership4Frame() const override;
    // False while a server-driven animated move plays or a network-mode stop runs.
    bool CanSyncPosition2Server() const override;
    // From the equipment container: null for attach type 0 or one not below the array's
    // length, else the item of slot attachType - 1 (which may be null).
    WorldItem* GetEquipment(uint32_t attachType) const override;

    // --- steps of Update and Clear ---
    void UpdateCombo(float updateTime);
    void UpdateTimeZone() {}            // the activity reminders
    void UpdateBossTreasureFollow() {}  // the boss follow bookkeeping
    void UpdateQuickBuy(float updateTime);
    void UpdateNewDayCheck();
    void ClearQuickBuy() {}
    void ClearTimeZonePrompt() {}
    void ClearBossTreasure() {}
    void InitBossTreasureFollow() {}

private:
    Hero();

    // Steps 2 to 5 of the create block.
    void ReadItemStorage(NetBuffer& packet);
    void ReadQuestStorage(NetBuffer& packet);
    void ReadWelfareData(NetBuffer& packet);
    void ReadUnlockFunctions(NetBuffer& packet);

    HeroController* mController = nullptr;
    std::set<uint32_t> mUnlockFunctions;
    mutable int64_t mMoveOwnershipFrame = -1;
};
