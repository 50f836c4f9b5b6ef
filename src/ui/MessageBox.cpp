/*
 * Builds a modal box from a record and tears it down again. SetupArg, or a caller holding the open
 * box, passes the record to SetMsgBoxArgs, which picks a layout by type and calls a Construct
 * overload; that clears the old buttons, writes the text and appends new buttons from the
 * template. A click or an expired count-down reaches MessageButton::OnResponsed, which requests
 * closing and then runs a listener with the box. OnClose saves the toggle's choice while the
 * record is still held, then drops the record.
 */
#include "ui/MessageBox.h"

#include "app/GameTools.h"
#include "platform/BuiltInArchive.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Utf8Encode.h"
#include "platform/ui/UiTools.h"
#include "ui/UILayerStack.h"
#include "ui/UiHooks.h"

void MessageBox::Awake() {
    AnimationForm::Awake();
    // The scroll view is looked up on the text label's direct parent.
    if (plaf::Label* label = Description.Get())
        if (plaf::GameObject* parent = label->GetGameObject()->Parent())
            m_scrollView = plaf::Ref<plaf::ScrollView>(parent->GetComponent<plaf::ScrollView>());
}

void MessageBox::SetupArg(const CodeShare::FormParamterPtr& p) {
    AnimationForm::SetupArg(p);
    // Cleared on each setup so that a listener left from an earlier showing does not run for this
    // one.
    Closelistener = nullptr;
    if (p)
        if (const auto* args = CodeShare::ArgAs<MessageBoxArgPtr>(p->mArg0)) SetMsgBoxArgs(*args);
    GetTransform().SetLocalScale({1, 1, 1});
}

void MessageBox::SetDescriptionLayout(plaf::Label::Alignment alignment, bool setSize) {
    plaf::Label* label = Description.Get();
    if (!label) return;
    label->alignment = alignment;
    label->overflow = plaf::Label::Overflow::ResizeHeight;
    if (setSize) {
        label->width = 568;
        label->height = 160;
    }
}

void MessageBox::SetMsgBoxArgs(const MessageBoxArgPtr& args) {
    if (!args) return;
    // Stored before the buttons are built, because Construct(des) reads the toggle kind from
    // m_Args.
    m_Args = args;
    CanClose = args->canClose;
    switch (args->type) {
    case MessageBoxType::ONE_BTN:
        SetDescriptionLayout(plaf::Label::Alignment::Automatic, true);
        Construct(args->des, args->b1str, args->b1listener, args->cdData, "btn1_normal");
        break;
    case MessageBoxType::TWO_BTN:
    case MessageBoxType::TWO_BTN_WITH_SPRITE: {
        bool sprites = args->type == MessageBoxType::TWO_BTN_WITH_SPRITE;
        SetDescriptionLayout(plaf::Label::Alignment::Automatic, true);
        // The record's second button stands on the left.
        Construct(args->des, args->b2str, args->b2listener, args->b1str, args->b1listener, args->cdData,
                  args->leftCownDown, sprites ? args->btn2Sprite : "btn1_normal",
                  sprites ? args->btn1Sprite : "btn1_normal");
        data = args->data;
        break;
    }
    case MessageBoxType::MAP:
        // MAP keeps the label's own size and the record's order, with button one on the left, and
        // passes no count-down even if the record holds one.
        SetDescriptionLayout(plaf::Label::Alignment::Left, false);
        Construct(args->des, args->b1str, args->b1listener, args->b2str, args->b2listener, nullptr, true, "btn1_normal",
                  "btn1_normal");
        break;
    }
}

// The common first step of both button overloads. It empties the panel, so a refilled box does not
// gather buttons from the previous record.
void MessageBox::Construct(const std::string& des) {
    ClearButton();
    if (plaf::Label* label = Description.Get()) label->SetText(des);
    if (plaf::Toggle* toggle = DontPromptToggle.Get()) {
        bool offer = m_Args && m_Args->bDontPromptType != DontPromptType::DONT_PROMPT_NONE;
        toggle->GetGameObject()->SetActive(offer);
        // A reused box starts unticked; otherwise a tick left from the last question would be
        // saved for this one in OnClose.
        if (offer) toggle->SetValue(false);
    }
    // The box may be gone when this runs, so the lambda holds the reference by value and checks it
    // instead of capturing this.
    GameTools::WaitOneFarmeDo([view = m_scrollView] {
        if (plaf::ScrollView* v = view.Get()) v->ResetPosition();
    });
}

void MessageBox::Construct(const std::string& des, const std::string& b1str, Response b1listener,
                           const CDButtonDataPtr& cdData, const std::string& btn1Sprite) {
    Construct(des);
    MessageButton* button = AppendButton(b1str, std::move(b1listener), "btn_confirm", btn1Sprite);
    if (button && cdData) button->AddCownDown(cdData);
}

void MessageBox::Construct(const std::string& des, const std::string& b1str, Response b1listener,
                           const std::string& b2str, Response b2listener, const CDButtonDataPtr& cdData,
                           bool bLeftCownDown, const std::string& btn1Sprite, const std::string& btn2Sprite) {
    Construct(des);
    MessageButton* left = AppendButton(b1str, std::move(b1listener), "btn_cancel", btn1Sprite);
    MessageButton* right = AppendButton(b2str, std::move(b2listener), "btn_confirm", btn2Sprite);
    MessageButton* counting = bLeftCownDown ? left : right;
    if (counting && cdData) counting->AddCownDown(cdData);
}

