/*
 * RegisterClasses enters each prompt class in the component factory under a text name and ties
 * field names to members through the builder that Register returns. Fields of a shared base are
 * added by helper functions, so each class block lists only what is its own.
 */
#include "hud/prompts/PromptClasses.h"

#include "hud/PromptBoxMgr.h"
#include "hud/prompts/BubblingBox.h"
#include "hud/prompts/BubblingBoxManager.h"
#include "hud/prompts/PromptListBox.h"
#include "hud/prompts/PromptMessageTable.h"
#include "hud/prompts/PromptMsgBox.h"
#include "platform/ComponentFactory.h"
#include "ui/UiClassFields.h"

namespace HudPrompts {

namespace {
// PromptListBox has a pure virtual Insert and cannot be created itself, so its table field is
// bound once for each concrete window.
template <class T> void ListBoxFields(plaf::ComponentFactory::Builder<T>& b) {
    CodeShare::FormFields(b);
    b.Field("MessageTable", &T::MessageTable);
}
} // namespace

// The quoted names are plain strings that the compiler does not check against the members.
// Renaming a member leaves its string as it was, so spellings such as "iconQulity" and
// "m_msgColliderl" have to match whatever refers to them by name.
void RegisterClasses() {
    auto& factory = plaf::ComponentFactory::Instance();
    factory.Register<PromptBoxMgr>("PromptBoxMgr");
    {
        auto b = factory.Register<PromptMessageTable>("PromptMessageTable");
        b.Field("m_template", &PromptMessageTable::m_template).Field("SlideTime", &PromptMessageTable::SlideTime);
    }
    {
        auto b = factory.Register<PromptMessageSlot>("PromptMessageSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_sprBg", &PromptMessageSlot::m_sprBg)
            .Field("m_Content", &PromptMessageSlot::m_Content)
            .Field("MessageTable", &PromptMessageSlot::MessageTable)
            .Field("Interval", &PromptMessageSlot::Interval);
    }
    {
        auto b = factory.Register<PromptBubblingBox>("PromptBubblingBox");
        ListBoxFields(b);
    }
    {
        auto b = factory.Register<PromptExpBox>("PromptExpBox");
        ListBoxFields(b);
        // These five values are what PromptExpBox::Insert passes on for each message: font size,
        // start and end of the slide, and the alpha at both ends.
        b.Field("m_fontSize", &PromptExpBox::m_fontSize)
            .Field("m_startPos", &PromptExpBox::m_startPos)
            .Field("m_endPos", &PromptExpBox::m_endPos)
            .Field("m_startAlpha", &PromptExpBox::m_startAlpha)
            .Field("m_endAlpha", &PromptExpBox::m_endAlpha);
    }
    // No fields are bound here: its queues begin empty and are filled at run time.
    factory.Register<BubblingBoxManager>("BubblingBoxManager");
    {
        auto b = factory.Register<BubblingBox>("BubblingBox");
        CodeShare::FormFields(b);
        b.Field("loadingSpr", &BubblingBox::loadingSpr)
            .Field("tipsLabel", &BubblingBox::tipsLabel)
            .Field("gbLabelExt", &BubblingBox::gbLabelExt)
            .Field("lbltipsExt", &BubblingBox::lbltipsExt)
            .Field("icon", &BubblingBox::icon)
            .Field("iconQulity", &BubblingBox::iconQulity)
            .Field("m_basePanel", &BubblingBox::m_basePanel);
    }
    {
        auto b = factory.Register<PromptMsgBox>("PromptMsgBox");
        CodeShare::FormFields(b);
        b.Field("m_bg", &PromptMsgBox::m_bg)
            .Field("m_msg", &PromptMsgBox::m_msg)
            .Field("m_msgColliderl", &PromptMsgBox::m_msgColliderl);
    }
}

} // namespace HudPrompts
