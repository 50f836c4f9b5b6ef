/*
 * Connects the target frame to the rest of the program in two ways. Install first registers the
 * head block and the frame under their class names, tying field names to members, then fills the
 * TargetFrameHooks entries with functions that forward to the live SecondHeadForm. Uninstall
 * empties those hooks again through gFills.
 */
#include "hud/target/HudTargetModule.h"

#include "hud/TargetFrameHooks.h"
#include "hud/target/SecondHeadData.h"
#include "hud/target/SecondHeadForm.h"
#include "platform/ComponentFactory.h"
#include "ui/UiClassFields.h"

namespace HudTargetModule {

namespace {
// Shared by Install and Uninstall: a hook filled without going through it would outlast Uninstall.
plaf::HookFills gFills;
}

void Install() {
    auto& factory = plaf::ComponentFactory::Instance();
    // The strings are the names the templates use, so renaming a member is harmless but changing
    // its string breaks the binding.
    factory.Register<SecondHeadData>("SecondHeadData")
        .Field("HeadIcon", &SecondHeadData::HeadIcon)
        .Field("SectIcon", &SecondHeadData::SectIcon)
        .Field("ElementIcon", &SecondHeadData::ElementIcon)
        .Field("Hp", &SecondHeadData::Hp)
        .Field("HpFg", &SecondHeadData::HpFg)
        .Field("m_lblHp", &SecondHeadData::m_lblHp)
        .Field("m_lblMp", &SecondHeadData::m_lblMp)
        .Field("Mp", &SecondHeadData::Mp)
        .Field("Name", &SecondHeadData::Name)
        .Field("PlayerLevel", &SecondHeadData::PlayerLevel)
        .Field("Class", &SecondHeadData::Class)
        .Field("m_bIsBoss", &SecondHeadData::m_bIsBoss);
    {
        auto b = factory.Register<SecondHeadForm>("SecondHeadForm");
        CodeShare::FormFields(b);
        b.Field("mOther", &SecondHeadForm::mOther)
            .Field("mBoss", &SecondHeadForm::mBoss)
            .Field("playerDebuffGrid", &SecondHeadForm::playerDebuffGrid)
            .Field("bossDebuffGrid", &SecondHeadForm::bossDebuffGrid)
            .Field("m_showTime", &SecondHeadForm::m_showTime);
    }

    // The player control and the top bar reach the frame through these while it exists.
    auto& hooks = TargetFrameHooks::Get();
    // The frame is looked up on each call instead of being captured, since it can be destroyed and
    // created again while the hooks stay filled. Without a frame the call does nothing.
    gFills.Fill(hooks.SetInteractiveGO, [](LocatableController* target, bool force) {
        if (SecondHeadForm* frame = SecondHeadForm::Instance()) frame->SetInteractiveGO(target, force);
    });
    // Null means either that there is no frame or that the frame has no target.
    gFills.Fill(hooks.GetLocatableController, []() -> LocatableController* {
        SecondHeadForm* frame = SecondHeadForm::Instance();
        return frame ? frame->GetLocatableController() : nullptr;
    });
    gFills.Fill(hooks.ShowPanel, [](bool show, bool force) {
        if (SecondHeadForm* frame = SecondHeadForm::Instance()) frame->ShowPanel(show, force);
    });
}

// The classes stay registered: the templates of a later start read the same names.
void Uninstall() { gFills.ClearAll(); }

} // namespace HudTargetModule