MessageButton* MessageBox::AppendButton(const std::string& str, Response listener, const std::string& btnname,
                                        const std::string& btnSprite) {
    plaf::GameObject* panel = ButtonPanel.Get();
    auto prefab = plaf::BuiltInArchive::Load<plaf::Prefab>(kButtonTemplate, plaf::AssetKind::Template);
    if (!panel || !prefab) {
        plaf::Log::Error(std::string("message box: no button template ") + kButtonTemplate);
        return nullptr;
    }
    plaf::GameObject* go = prefab->Instantiate();
    plaf::UiTools::SetActive(go, true);
    MessageButton* button = go->GetComponent<MessageButton>();
    if (!button) {
        plaf::Log::Error(std::string("message box: the button template has no MessageButton: ") + kButtonTemplate);
        // It has not joined the panel yet, so ClearButton could not reach it later.
        plaf::GameObject::DestroyImmediate(go);
        return nullptr;
    }
    button->SetPro(str, std::move(listener), this, btnSprite);
    go->SetName(btnname);
    go->SetParent(panel, false);
    go->GetTransform().SetLocalScale({1, 1, 1});
    plaf::UiTools::SetLayerRecursively(*go, panel->Layer());
    // Run after each append because the slot width depends on the child count: the first button
    // sits at x 0 until a second one joins and moves it to the left.
    ResetMsgButtonPosition();
    return button;
}

void MessageBox::ClearButton() {
    plaf::GameObject* panel = ButtonPanel.Get();
    if (!panel) return;
    // Each pass detaches the last child, so ChildCount falls and the loop ends.
    while (panel->ChildCount() > 0) {
        plaf::GameObject* child = panel->Child(panel->ChildCount() - 1);
        child->SetParent(nullptr, true);
        plaf::GameObject::DestroyImmediate(child);
    }
}

void MessageBox::ResetMsgButtonPosition() {
    plaf::GameObject* panel = ButtonPanel.Get();
    if (!panel || panel->ChildCount() < 1) return;
    float n = static_cast<float>(panel->ChildCount());
    float w = ButtonAreaMaxWith;
    for (size_t i = 0; i < panel->ChildCount(); ++i) {
        plaf::Transform& t = panel->Child(i)->GetTransform();
        // Splits the width into n equal slots centred on 0 and puts each button mid-slot. With 600
        // and two buttons, (300 - 600) * 0.5 gives -150, and adding 300 gives 150; a single button
        // lands at 0.
        t.SetLocalPosition({(w / n - w) * 0.5f + (w / n) * static_cast<float>(i), 0, -255});
        t.SetLocalScale({1.2f, 1.2f, 1.2f});
    }
}

void MessageBox::OnClickClose() {
    if (!CanClose) return;
    // IsMustClose is the fallback when SafeClose returns false; the tutorial check follows either
    // way.
    if (!Form::SafeClose(CodeShare::FormType::FORM_TYPE_MEESAGEBOX, true, false)) IsMustClose(true);
    CodeShare::RunTutorialCheck();
}

void MessageBox::OnClose() {
    AnimationForm::OnClose();
    // The choice is saved whichever button led here, so a tick counts on a cancel too.
    if (plaf::Toggle* toggle = DontPromptToggle.Get(); toggle && toggle->Value() && m_Args)
        plaf::UiTools::SafeCall("don't-prompt choice", UiHooks::Get().AddDontPrompt,
                                static_cast<int32_t>(m_Args->bDontPromptType));
    plaf::UiTools::SafeCall("message box close", Closelistener, this);
    // Released last: the toggle branch needs it, and Closelistener may still read it from the box.
    m_Args = nullptr;
}

bool MessageBox::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}

void MessageButton::SetPro(const std::string& des, Response listener, MessageBox* parent, const std::string&) {
    mListener = std::move(listener);
    if (plaf::Label* label = Description.Get()) {
        // Two-character texts are spread out: "OK" gets spacing 10, "Cancel" gets 0.
        label->spacingX = plaf::Utf8Length(des) == 2 ? 10 : 0;
        label->SetText(des);
    }
    // Kept apart from the label because OnFrame rebuilds the label as this text plus the seconds;
    // reading the label back would pile up suffixes.
    mDesStr = des;
    mParent = plaf::Ref<MessageBox>(parent);
}

void MessageButton::AddCownDown(const CDButtonDataPtr& cdData) {
    mCdData = cdData;
    mCountDownDone = false;
}

void MessageButton::OnResponsed(const Response& listener) {
    // The reference is resolved again for the listener, since the close request may have left it
    // empty.
    plaf::Ref<MessageBox> box = mParent;
    if (MessageBox* b = box.Get()) b->IsMustClose(true);
    plaf::UiTools::SafeCall("message button", listener, box.Get());
}

bool MessageButton::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickResponsed") return false;
    OnClickResponsed();
    return true;
}

void MessageButton::OnFrame() {
    if (!mCdData || mCountDownDone) return;
    CDButtonDataPtr cd = mCdData;
    plaf::Ref<plaf::Label> label = Description;
    if (cd->_remainTime > 0) {
        // Time is taken off the caller's shared record, so showing the same record again goes on
        // from what is left. Unscaled time keeps it running when the game clock is slowed.
        cd->_remainTime -= plaf::Time::UnscaledDeltaTime();
        if (cd->_remainTime < 0) {
            // With 0.01 left and a frame of 0.02 the value falls to -0.01: the flag is set, then
            // the count-down's own listener runs, not the button's.
            mCountDownDone = true;
            OnResponsed(cd->mListener);
        }
    }
    if (plaf::Label* l = label.Get()) {
        // Seconds are cut, not rounded: 2.9 shows (2), and anything below 1 shows (0).
        int seconds = cd->_remainTime > 0 ? static_cast<int>(cd->_remainTime) : 0;
        l->SetText(mDesStr + "(" + std::to_string(seconds) + ")");
    }
    if (cd->_remainTime <= 0) mCountDownDone = true;
}
