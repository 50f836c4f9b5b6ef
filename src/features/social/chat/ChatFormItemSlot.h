// One line of the chat window's log: another player's line (name, text, side marker and the
// button of his context menu), the hero's own line on the other side, or a system line in its
// own layout. The line keeps a reference to the cell drawing it; playing a voice link marks
// it played here and in the chat strip.
#pragma once

#include <memory>
#include <string_view>

#include "features/social/chat/ChatCache.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"
#include "ui/ports/ChatPort.h"

namespace plaf {
class GameObject;
class Label;
}

class ChatFormItemSlot : public CodeShare::UIItemSlot, public ChatFormItemSlotLinks {
public:
    plaf::Ref<plaf::Label> m_lblName, m_lblContent, m_myName, m_selfContent, m_lblTime, m_lblSystemContent;
    plaf::Ref<plaf::GameObject> theirlabel, mylabel, m_BtnInfo, m_objNormalChat, m_objSystemChat;
    std::shared_ptr<ChatCache::ChatInfoStruct> m_Item;

    void OnReset() override;
    void OnClickInfo();
    void OnClickVoice();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
    const ChatThingList& chatArgList() const override;

protected:
    void Awake() override;
    void OnDestroyed() override;
};
