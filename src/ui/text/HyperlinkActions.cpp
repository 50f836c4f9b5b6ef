/*
 * Gives link code one place to prompt, open windows and read the hero without testing for a
 * missing layer or hero itself. The window calls do nothing without a UIMainLayer, the hero
 * getters fall back to 0 or a null id, and both PromptText forms end in Prompt.
 */
#include "ui/text/HyperlinkActions.h"

#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/ports/PromptPort.h"
#include "platform/Log.h"
#include "ui/FormType.h"
#include "ui/UIMainLayer.h"
#include "ui/UiHooks.h"
#include "ui/ports/HeroPort.h"

namespace CodeShare::linkaction {

void Prompt(const std::string& text) { RunHook(PromptPort::Get().PopPromptBubblingBox, text, true); }

void PromptText(uint64_t textId) { Prompt(DataManager::GetTextById(textId)); }

void PromptText(uint64_t textId, uint32_t arg) {
    std::string text = DataManager::GetTextById(textId);
    // When Format throws, the assignment has not happened, so the raw text with its placeholder is
    // still prompted after the warning.
    try {
        text = StringBuilderManager::Format(text, arg);
    } catch (const FormatError& e) {
        plaf::Log::Warning("text " + std::to_string(textId) + " does not format: " + e.what());
    }
    Prompt(text);
}

void CloseToMainView() {
    if (UIMainLayer* main = UIMainLayer::Instance()) main->PopAllFormUntilType(FormType::FORM_TYPE_MAINVIEW);
}

void OpenWindow(const std::string& name, FormParamterPtr arg) {
    if (UIMainLayer* main = UIMainLayer::Instance()) main->PushForm(name, arg);
}

bool HeroExists() { return AskHook<bool>(UiHooks::Get().HeroExists, false); }
// A missing hero reads as level 0, so a check for a minimum level above 0 refuses it.
uint32_t HeroLevel() { return HeroExists() ? AskHook<uint32_t>(HeroPort::Get().Level, 0u) : 0u; }
ObjGUID HeroGuid() { return HeroExists() ? AskHook<ObjGUID>(HeroPort::Get().Guid, ObjGUID::ObjGUID_NULL) : ObjGUID::ObjGUID_NULL; }
SIDUID HeroGangId() { return HeroExists() ? AskHook<SIDUID>(HeroPort::Get().m_gangId, SIDUID::SIDUID_NULL) : SIDUID::SIDUID_NULL; }

} // namespace CodeShare::linkaction
