// What the front end needs of subsystems built after it. Each fills its slot when it is
// installed; tests fill them with stand-ins. A slot left empty does nothing (or answers
// the default named beside it).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontend/RandomNamePools.h"
#include "platform/HookSlot.h"

class GC_CharacterItem;
class ItemEquipSuit;
class RuleItem;

struct FrontendHooks : plaf::HookGroupOf<FrontendHooks> {
    FrontendHooks() : HookGroupOf("FrontendHooks") {}

    // The identity the platform SDK returned at its sign-in (PlafPlugin::GetAccountInfo).
    struct SdkAccount {
        std::string uid;
        std::string token;  // a credential: never logged
    };
    HOOK_SLOT(SdkAccountInfo, SdkAccount());  // default: two empty texts

    // The local hero's account fields after a sign-in: Hero::username and the credential
    // Hero::password.
    HOOK_SLOT(SetHeroAccount, void(const std::string& userName, const std::string& password));
    // Hero::selectGUID: the character the character select window preselects.
    HOOK_SLOT(SetHeroSelectGUID, void(uint32_t characterId));

    // The local hero's name (Locatable::Name); default "".
    HOOK_SLOT(HeroName, std::string());

    // --- the character select window ---
    // The character handler's list (CharacterHandler::Characters); null without a handler.
    HOOK_SLOT(CharacterList, const std::vector<std::shared_ptr<GC_CharacterItem>>*());
    // Hero::m_ChooseClass: the career of the character being entered.
    HOOK_SLOT(SetHeroChooseClass, void(uint32_t career));
    // The in-world state's remembered camera distance (GameState::CameraDistance).
    HOOK_SLOT(SetInWorldCameraDistance, void(float distance));
    // ItemSuitManager::GetBestForgeSuit over a character's appearance items: the suit and
    // the forge level reached; nothing without a suit.
    struct ForgeSuit {
        const ItemEquipSuit* suit = nullptr;
        uint32_t level = 0;
    };
    HOOK_SLOT(GetBestForgeSuit, std::optional<ForgeSuit>(const std::array<std::shared_ptr<const RuleItem>, 16>& items));

    // The server list view's fetch when it opens (LoginRequestManager::StartGetServerList).
    HOOK_SLOT(StartGetServerList, void());

    // --- the settings window ---
    // The local hero's path-movement object off (Hero's PathMoveComponent::SetMovementObjActive).
    HOOK_SLOT(HeroPathMoveOff, void());
    // The off-line hosting information request (OffLineOnHookMgr::SendOnHookInfo); `done` runs
    // when it is answered. Default: never answered.
    HOOK_SLOT(SendOnHookInfo, void(std::function<void()> done));
    // OffLineOnHookMgr::GetSurplusTime(), the remaining hosting time as shown; default "".
    HOOK_SLOT(OnHookSurplusTime, std::string());
    // OffLineOnHookMgr::onHookMapId; default 0 (no hosting map).
    HOOK_SLOT(OnHookMapId, uint32_t());

    // --- the character create window ---
    // The name pools rebuilt by their owner (GameState::InitRandomName); default: the front
    // end builds them from the random name table the same way.
    HOOK_SLOT(InitRandomName, RandomNamePools());
};
HOOK_GROUP_EXTERN(FrontendHooks);
