/*
 * Takes a click on a label from the touch to a game action. OnClickEvent reads the target and the
 * name under the touch, HandlerUrl uses them to find a chat record, and RunRecord acts on the
 * record's type. The static ProcessUrl overloads are a separate way in: they take the last link of
 * a whole text and run it as a command or open a window for an NPC. That NPC is kept in
 * curNpcObjGUID, which all helpers share.
 */
#include "ui/text/HyperlinkHelper.h"

#include "app/TextFields.h"
#include "data/DataManager.h"
#include "data/ports/ItemPort.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"
#include "ui/DecimalParse.h"
#include "ui/FormManager.h"
#include "ui/UIMainLayer.h"
#include "ui/ports/ChatPort.h"
#include "ui/ports/HeroControllerPort.h"
#include "ui/ports/HudPort.h"
#include "ui/ports/TeamGuildPort.h"
#include "ui/text/HyperlinkActions.h"

namespace CodeShare {

namespace {

// The first component of type T (an interface of a cell) on `object` or an ancestor.
template <class T> const T* FindUp(plaf::GameObject* object) {
    // Starts at the object itself and climbs, so the nearest match wins. The result points into a
    // live component and is not owned by the caller.
    for (plaf::GameObject* o = object; o; o = o->Parent())
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            plaf::Component* c = o->ComponentAt(i);
            if (!c || !c->IsAlive()) continue;
            if (const T* found = dynamic_cast<const T*>(c)) return found;
        }
    return nullptr;
}

void ShowTips(const std::shared_ptr<LookupItem>& item) {
    if (UIMainLayer* main = UIMainLayer::Instance()) main->ShowItemTips(item, TipsOpenType::None);
}

// thingType picks the case and the cast confirms the class, so a record whose type and class
// disagree does nothing.
void RunRecord(const ChatDef::ChatThingBase& record) {
    switch (record.thingType) {
    case ChatDef::ChatThingType::Position:
        if (auto* at = dynamic_cast<const ChatDef::ChatThing4Position*>(&record))
            RunHook(HeroControllerPort::Get().RunMoveToPosition, at->instGuid, at->pos, 0.0f, std::function<void()>());
        break;
    case ChatDef::ChatThingType::Item:
        if (auto* item = dynamic_cast<const ChatDef::ChatThing4Item*>(&record)) ShowTips(item->pItem);
        break;
    case ChatDef::ChatThingType::JoinTeam:
        if (auto* team = dynamic_cast<const ChatDef::ChatThing4JoinTeam*>(&record))
            RunHook(TeamGuildPort::Get().SendTeamJoin, team->teamID);
        break;
    case ChatDef::ChatThingType::JoinGuild:
        if (auto* guild = dynamic_cast<const ChatDef::ChatThing4JoinGuild*>(&record)) {
            // Without the hook the opening level is 0 and nobody is held back. With 30, a hero of
            // level 29 gets the prompt and one of level 30 applies, provided there is a session.
            uint32_t openLevel = AskHook<uint32_t>(TeamGuildPort::Get().m_GangCreateOpenFunctionLV, 0u);
            if (linkaction::HeroLevel() < openLevel) {
                linkaction::Prompt(DataManager::GetText4UI(Text4UI::ScriptText265));
            } else if (GameSession* session = GameSession::Instance()) {
                session->SendGangApply(guild->guildID);
            }
        }
        break;
    default:
        break;
    }
}

} // namespace

ObjGUID HyperlinkHelper::curNpcObjGUID;

std::optional<std::string> LastLinkTarget(const std::string& text) {
    size_t start = text.rfind("[url=");
    if (start == std::string::npos) return std::nullopt;
    // 5 is the length of "[url=". In "[url=ui:bag]x[/url]" the bracket is at 11, so 6 characters
    // from position 5 give "ui:bag". If the last link is not closed there is no target, even when
    // an earlier one is complete.
    size_t close = text.find(']', start + 5);
    if (close == std::string::npos) return std::nullopt;
    return text.substr(start + 5, close - start - 5);
}

plaf::Label* HyperlinkHelper::FindLabel() const { return GetGameObject()->GetComponentInChildren<plaf::Label>(); }

void HyperlinkHelper::OnClick() {
    if (Enabled()) OnClickEvent();
}

