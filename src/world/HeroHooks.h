// The local player's calls into subsystems built after the world objects: the containers
// and managers it owns (factories; null until their subsystems fill them), the readers of
// the blocks of its create block that those subsystems own, the operations of its
// controller, and the feature calls of its life cycle. An empty slot does nothing, and a
// query or factory left empty gives the default named beside it.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/HookSlot.h"

class Hero;
class HeroController;
class ItemStorage;
class NetBuffer;
class PetStorage;
class QuestStorage;
class Social;
class Unit;
class VipManager;
class WorldItem;
class XGameSession;
class zov_StoreMgr;
struct stTeamAutoMatchInfo;
struct stTeamInfo;

// The welfare block of the hero's create block as it was read (a month above 12 as 0).
struct HeroWelfareBlock {
    using Pairs = std::vector<std::pair<uint32_t, uint32_t>>;
    uint32_t signInMonth = 0;
    uint32_t totalSignInDays = 0;
    Pairs signIns;
    uint32_t onlineTime = 0;
    Pairs onlineRewards;  // reward id, state (1: taken)
    Pairs levelRewards;
};

struct HeroHooks : plaf::HookGroupOf<HeroHooks> {
    HeroHooks() : HookGroupOf("HeroHooks") {}

    // --- owned containers and managers (made with the hero, or at first request) ---
    HOOK_SLOT(MakeItemStorage, std::shared_ptr<ItemStorage>(Hero& owner));
    HOOK_SLOT(MakeQuestStorage, std::shared_ptr<QuestStorage>(Hero& owner));
    HOOK_SLOT(MakePetStorage, std::shared_ptr<PetStorage>(Hero& owner));
    HOOK_SLOT(MakeVipManager, std::shared_ptr<VipManager>());
    HOOK_SLOT(MakeTeamInfo, std::shared_ptr<stTeamInfo>());
    HOOK_SLOT(MakeTeamAutoMatchInfo, std::shared_ptr<stTeamAutoMatchInfo>());
    HOOK_SLOT(MakeSocial, std::shared_ptr<Social>(Hero& owner));
    HOOK_SLOT(MakeStoreMgr, std::shared_ptr<zov_StoreMgr>(Hero& owner));

    // --- the blocks of the create block that other subsystems own ---
    // ItemStorage::LoadFromCreatePacket, called when the container exists; default: the
    // block is read to its layout and an item record in it fails the read.
    HOOK_SLOT(LoadItemStorage, void(ItemStorage& storage, NetBuffer& packet));
    // ItemStorage::GetItems(ItemSlotEquipType): the equipment array; default empty.
    HOOK_SLOT(GetEquipItems, std::vector<WorldItem*>(ItemStorage& storage));
    // QuestStorage::LoadFromCreatePacket, the same way for the quest block.
    HOOK_SLOT(LoadQuestStorage, void(QuestStorage& storage, NetBuffer& packet));
    // wupa_WelfareDataModel::parseNetData: the welfare block (the hero keeps its online time
    // and benefits itself).
    HOOK_SLOT(ParseWelfareData, void(const HeroWelfareBlock& block));
    // GameState::LoadAllUnlockFunctions: the unlocked functions. Default: the hero keeps the
    // set and answers GameStatePort::IsFunctionUnlocked from it.
    HOOK_SLOT(LoadAllUnlockFunctions, void(const std::set<uint32_t>& functionIds));

    // --- the hero controller (HeroController, PlayerController, MovementComponent) ---
    HOOK_SLOT(SetControllerHero, void(HeroController& controller, Hero& hero));  // PlayerController::MyHero
    HOOK_SLOT(IsFirstEnterPlayer, bool(const HeroController& controller));      // default false
    HOOK_SLOT(FristEnterSitstateClean, void(HeroController& controller));
    HOOK_SLOT(ClearSpellCastStopeds, void(HeroController& controller));
    HOOK_SLOT(ClearMovementStatus, void(HeroController& controller));  // MovementComponent::ClearStatus
    // The unit behind the controller; default null: none yet.
    HOOK_SLOT(ControllerUnit, const Unit*(const HeroController& controller));
    // MoveProver::MoveSpeedReal, the move speed the server granted; default the unit's own.
    HOOK_SLOT(MoveSpeedReal, float());

    // --- feature calls ---
    HOOK_SLOT(ClearTeamInfo, void(stTeamInfo& info));                         // stTeamInfo::Clear
    HOOK_SLOT(ResetTeamAutoMatchInfo, void(stTeamAutoMatchInfo& info));       // stTeamAutoMatchInfo::Reset
    HOOK_SLOT(ClearVipManager, void(VipManager& manager));                    // VipManager::Clear
    HOOK_SLOT(RefreshAllList, void(Social& social));                          // Social::RefreshAllList
    HOOK_SLOT(RefreshFriendApplyList, void(Social& social));                  // Social::RefreshFriendApplyList
    HOOK_SLOT(ClearAllPrompts, void());                                       // PromptBoxMgr::ClearAll
    // Empties the set of identifiers with unread messages of the session's chat handler.
    HOOK_SLOT(ClearUnreadChatGuids, void(XGameSession& session));
    HOOK_SLOT(HideLoadingForm, void());                                       // FormManager::HideLoadingForm
};
HOOK_GROUP_EXTERN(HeroHooks);
