// Turns a click on a link of a label into a game action, and runs command link targets.
// Chat-record links ("[url=N]...[/url]", N numbering the records of the chat line from 1)
// walk to a position, open item tips or apply to a team or guild; command targets such as
// "locpt:" + a creature type or "ui:" + a window name are run by ProcessUrl.
//
// The component sits on a label's object (or on an object whose child holds the label);
// templates bind the object's click to "OnClick" (or "TaskItemSelectOnClick" for an
// item-type link). ProcessUrl is also called directly by prompts, activity cells and the hero.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/ObjGUID.h"
#include "platform/Component.h"
#include "platform/ui/Button.h"

class ChatFormItemSlotLinks;
class ContactChatItemLinks;

namespace plaf {
class Label;
}

namespace CodeShare {

class HyperlinkHelper : public plaf::Component, public plaf::UiMessageReceiver {
public:
    // The NPC of the last NPC-window link.
    static ObjGUID curNpcObjGUID;

    // The toolkit's click: runs OnClickEvent while the component is enabled.
    void OnClick();
    // Runs the link under the last touch; always false.
    bool OnClickEvent();
    // Runs a chat-record link: `url` numbers a record of the chat line, `name` is the sender
    // written before the link.
    void HandlerUrl(const std::string& url, const std::string& name);
    // The nearest chat cell (or contact chat bubble) on the component's object or above it.
    const ChatFormItemSlotLinks* FindSlot() const;
    const ContactChatItemLinks* FindFriendChatItem() const;
    // An item-type link: the tips of the item type under the touch.
    void TaskItemSelectOnClick();

    // The last link target of a marked-up text, run as a command; a null text prompts
    // "NoTarget" and gives false.
    static bool ProcessUrl(const std::optional<std::string>& _url);
    // One command target; true when accepted (acted on or ignored), false when refused.
    // `leaderName` and `chatSlot` are not used.
    static bool ProcessUrl(const std::optional<std::string>& url, const std::string& name, const std::string& leaderName,
                           const ChatFormItemSlotLinks* chatSlot);
    // Opens the window of a "ui:" link of the text with the NPC as its argument.
    static bool ProcessUrl(const std::optional<std::string>& _url, ObjGUID npcObjGUID);

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

private:
    // The first label on the component's object or below it.
    plaf::Label* FindLabel() const;
};

// The target of the last "[url=" of a text, up to the first "]" after it; none without one.
std::optional<std::string> LastLinkTarget(const std::string& text);

} // namespace CodeShare
