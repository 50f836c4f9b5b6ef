/*
 * Keeps the single local player object, made on first use, and ties it to its managers, session
 * and controller. The constructor takes its managers from factory slots, so those must be filled
 * before the first call of Instance: a manager missing then stays null, while social and store try
 * again at each access. Clear wipes the character's state and runs Reset on the way;
 * ResetBeforeLoadScene and OnNewInstance drop smaller parts of it.
 */
#include "world/Hero.h"

#include <algorithm>
#include <memory>

#include "app/MPEventManager.h"
#include "features/guild/records/Gang.h"
#include "frontend/settings/GameSetting.h"
#include "net/XGameSession.h"
#include "platform/Time.h"
#include "ui/lists/RedDotManager.h"
#include "world/CharacterHandler.h"
#include "world/HeroHooks.h"

namespace {

using U64 = ObjectDef::UNIT64_PROPERTIES;

std::unique_ptr<Hero> gHero;

// A container or manager from its factory slot, or null.
template <class T, class Factory, class... Args> std::shared_ptr<T> Make(const Factory& factory, Args&... args) {
    // An empty slot gives null, which is why the users of these managers test the pointer first.
    return factory ? factory(args...) : nullptr;
}

} // namespace

// --- construction ---

Hero::Hero() : Player(ObjectDef::OBJECT_TYPE::TYPE_HERO) {
    HeroHooks& hooks = HeroHooks::Get();
    m_VipManager = Make<VipManager>(hooks.MakeVipManager);
    m_requestTeamInfo = Make<stTeamInfo>(hooks.MakeTeamInfo);
    m_teamAutoMatchInfo = Make<stTeamAutoMatchInfo>(hooks.MakeTeamAutoMatchInfo);
    // The storages get a hero that is still being built. Their factories may keep the reference
    // but must not call Hero::Instance(), which would start building a second hero because gHero
    // is not set yet.
    m_ItemStorage = Make<ItemStorage>(hooks.MakeItemStorage, *this);
    m_QuestStorage = Make<QuestStorage>(hooks.MakeQuestStorage, *this);
    m_PetStorage = Make<PetStorage>(hooks.MakePetStorage, *this);
    m_allCombatSpells.clear();
    m_RealEquipedCastSpells.clear();
    const GameSetting& settings = GameSetting::Instance();
    username = settings.m_userName_save.value_or(std::string());
    password = settings.m_password_save.value_or(std::string());
    selectGUID = settings.m_SelectChar_save;
}

Hero::~Hero() = default;

Hero& Hero::Instance() {
    if (!gHero) gHero.reset(new Hero());
    return *gHero;
}

// References taken from Instance() before this call are dangling afterwards; the next call builds
// a new hero with the slots filled at that time.
void Hero::ResetInstanceForTests() { gHero.reset(); }

// --- access ---

void Hero::SetHeroController(HeroController* controller) {
    mController = controller;
    // A null controller only clears the pointer; there is nothing to tell a controller that is
    // gone.
    if (controller) RunHook(HeroHooks::Get().SetControllerHero, *controller, *this);
}

void Hero::GameServerSession(XGameSession* session) {
    // Setting the same session again must not run InitHandlers a second time.
    if (session == m_GameSession) return;
    m_GameSession = session;
    if (!session) return;
    // The hero and the character handler are in place before InitHandlers runs. A handler the
    // session already has is kept.
    session->MyHero = this;
    if (!session->m_CharacterHandler) session->m_CharacterHandler = std::make_shared<CharacterHandler>(*session);
    session->InitHandlers();
}

Social* Hero::social() {
    if (!m_Social) m_Social = Make<Social>(HeroHooks::Get().MakeSocial, *this);
    return m_Social.get();
}

zov_StoreMgr* Hero::store() {
    if (!m_store) m_store = Make<zov_StoreMgr>(HeroHooks::Get().MakeStoreMgr, *this);
    return m_store.get();
}

int32_t Hero::GetLevel() const {
    // The level is read through the controller's unit and not from this object; without a
    // controller, a unit or a filled slot it is 1.
    if (!mController) return 1;
    const Unit* unit = AskHook<const Unit*>(HeroHooks::Get().ControllerUnit, nullptr, *mController);
    return unit ? unit->Level() : 1;
}

// --- virtual operations ---

float Hero::GetMoveSpeed() const { return AskHook<float>(HeroHooks::Get().MoveSpeedReal, Unit::GetMoveSpeed()); }

