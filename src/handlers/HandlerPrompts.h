// What the handler families share for the player's side: floating prompts from the UI
// texts, windows closed by type on the main stack and the local player's full ObjGUID.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "hud/PromptBoxMgr.h"
#include "ui/FormType.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace handlers {

// A floating prompt of the UI text, formatted with `args` when there are any; a text equal
// to the one before it is dropped.
inline void Prompt(uint32_t textId, const std::vector<FormatArg>& args = {}) {
    PromptBoxMgr::PopPromtpBubblingBox(args.empty() ? DataManager::GetText4UI(textId) : DataManager::GetText4UI(textId, args),
                                       true);
}

// Closes the window of that type when it is on the main stack.
inline void CloseOnMainStack(CodeShare::FormType type) {
    CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
    if (CodeShare::Form* form = main ? main->GetFormFromStack(type) : nullptr) form->SafeClose();
}

// Messages that carry a full ObjGUID name the local player by all 64 bits of it.
inline bool IsLocalPlayer(ObjGUID guid) { return guid == Hero::Instance().Guid(); }

} // namespace handlers
