/*
 * Turns Pop calls into records and shows them in one box. The overloads fill a MessageBoxArg
 * through OneButtonArgs or TwoButtonArgs and end in PushMsgBoxByBoxArgs, which refills an open box
 * on top or pushes the window with the record as its argument. The result can be null, so callers
 * have to check it before use. There is no queue here: a second call while the box is open on top
 * replaces the first question.
 */
#include "ui/MessageManager.h"

#include "platform/GameObject.h"
#include "ui/MessageManagerHooks.h"
#include "ui/UIMainLayer.h"

MessageManager& MessageManager::Instance() {
    // Built on the first call; C++ runs this initialisation once even when threads race here.
    static MessageManager instance;
    return instance;
}

MessageBox* MessageManager::PushMsgBoxByBoxArgs(const MessageBox::MessageBoxArgPtr& args) {
    CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
    if (!main) return nullptr;
    // Only an open box on top is refilled; a closed entry is reopened by the push below,
    // so the new question is always shown.
    if (CodeShare::Form* top = main->TopForm(); top && !top->IsClosed() && top->GetGameObject()->Name() == "MessageBox") {
        // The name alone does not prove the type; a form of another class falls through to the
        // push.
        if (auto* box = dynamic_cast<MessageBox*>(top)) {
            // The replaced question ends silently: its buttons are destroyed without running their
            // listeners, and OnClose is not called here.
            box->SetMsgBoxArgs(args);
            return box;
        }
    }
    // The any must hold exactly a MessageBoxArgPtr, because SetupArg looks for that type; with
    // another type the record would not reach SetMsgBoxArgs.
    auto param = std::make_shared<CodeShare::FormParamter>(std::any(args));
    // Null when the push yields no form or one of another class.
    return dynamic_cast<MessageBox*>(main->PushForm("MessageBox", param));
}

namespace {
// The record of a one-button box.
MessageBox::MessageBoxArgPtr OneButtonArgs(const std::string& des, const std::string& b1str, Response b1listener,
                                           CDButtonDataPtr cdData, bool canClose) {
    auto args = std::make_shared<MessageBox::MessageBoxArg>();
    args->type = MessageBox::MessageBoxType::ONE_BTN;
    args->des = des;
    args->b1str = b1str;
    args->b1listener = std::move(b1listener);
    args->cdData = std::move(cdData);
    args->canClose = canClose;
    return args;
}
} // namespace

MessageBox* MessageManager::PopMsgBox(const std::string& des, const std::string& b1str, Response b1listener,
                                      CDButtonDataPtr cdData, bool canClose) {
    return PushMsgBoxByBoxArgs(OneButtonArgs(des, b1str, std::move(b1listener), std::move(cdData), canClose));
}

// For both kinds passed here b1 becomes the right-hand button and b2 the left. With b1str "Yes"
// and b2str "No", No stands on the left, and leftCownDown true makes the count-down run on No.
MessageBox::MessageBoxArgPtr MessageManager::TwoButtonArgs(MessageBox::MessageBoxType type, const std::string& des,
                                                           const std::string& b1str, Response b1listener,
                                                           const std::string& b2str, Response b2listener,
                                                           MessageDataPtr msgData, CDButtonDataPtr cdData,
                                                           bool leftCownDown, bool canClose) {
    auto args = std::make_shared<MessageBox::MessageBoxArg>();
    args->type = type;
    args->des = des;
    args->b1str = b1str;
    args->b1listener = std::move(b1listener);
    args->b2str = b2str;
    args->b2listener = std::move(b2listener);
    args->data = std::move(msgData);
    args->cdData = std::move(cdData);
    args->leftCownDown = leftCownDown;
    args->canClose = canClose;
    return args;
}

