// Calls out of the update code into subsystems that are built after it (the front end, the
// local player, the tutorial). Those subsystems fill the slots at start (the host wires
// them); an empty slot does nothing.
#pragma once

#include <functional>

struct GlobalRes;

struct UpdateHooks {
    // GlobalSession::OnSelectResConfig: takes over the parsed "resversion.html".
    std::function<void(const GlobalRes&)> OnSelectResConfig;
    // PlafPlugin::QuitGame: the quit buttons of the update prompts.
    std::function<void()> QuitGame;
    // Hero::Clear(isReconnection) of the forced-download logout.
    std::function<void(bool isReconnection)> HeroClear;
    // Ends the hint of the local player's tutorial component when it is in a tutorial.
    std::function<void()> EndTutorialHint;

    static UpdateHooks& Get();
};
