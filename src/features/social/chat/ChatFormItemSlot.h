// One line of the chat window's log: the channel tag, the sender's name in the window's name
// colour and the text; the line keeps a reference to the cell drawing it.
#pragma once

#include <memory>

#include "features/social/chat/ChatCache.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"
#include "ui/ports/ChatPort.h"

namespace plaf {
class Label;
}

class ChatFormItemSlot : public CodeShare::UIItemSlot, public ChatFormItemSlotLinks {
public:
    plaf::Ref<plaf::Label> m_lblContent;
    std::shared_ptr<ChatCache::ChatInfoStruct> m_Item;

    void OnReset() override;
    const ChatThingList& chatArgList() const override;
};