MessageBox* MessageManager::PopMsgBox(const std::string& des, const std::string& b1str, Response b1listener,
                                      const std::string& b2str, Response b2listener, MessageDataPtr msgData,
                                      CDButtonDataPtr cdData, bool leftCownDown, bool canClose) {
    return PushMsgBoxByBoxArgs(TwoButtonArgs(MessageBox::MessageBoxType::TWO_BTN, des, b1str, std::move(b1listener),
                                             b2str, std::move(b2listener), std::move(msgData), std::move(cdData),
                                             leftCownDown, canClose));
}

MessageBox* MessageManager::PopYurkMsgBox(const std::string& des, const std::string& b1str, Response b1listener,
                                          const std::string& b2str, Response b2listener, MessageDataPtr msgData,
                                          MessageBox::DontPromptType dontPromptType, CDButtonDataPtr cdData,
                                          bool leftCownDown, bool canClose) {
    // DONT_PROMPT_NONE goes straight to the box without asking the hook. When the hook answers
    // false, the first button counts as pressed.
    if (dontPromptType != MessageBox::DontPromptType::DONT_PROMPT_NONE &&
        !AskHook(MessageManagerHooks::Get().CheckNeedPrompt, true, static_cast<int32_t>(dontPromptType))) {
        // No box exists on this path, so a b1listener passed with a don't-prompt kind has to
        // accept null; b2listener, msgData and cdData go unused.
        if (b1listener) b1listener(nullptr);
        return nullptr;
    }
    auto args = TwoButtonArgs(MessageBox::MessageBoxType::TWO_BTN, des, b1str, std::move(b1listener), b2str,
                              std::move(b2listener), std::move(msgData), std::move(cdData), leftCownDown, canClose);
    // Set before the push, since Construct(des) reads it to decide whether the toggle shows.
    args->bDontPromptType = dontPromptType;
    return PushMsgBoxByBoxArgs(args);
}

MessageBox* MessageManager::PopYurkMsgBox(const std::string& des, const std::string& b1str, Response b1listener,
                                          MessageDataPtr, MessageBox::DontPromptType dontPromptType,
                                          CDButtonDataPtr cdData, bool canClose) {
    auto args = OneButtonArgs(des, b1str, std::move(b1listener), std::move(cdData), canClose);
    // Without this the toggle would stay hidden, as OneButtonArgs leaves the kind at
    // DONT_PROMPT_NONE.
    args->bDontPromptType = dontPromptType;
    return PushMsgBoxByBoxArgs(args);
}

MessageBox* MessageManager::PopMsgBoxWithSprite(const std::string& des, const std::string& b1str, Response b1listener,
                                                const std::string& b2str, Response b2listener, MessageDataPtr msgData,
                                                CDButtonDataPtr cdData, bool leftCownDown, bool canClose) {
    // The same record as the two-button PopMsgBox but for the type, which makes SetMsgBoxArgs pass
    // on the record's own sprite names.
    return PushMsgBoxByBoxArgs(TwoButtonArgs(MessageBox::MessageBoxType::TWO_BTN_WITH_SPRITE, des, b1str,
                                             std::move(b1listener), b2str, std::move(b2listener), std::move(msgData),
                                             std::move(cdData), leftCownDown, canClose));
}

MessageBox* MessageManager::PopMsgBoxTop(const std::string& des, const std::string& b1str, Response b1listener,
                                         CDButtonDataPtr cdData, bool canClose) {
    // Uses the same stack and box as PopMsgBox: an open box on top is refilled here too, not
    // covered by a second one.
    return PopMsgBox(des, b1str, std::move(b1listener), std::move(cdData), canClose);
}

MessageBox* MessageManager::PopMsgBoxTop(const std::string& des, const std::string& b1str, Response b1listener,
                                         const std::string& b2str, Response b2listener, MessageDataPtr msgData,
                                         CDButtonDataPtr cdData, bool leftCownDown, bool canClose) {
    // The default arguments match those of the two-button PopMsgBox, so both calls give the same
    // box for the same input.
    return PopMsgBox(des, b1str, std::move(b1listener), b2str, std::move(b2listener), std::move(msgData),
                     std::move(cdData), leftCownDown, canClose);
}
