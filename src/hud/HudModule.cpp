/*
 * Ties the HUD to the rest of the client in two ways: it registers window classes with the
 * component factory, pairing field names with members, and it fills hook slots through which other
 * folders reach the HUD. Fills go through one shared record, gFills, so that Uninstall can take
 * back exactly what Install put in. Handlers that need a window or manager look it up at the time
 * of the call, so Install can run before any of them exists.
 */
#include "hud/HudModule.h"

#include "app/AppUiHooks.h"
#include "app/StartUpHooks.h"
#include "data/ports/PromptPort.h"
#include "hud/HudHooks.h"
#include "hud/LoginPendingBox.h"
#include "hud/PromptBoxMgr.h"
#include "hud/TargetFrameHooks.h"
#include "hud/WaitingBox.h"
#include "hud/guides/GuideClasses.h"
#include "hud/mainview/MainView.h"
#include "hud/mainview/MainViewClasses.h"
#include "hud/mainview/MainViewHooks.h"
#include "net/GameSessionHooks.h"
#include "hud/notices/HornScrollForm.h"
#include "hud/notices/InstantNotice.h"
#include "hud/notices/ScrollingNewsForm.h"
#include "resources/SfxUILoader.h"
#include "hud/prompts/BubblingBoxManager.h"
#include "hud/prompts/PromptClasses.h"
#include "hud/prompts/ExpPromptBox.h"
#include "hud/prompts/ExpPromptHooks.h"
#include "hud/prompts/ExpPromptMgr.h"
#include "platform/ComponentFactory.h"
#include "ui/UiClassFields.h"
#include "ui/MessageManagerHooks.h"
#include "ui/UiHooks.h"

