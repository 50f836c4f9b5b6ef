#include "features/social/chat/ChatFormItemSlot.h"

#include "features/social/chat/wupa_ChatForm.h"
#include "platform/ui/Widget.h"

void ChatFormItemSlot::OnReset() {
    UIItemSlot::OnReset();
    m_Item = GetItemData<ChatCache::ChatInfoStruct>();
    if (!m_Item) return;
    m_Item->itemSlot = this;
    const wupa_ChatForm& window = wupa_ChatForm::Instance();
    const std::string name = m_Item->name.empty() ? "" : window.m_nameColor + m_Item->name + "[-]";
    if (plaf::Label* label = m_lblContent.Get()) label->SetText(m_Item->channelName + name + m_Item->chat);
}

const ChatThingList& ChatFormItemSlot::chatArgList() const {
    static const ChatThingList kNone;
    return m_Item && m_Item->chatArgList ? *m_Item->chatArgList : kNone;
}
