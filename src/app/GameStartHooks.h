// What the root (AppGame) calls in later subsystems while it is created and on its first
// frames. An empty slot does nothing.
#pragma once

#include "platform/HookSlot.h"

namespace plaf {
class Component;
class GameObject;
}

struct GameStartHooks : plaf::HookGroupOf<GameStartHooks> {
    GameStartHooks() : HookGroupOf("GameStartHooks") {}

    HOOK_SLOT(GenericStreamHelperInit, void());                     // GenericStreamHelper::DoInit
    HOOK_SLOT(GameSettingInit, void());                             // GameSetting::Init
    HOOK_SLOT(InitGActionAniDic, void());                           // AnimationComponent::InitGActionAniDic
    HOOK_SLOT(LoadBuiltInAssets, void());  // noise texture, capsule collider, player collider
    HOOK_SLOT(InitCombatLogQueue, void());                          // CombatLogMgr::InitCombatLogQueue
    HOOK_SLOT(CreatePlugin, plaf::Component*(plaf::GameObject& root));  // PlafPlugin::CreatePlugin
    HOOK_SLOT(GameSettingLoad, void());
    HOOK_SLOT(GameSettingInitAllSettings, void());
    HOOK_SLOT(GameSettingSet, void());
    HOOK_SLOT(SetHeroGameServerSession, void());                    // Hero::GameServerSession
    HOOK_SLOT(InstantiateAudioController, void());                  // "Audio/QirAudioController"
    HOOK_SLOT(InitWindowManager, void());
    HOOK_SLOT(FormManagerInit, void());                             // FormManager::Init (first frame)
    HOOK_SLOT(SubscribeSession, void());
    HOOK_SLOT(SubscribeReconnectManager, void());
    HOOK_SLOT(InitPacketHandlerTable, void());                      // GameSessionHandler::InitPacketHandlerTable
};
HOOK_GROUP_EXTERN(GameStartHooks);