namespace HudModule {

namespace {
// A fill made without this record would survive Uninstall, unless its slot belongs to one of the
// SlotGroups.
plaf::HookFills gFills;
}

void Install() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        // Each block limits its builder b to one class. The CodeShare helper adds the fields of
        // the form base, and the window's own fields follow.
        auto b = factory.Register<WaitingBox>("WaitingBox");
        CodeShare::TableFormFields(b);
        b.Field("loadingSpr", &WaitingBox::loadingSpr).Field("tipsLabel", &WaitingBox::tipsLabel);
    }
    {
        auto b = factory.Register<LoginPendingBox>("LoginPendingBox");
        CodeShare::AnimationFormFields(b);
        b.Field("m_lblServerName", &LoginPendingBox::m_lblServerName)
            .Field("m_lblPendingCount", &LoginPendingBox::m_lblPendingCount)
            .Field("m_lblPendingTime", &LoginPendingBox::m_lblPendingTime);
    }

    // The prompts: their windows, the floating queue behind every feature's prompt, the
    // prompt of the return to the login scene, and the window cache's close call.
    HudPrompts::RegisterClasses();
    // PromptBoxMgr::PopPromtpBubblingBox runs this same slot, so prompts from the HUD and from
    // other folders end in one queue.
    gFills.Fill(PromptPort::Get().PopPromptBubblingBox, &PromptBoxMgr::QueueBubblingText);
    // The slot carries only a text, so the choice to discard repeats is fixed to true here: a text
    // equal to the last one is dropped while the queue still holds something.
    gFills.Fill(AppUiHooks::Get().ShowBubblingPrompt,
                [](const std::string& text) { PromptBoxMgr::PopPromtpBubblingBox(text, true); });
    gFills.Fill(UiHooks::Get().PromptBoxClose, &PromptBoxMgr::Close);
    // As above, but the caller gives a text id, which is looked up before queueing.
    gFills.Fill(GameSessionHooks::Get().PromptText4UI,
                [](uint32_t textId) { PromptBoxMgr::PopPromtBubblingBoxByText4UI(textId, true); });
    // The item-gain boxes: their manager among the first components of the start object.
    gFills.Fill(StartUpHooks::Get().AddBubblingBoxManager,
                [](plaf::GameObject& start) { start.AddComponent<BubblingBoxManager>(); });
    // Without a manager there is nothing to close, and the call does nothing.
    gFills.Fill(UiHooks::Get().BubblingBoxClose, [] {
        if (BubblingBoxManager* manager = BubblingBoxManager::Instance()) manager->Close();
    });
    // A new message box replaces the one before it, whose onFinished is then not called by the
    // replacement.
    gFills.Fill(MessageManagerHooks::Get().PopPromptMsgBox,
                [](const std::string& text, float seconds, std::function<void()> onFinished) {
                    PromptBoxMgr::PopPromptMsgBox(text, seconds, std::move(onFinished));
                });

    // The guides and the shows: the tutorial component, the guide windows, the function shows.
    HudGuides::RegisterClasses();
    // The main screen's second window class.
    HudMain::RegisterClasses();
    // The view is asked for at each call, so a redraw requested before the main view exists is
    // simply dropped.
    gFills.Fill(HudHooks::Get().RedrawMainView, [] {
        if (MainView* view = MainView::Instance()) view->Dirty(true);
    });

    // The notices: the instant lines and the news strip of the system messages, the horn strip.
    {
        auto b = factory.Register<InstantNotice>("InstantNotice");
        CodeShare::FormFields(b);
        b.Field("lbNotice", &InstantNotice::lbNotice).Field("showTime", &InstantNotice::showTime);
    }
    // A notice that comes while there is no InstantNotice window is dropped, not kept for later.
    gFills.Fill(MessageManagerHooks::Get().AddInstantNotice, [](const std::string& text) {
        if (InstantNotice* lines = InstantNotice::Instance()) lines->AddNoticeMsg(text);
    });
    {
        auto b = factory.Register<ScrollingNewsForm>("ScrollingNewsForm");
        CodeShare::FormFields(b);
        b.Field("Ts", &ScrollingNewsForm::Ts)
            .Field("us", &ScrollingNewsForm::us)
            .Field("bg", &ScrollingNewsForm::bg)
            .Field("sfxUILoader", &ScrollingNewsForm::sfxUILoader)
            .Field("fullScreenSfx", &ScrollingNewsForm::fullScreenSfx);
    }
    {
        auto b = factory.Register<HornScrollForm>("HornScrollForm");
        CodeShare::FormFields(b);
        b.Field("Bg", &HornScrollForm::Bg).Field("Message", &HornScrollForm::Message);
    }
    // As with the instant lines, news without a ScrollingNewsForm to take it is lost.
    gFills.Fill(MessageManagerHooks::Get().PushScrollingNews, [](const std::string& text) {
        if (ScrollingNewsForm* news = ScrollingNewsForm::Instance()) news->PushMessage(text);
    });
    {
        // These two register only their own fields; no form helper is called for them.
        factory.Register<ExpPromptBox>("ExpPromptBox")
            .Field("lblText", &ExpPromptBox::lblText)
            .Field("fDurationTime", &ExpPromptBox::fDurationTime);
        factory.Register<ExpPromptMgr>("ExpPromptMgr")
            .Field("mBoxTemplate", &ExpPromptMgr::mBoxTemplate)
            .Field("lblSpeed", &ExpPromptMgr::lblSpeed);
    }
}

// The fills go first, so that no other folder can queue a prompt through them after Reset has
// emptied the queues. The groups are cleared last, which also empties the slots that other folders
// filled for the HUD.
void Uninstall() {
    gFills.ClearAll();
    PromptBoxMgr::Reset();
    for (plaf::HookGroup* group : SlotGroups()) group->Clear();
}

// The pointers lead to the shared groups, so the caller must not delete them. A new slot group of
// the HUD has to be added here, or Uninstall leaves its slots filled.
std::vector<plaf::HookGroup*> SlotGroups() {
    return {&HudHooks::Get(), &MainViewHooks::Get(), &TargetFrameHooks::Get(), &ExpPromptHooks::Get()};
}

} // namespace HudModule
