/*
 * Shows one window for two kinds of NPC function and sends the matching join request. SetupArg
 * passes the form's arguments on to the base, Open picks the texts by the function's kind, and the
 * confirm message reaches OnClickConfirm through ReceiveUiMessage. Open and OnClickConfirm both
 * judge the kind through KindOf, so a further kind has to be added in both.
 */
#include "features/quests/npc/VarcasBarracksForm.h"

#include <initializer_list>
#include <string>

#include "data/DataManager.h"
#include "data/rows/NpcFunctionRows.h"
#include "features/quests/npc/NpcRequests.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"

namespace {

constexpr const char* kParagraphBreak = "\n\n\n\n";

// The title in green, then the paragraphs, each pair apart by a paragraph break.
std::string PlaceText(uint32_t title, std::initializer_list<uint32_t> paragraphs) {
    // PlaceText(17904, {17905, 17906}) gives the green 17904, a break, 17905, a break, 17906; no
    // break follows the last paragraph.
    std::string text = "[00c64f]" + DataManager::GetText4UI(title) + "[-]" + kParagraphBreak;
    bool first = true;
    for (uint32_t paragraph : paragraphs) {
        if (!first) text += kParagraphBreak;
        text += DataManager::GetText4UI(paragraph);
        first = false;
    }
    return text;
}

// A null function counts as None, which leaves the description empty and makes the confirm do
// nothing.
CharFuncType KindOf(const npc_function* function) {
    return function ? static_cast<CharFuncType>(function->funcType) : CharFuncType::None;
}

} // namespace

void VarcasBarracksForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    NpcFunctionForm::SetupArg(p);
    if (p) ReadNpcArgs(p->mArg0, p->mArg1, p->mArg2);
}

void VarcasBarracksForm::Open() {
    NpcFunctionForm::Open();
    ShowNpcName();
    switch (KindOf(npcFunc)) {
    case CharFuncType::VarcasBarracks: plaf::SetText(m_desLbl, PlaceText(17900, {17901, 17902, 17903})); break;
    case CharFuncType::Lounge: plaf::SetText(m_desLbl, PlaceText(17904, {17905, 17906})); break;
    default: plaf::SetText(m_desLbl, std::string()); break;
    }
    if (plaf::ScrollView* view = m_uIScrollView.Get()) view->ResetPosition();
}

void VarcasBarracksForm::Close() {
    NpcFunctionForm::Close();
    plaf::SetText(npcName, std::string());
    plaf::SetText(m_desLbl, std::string());
}

void VarcasBarracksForm::OnClickConfirm() {
    const CharFuncType kind = KindOf(npcFunc);
    if (kind != CharFuncType::VarcasBarracks && kind != CharFuncType::Lounge) return;
    // The kind and the GUID are taken before OnClickClose, so the request does not depend on what
    // closing does to the form's fields.
    const ObjGUID npc = NpcGuid();
    OnClickClose();
    if (kind == CharFuncType::Lounge) NpcRequests::SendBakasiLoungeJoin(npc);
    else NpcRequests::SendBakasiJoin(npc);
}

bool VarcasBarracksForm::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message != "OnClickConfirm") return NpcFunctionForm::ReceiveUiMessage(message, sender);
    OnClickConfirm();
    return true;
}