bool HyperlinkHelper::OnClickEvent() {
    plaf::Label* label = FindLabel();
    if (!label) return false;
    plaf::Vector3 touch = plaf::UiCamera::LastTouchPosition();
    std::optional<std::string> target = label->GetUrlAtPosition(touch);
    // No link under the touch ends here, while a link with an empty target goes on to the fallback
    // below.
    if (!target) return false;
    std::string name = label->GetNameBeforeUrlAtPosition(touch).value_or("");
    if (target->empty()) {
        // In a voice text, the link at the first character stands in for the empty one. If that is
        // empty too, or the text is no voice text, the chat panel is shown instead.
        if (label->Text().find("voice:") != std::string::npos) target = label->GetUrlAtCharacterIndex(0).value_or("");
        if (target->empty()) {
            RunHook(HudPort::Get().MainWindowShowChatPanel);
            return false;
        }
    }
    HandlerUrl(*target, name);
    return false;
}

const ChatFormItemSlotLinks* HyperlinkHelper::FindSlot() const { return FindUp<ChatFormItemSlotLinks>(GetGameObject()); }

const ContactChatItemLinks* HyperlinkHelper::FindFriendChatItem() const {
    return FindUp<ContactChatItemLinks>(GetGameObject());
}

void HyperlinkHelper::HandlerUrl(const std::string& url, const std::string& name) {
    const ChatFormItemSlotLinks* slot = FindSlot();
    const ContactChatItemLinks* item = FindFriendChatItem();
    // Without a chat cell or contact bubble, the name is the only way to find the chat line, so an
    // empty one ends the search.
    if (!slot && !item && name.empty()) return;
    std::optional<int32_t> number = ParseDecimal<int32_t>(url);
    if (!number) return;
    const ChatThingList* records = nullptr;
    // The cell comes first, then the bubble, then the lookup by name. If that hook is not set,
    // records stays null and the check below ends the call.
    if (slot) records = &slot->chatArgList();
    else if (item) records = &item->argList();
    else if (const auto& find = ChatPort::Get().FindLocalChatLine) records = find(name);
    // Links count from 1: with three records "3" reads index 2, while "0" and "4" do nothing.
    if (!records || *number < 1 || static_cast<size_t>(*number) > records->size()) return;
    const auto& record = (*records)[static_cast<size_t>(*number) - 1];
    if (record) RunRecord(*record);
}

void HyperlinkHelper::TaskItemSelectOnClick() {
    plaf::Label* label = FindLabel();
    if (!label) return;
    std::optional<std::string> target = label->GetUrlAtPosition(plaf::UiCamera::LastTouchPosition());
    // Here the target is an item type, not the number of a chat record, so no chat line is needed.
    std::optional<uint32_t> itemType = target ? ParseDecimal<uint32_t>(*target) : std::nullopt;
    if (!itemType) return;
    const auto& fake = ItemPort::Get().FakeFromItemTypeID;
    if (std::shared_ptr<LookupItem> item = fake ? fake(*itemType, 1, 0) : nullptr) ShowTips(item);
}

// True means the message name was known, even if the click itself did nothing, for example because
// the component is disabled.
bool HyperlinkHelper::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClick") {
        OnClick();
        return true;
    }
    if (message == "TaskItemSelectOnClick") {
        TaskItemSelectOnClick();
        return true;
    }
    return false;
}

bool HyperlinkHelper::ProcessUrl(const std::optional<std::string>& _url) {
    if (!_url) {
        linkaction::Prompt("NoTarget");
        return false;
    }
    // A text without a link passes on an empty optional, which the command overload answers with
    // false and no prompt.
    return ProcessUrl(LastLinkTarget(*_url), "", "", nullptr);
}

bool HyperlinkHelper::ProcessUrl(const std::optional<std::string>& _url, ObjGUID npcObjGUID) {
    if (!_url) {
        linkaction::Prompt("NoTarget");
        return false;
    }
    // Stored before the link is looked for, so the NPC changes even when the text holds none.
    curNpcObjGUID = npcObjGUID;
    std::optional<std::string> target = LastLinkTarget(*_url);
    if (!target) return true;
    // Drops three characters, the length of "ui:". "ui:shop:2" leaves "shop:2", of which only
    // "shop" is used, because the window gets the NPC's guid as its argument.
    std::string window = target->size() > 3 ? target->substr(3) : std::string();
    if (!FormManager::Instance()) return true;
    std::string name(SplitText(window, ':')[0]);
    if (!name.empty()) linkaction::OpenWindow(name, std::make_shared<FormParamter>(curNpcObjGUID));
    return true;
}

} // namespace CodeShare
