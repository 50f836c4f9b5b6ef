// What the links do in the window framework and through the ports: prompts, windows on the
// main stack, and the hero's values. Shared by the chat-record and the command links.
#pragma once

#include <cstdint>
#include <string>

#include "app/ObjGUID.h"
#include "app/SIDUID.h"
#include "ui/FormParamter.h"

namespace CodeShare::linkaction {

// A floating prompt (discarding a repeat of the last one).
void Prompt(const std::string& text);
// The text of a text id as a floating prompt; with `arg`, formatted with {0} = arg.
void PromptText(uint64_t textId);
void PromptText(uint64_t textId, uint32_t arg);
// Pops the main stack down to the main view.
void CloseToMainView();
// Pushes a window on the main stack.
void OpenWindow(const std::string& name, FormParamterPtr arg);

bool HeroExists();
uint32_t HeroLevel();
ObjGUID HeroGuid();
SIDUID HeroGangId();

} // namespace CodeShare::linkaction
