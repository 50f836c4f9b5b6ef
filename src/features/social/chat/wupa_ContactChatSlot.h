// One row of the friends-and-chat view's private chat: the hero's bubble, the partner's bubble
// or a time stamp, and the rows' shared height bookkeeping. Every row adds its height to one
// total and asks the chat list for one re-layout, served at the end of the frame by the first
// row that may re-lay the list out.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "app/DirtyNode.h"
#include "app/ObjGUID.h"
#include "platform/ObjectRef.h"
#include "ui/ports/ChatPort.h"

class ChatListInfo;
class wupa_MineItem;
class wupa_OthersItem;
class wupa_TimeItem;
namespace plaf {
class Label;
class ScrollView;
class Sprite;
}

class wupa_ContactChatSlot : public plaf::Component {
public:
    enum class ItemType { MINE = 0, OTHER = 1, TIME = 2 };

    // The base of the row's three items.
    class ChatItem : public DirtyNode, public ContactChatItemLinks {
    public:
        std::shared_ptr<ChatListInfo> m_chatInfo;
        plaf::Ref<plaf::Sprite> m_LabelBg, m_Avatar, m_HeadBg;
        bool m_updatePos = true;
        plaf::Ref<plaf::ScrollView> m_scrollView;
        int32_t m_height = 0;

        static inline bool s_repostion = false;
        static inline int32_t s_totalHeight = 0;

        // The partner changed: the rows start over.
        static void ResetHeight() { s_totalHeight = 0; }
        // The row leaves the list; a total already below 1 is logged ("ChatItemError: " and the
        // parent's name) and the row's height still comes off.
        void DecreaseTotalHeight();
        const ChatThingList& argList() const override;

    protected:
        void OnCreated() override;
        // The first active label's height × 3 + 33 joins the total; a re-layout is asked for.
        void OnReset() override;
        // A pending re-layout of the chat list, when this row may serve it.
        void OnLateFrame() override;
        void FindScrollView();
    };

    plaf::Ref<wupa_MineItem> m_mineItem;
    plaf::Ref<wupa_OthersItem> m_otherItem;
    plaf::Ref<wupa_TimeItem> m_timeItem;
    ItemType _type = ItemType::TIME;

    // A line from the hero is his bubble; else a line to the hero is the partner's bubble;
    // else (both ids null) the time row.
    void Initialize(ObjGUID fromGuid, ObjGUID toGuid, const std::shared_ptr<ChatListInfo>& chatInfo, bool updatePos);
    // The shown item's height leaves the total.
    void DecreaseHeight();
};

// The time row: the line's date and time.
class wupa_TimeItem : public wupa_ContactChatSlot::ChatItem {
public:
    plaf::Ref<plaf::Label> m_time;

    void Initialize(const std::shared_ptr<ChatListInfo>& chatInfo, bool updatePos);
};
