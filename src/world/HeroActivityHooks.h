// What the local player's activity reminders, boss follow and energy transfer call in
// subsystems built after the world objects: the main screen, the tutorial, the link
// commands and the cast bar. An empty slot does nothing, and a query left empty gives the
// default named beside it.
#pragma once

#include <string>

#include "platform/HookSlot.h"

class HeroController;

struct HeroActivityHooks : plaf::HookGroupOf<HeroActivityHooks> {
    HeroActivityHooks() : HookGroupOf("HeroActivityHooks") {}

    // MainView::actRemindTips: whether the reminder tips object is shown; default false.
    HOOK_SLOT(IsActRemindTipsShown, bool());
    // Shows or hides the reminder tips object.
    HOOK_SLOT(ShowActRemindTips, void(bool shown));
    // MainView::SetLevelrewardbtn: re-lays the main screen's reward buttons.
    HOOK_SLOT(SetLevelrewardbtn, void());
    // Sets MainView::m_sLastShowTable, the main screen's remembered table name.
    HOOK_SLOT(SetLastShowTable, void(const std::string& tableName));
    // TutorialComponent::IsInTutorial of the hero's controller; default false.
    HOOK_SLOT(IsInTutorial, bool(HeroController& controller));
    // HyperlinkHelper::ProcessUrl: runs the link of a marked-up text (filled by the world
    // module with the window framework's link commands).
    HOOK_SLOT(ProcessUrl, void(const std::string& markedUpText));
    // Castbar: shows the cast bar and runs it backwards for `chantTime`
    // (Castbar::BeginShowInvertBar).
    HOOK_SLOT(BeginShowInvertBar, void(float chantTime));
};
HOOK_GROUP_EXTERN(HeroActivityHooks);