// The cap keeps one long frame from turning into one long step of movement.
float Hero::GetMoveDeltaTime() const { return std::min(Unit::GetMoveDeltaTime(), kMaxMoveDeltaTime); }

// Only the first call in a frame gets true, so asking uses up the frame's turn: a check made just
// for information would take it from the real mover.
bool Hero::HasMoveOwnership4Frame() const {
    const int64_t frame = plaf::Time::FrameCount();
    if (frame == mMoveOwnershipFrame) return false;
    mMoveOwnershipFrame = frame;
    return true;
}

bool Hero::CanSyncPosition2Server() const { return !IsAnimMoveNetMoving() && !IsSmoothStopMove4NetMoving(); }

WorldItem* Hero::GetEquipment(uint32_t attachType) const {
    const auto& items = HeroHooks::Get().GetEquipItems;
    if (attachType == 0 || !m_ItemStorage || !items) return nullptr;
    std::vector<WorldItem*> equipment = items(*m_ItemStorage);
    // Types count from 1: type 3 is equipment[2], and with only two items it gives null. Type 0
    // was turned away above, before the subtraction could wrap around.
    return attachType <= equipment.size() ? equipment[attachType - 1] : nullptr;
}

// --- resets ---

void Hero::Reset() {
    Player::Reset();
    waitMailProcessItem = -1;
    waitMailProcessMoney = -1;
    m_thismonthsignin.clear();
    m_MapAllPlayer.clear();
    if (m_teamAutoMatchInfo) RunHook(HeroHooks::Get().ResetTeamAutoMatchInfo, *m_teamAutoMatchInfo);
    InitBossTreasureFollow();
}

void Hero::Clear(bool /*isReconnection*/) {
    HeroHooks& hooks = HeroHooks::Get();
    // From here on the health presentation no longer takes any id for the local player's.
    SetGuid(ObjGUID::ObjGUID_NULL);
    m_Team = nullptr;
    if (m_requestTeamInfo) RunHook(hooks.ClearTeamInfo, *m_requestTeamInfo);

    bHasSpellSeeSpecial = false;
    uWeakenEffect = 0;
    tmpPKMode = 0;
    m_hasGetSevenDaysGfits.clear();
    m_ReceivedKeyReward.clear();
    oldMapId = 0;
    m_oldMapInfo = nullptr;
    m_gang.reset();
    m_gangApplyList.reset();
    m_FightingWithoutBuff = 0;
    killerName.clear();

    // The session and the controller stay attached through Clear; only the session's unread chats
    // are emptied.
    if (m_GameSession) RunHook(hooks.ClearUnreadChatGuids, *m_GameSession);

    Reset();

    IsFollowLeader(false);
    m_yunBiao = false;
    m_durationTime = 0;
    m_curServerTime = 0;
    m_biaoJuGoAway(false);
    m_bCanStrengthen = false;

    RunHook(hooks.ClearAllPrompts);
    m_nRightNum = 0;
    m_nAnswerIndex = -1;

    // With the maximum at 0 the hurt voice stays off, as PlayHitEffect asks for a maximum above 0.
    SetS64Value(Cell(U64::UNIT64_FIELD_HP), 0);
    SetS64Value(Cell(U64::UNIT64_FIELD_HP_MAX), 0);

    ClearQuickBuy();
    ClearTimeZonePrompt();
    ClearBossTreasure();

    RedDotManager::Instance().Clear();
    if (m_VipManager) RunHook(hooks.ClearVipManager, *m_VipManager);

    mIsShowShortcutRenew = true;
    m_benefits.clear();
    m_CheckEdTimeForRaword.clear();
    nNewDayCheckTime = 0;
}

void Hero::ResetBeforeLoadScene() {
    m_nEnterBossId = 0;
    m_LootBonusPlayer.clear();
}

void Hero::OnNewInstance() {
    CleanMoveStatus();
    CleanAllSpellBuffs();
    ClearAllSpellModifierInfos();
    // The hero's own movement, buffs and spell modifiers are cleared even without a controller;
    // only the two calls below need one.
    if (!mController) return;
    RunHook(HeroHooks::Get().ClearSpellCastStopeds, *mController);
    RunHook(HeroHooks::Get().ClearMovementStatus, *mController);
}

// A new day asks the server for nothing in this client.
void Hero::SendGetNewDayPack() {}

// Nothing to check here: under auto control the player controller uses the potions itself.
void Hero::CheckMedicineHp() {}
