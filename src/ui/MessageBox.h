// The modal message box "MessageBox" of the main stack: a text and one or two buttons,
// an optional count-down on one of them and an optional "don't ask again today" toggle.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "ui/AnimationForm.h"
#include "ui/MessageBoxTypes.h"

class MessageButton;

class MessageBox : public CodeShare::AnimationForm, public plaf::UiMessageReceiver {
public:
    enum class MessageBoxType : int32_t { ONE_BTN = 0, TWO_BTN = 1, MAP = 2, TWO_BTN_WITH_SPRITE = 3 };
    // The values travel as int32_t to the CheckNeedPrompt and AddDontPrompt hooks, so renumbering
    // them changes what those hooks receive. DONT_PROMPT_NONE hides the toggle.
    enum class DontPromptType : int32_t {
        DONT_PROMPT_NONE = 0, DONT_HINT_FIX = 1, DONT_HINT_ALL_FIX = 2, DONT_ACTIVITY_PROMPT = 3,
        DONT_CHANGE_QUALITY = 4, DONT_PROMPT_BOSS_FOLLOW = 5, DONT_PROMPT_CHANGE_CAREER = 6,
        DONT_PROMPT_DEVIL_RENEW_CONFIRM = 7, DONT_PROMPT_FINISH_PERIOD_DAILY = 8, DONT_PROMPT_FINISH_PERIOD_GANG = 9,
        DONT_PROMPT_UPDATE_DISPLAY_QUALITY = 10, DONT_PROMPT_FINISH_MERCENARY = 11, DONT_PROMPT_COMPOUND = 12,
        DONT_PROMPT_EQUI_COMPOUND = 13, DONT_PROMPT_WANDER_CONSUME = 14, DONT_PROMPT_COST_MONEY = 15,
        DONT_PROMPT_GOLDEN_GIFT_BAG = 16, DONT_PROMPT_BUY_FASHION = 17, TYPE_COUNT = 18
    };

    // Everything one question needs. The box keeps the shared pointer but copies the listeners
    // into its buttons, so changing a listener here after showing has no effect on buttons already
    // built.
    struct MessageBoxArg {
        MessageBoxType type = MessageBoxType::ONE_BTN;
        std::string des;
        std::string b1str;
        Response b1listener;
        std::string b2str;
        Response b2listener;
        // True puts the count-down on the left button, which for the TWO_BTN kinds is button two
        // of this record.
        bool leftCownDown = true;
        CDButtonDataPtr cdData;
        std::string btn1Sprite = "btn1_normal";
        std::string btn2Sprite = "btn1_normal";
        DontPromptType bDontPromptType = DontPromptType::DONT_PROMPT_NONE;
        MessageDataPtr data;
        // Governs OnClickClose alone; the buttons ask the box to close whatever this says.
        bool canClose = false;
    };
    using MessageBoxArgPtr = std::shared_ptr<MessageBoxArg>;

    float ButtonAreaMaxWith = 600;
    plaf::Ref<plaf::Label> Description;
    plaf::Ref<plaf::ScrollView> m_scrollView;
    plaf::Ref<plaf::GameObject> ButtonPanel;
    plaf::Ref<plaf::Toggle> DontPromptToggle;
    // Taken from the record for the two TWO_BTN kinds; button listeners can read it through the
    // box they receive.
    MessageDataPtr data;
    // Runs from OnClose with the box. SetupArg clears it, so it has to be set after that call.
    Response Closelistener;
    bool CanClose = true;
    // The record on show; null again once OnClose has run.
    MessageBoxArgPtr m_Args;

    // A null record is ignored and leaves the box as it is.
    void SetMsgBoxArgs(const MessageBoxArgPtr& args);
    void Construct(const std::string& des);
    void Construct(const std::string& des, const std::string& b1str, Response b1listener, const CDButtonDataPtr& cdData,
                   const std::string& btn1Sprite);
    void Construct(const std::string& des, const std::string& b1str, Response b1listener, const std::string& b2str,
                   Response b2listener, const CDButtonDataPtr& cdData, bool bLeftCownDown, const std::string& btn1Sprite,
                   const std::string& btn2Sprite);
    // Returns null, after logging, when the panel, the template or its MessageButton is missing;
    // the Construct overloads then go on without that button.
    MessageButton* AppendButton(const std::string& str, Response listener, const std::string& btnname,
                                const std::string& btnSprite);
    void ClearButton();
    void ResetMsgButtonPosition();
    void OnClickClose();

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnClose() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_MEESAGEBOX; }

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // The resource path of the button template.
    static constexpr const char* kButtonTemplate = "BuiltIn/Game/MessageButton";

protected:
    void Awake() override;

private:
    void SetDescriptionLayout(plaf::Label::Alignment alignment, bool setSize);
};

// One button made from the template. SetPro comes first, as it sets the listener, text and parent
// that clicks and frames use. AddCownDown is optional and arms OnFrame, which does nothing without
// a count-down record.
class MessageButton : public plaf::Component, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> Description;
    Response mListener;
    plaf::Ref<MessageBox> mParent;
    std::string mDesStr;
    CDButtonDataPtr mCdData;

    void SetPro(const std::string& des, Response listener, MessageBox* parent, const std::string& btnSprite);
    void AddCownDown(const CDButtonDataPtr& cdData);
    // Asks the box to close first, then runs `listener` with the box.
    void OnResponsed(const Response& listener);
    void OnClickResponsed() { OnResponsed(mListener); }

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnFrame() override;

private:
    // Stops OnFrame once the time is up, so the listener does not run twice; AddCownDown resets
    // it.
    bool mCountDownDone = false;
};
