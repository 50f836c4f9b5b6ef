// What the local player's spell, chat, queue and fishing operations call in subsystems
// built after the world objects. An empty slot does nothing, and a query left empty gives
// the default named beside it.
#pragma once

#include <cstdint>
#include <string>

#include "app/ObjGUID.h"
#include "net/ChatDef.h"
#include "platform/HookSlot.h"

class AnimationComponentView;
class HeroController;

struct HeroStateHooks : plaf::HookGroupOf<HeroStateHooks> {
    HeroStateHooks() : HookGroupOf("HeroStateHooks") {}

    // The legacy session's chat handler: ChatSocialHandler::SendChatMessage(channel, guid,
    // content, 0, 0) (the whispers).
    HOOK_SLOT(SendChatMessage, void(ChatDef::ChannelType channel, ObjGUID guid, const std::string& content));
    // MainView::ItemFlyToBackPack: an item flies into the bag; the main screen calls
    // Hero::DeleteFlyItemID when it lands.
    HOOK_SLOT(ItemFlyToBackPack, void(uint32_t itemId));
    // PlayerController::SetFishRod(nFishRod, yDegree) on the hero's controller (0 hides the rod).
    HOOK_SLOT(SetFishRod, void(HeroController& controller, uint32_t nFishRod, float yDegree));
    // The animation component of the hero's controller; default null: none.
    HOOK_SLOT(ControllerAnimation, AnimationComponentView*(HeroController& controller));
};
HOOK_GROUP_EXTERN(HeroStateHooks);
