/*
 * Shows an NPC's text with one button and runs the button's command. SetupArg must come before
 * OnOpen, which reads the function row it stored: branch 0 gives the text, branch 1 the button's
 * caption and command. A click closes the window first and then acts on the command.
 */
#include "features/quests/npc/NpcFunctionChatForm.h"

#include <memory>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/NpcFunctionRows.h"
#include "features/quests/npc/NpcCommands.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"

namespace {
constexpr int kFunctionTextFits = 180;  // a text up to this height fits the backgrounds
constexpr float kButtonGap = 72;
constexpr const char* kRefineStoneForm = "RefineStoneFrom";
} // namespace

void NpcFunctionChatForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    NpcFunctionForm::SetupArg(p);
    if (p) ReadNpcArgs(p->mArg0, p->mArg1, p->mArg2);
}

void NpcFunctionChatForm::OnOpen() {
    NpcFunctionForm::OnOpen();
    ShowBranchText(contentLbl, npcFunc, 0);
    if (const npc_function_branch* button = Branch(npcFunc, 1)) {
        if (plaf::Label* label = btnLbl.Get()) label->SetText(DataManager::GetNpcFunctionChatDesc(button->Id));
        args = button->funcParams;
    }
}

// An empty command does nothing and leaves the window open. The NPC's GUID and the command are
// copied before OnClickClose, so the steps after it don't depend on the form's state.
void NpcFunctionChatForm::OnClickOpenWindow() {
    if (args.empty()) return;
    const ObjGUID npc = NpcGuid();
    const std::string command = args;
    OnClickClose();
    const std::string word = NpcCommands::Word(command);
    if (word == "FixSingleItem") return NpcCommands::FixSingleItem(npc);
    if (word == "FixAllItem") return NpcCommands::FixAllItem(npc);
    // Compares the whole command, not its first field. With further fields after the name, the
    // last call runs instead and passes the command text, not the GUID.
    if (command == kRefineStoneForm)
        return NpcCommands::OpenWindow(kRefineStoneForm, std::make_shared<CodeShare::FormParamter>(std::any(npc)));
    NpcCommands::OpenWindow(word, std::make_shared<CodeShare::FormParamter>(std::any(command)));
}

void NpcFunctionChatForm::SetObjState() {
    const plaf::Label* text = contentLbl.Get();
    const int height = text ? text->height : 0;
    if (height > kFunctionTextFits)
        for (const auto& bg : bgs)
            if (plaf::Sprite* sprite = bg.Get()) sprite->height += height - kFunctionTextFits;
    plaf::Sprite* first = bgs.empty() ? nullptr : bgs.front().Get();
    plaf::GameObject* button = btnObj.Get();
    if (!first || !button) return;
    // With the first background at y 50 and 340 high, the button goes to 50 + 72 - 340 = -218.
    // Heights must be grown before this.
    const float y = first->GetGameObject()->GetTransform().LocalPosition().y + kButtonGap - static_cast<float>(first->height);
    button->GetTransform().SetLocalPosition(plaf::Vector3{0, y, 0});
}

// Messages not handled here go on to the base, which handles "OnClickClose" and returns false for
// the rest.
bool NpcFunctionChatForm::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickOpenWindow") OnClickOpenWindow();
    else if (message == "SetObjState") SetObjState();
    else return NpcFunctionForm::ReceiveUiMessage(message, sender);
    return true;
}
