/*
 * Tells the component factory which class stands behind a name and which of its members are
 * exposed as named fields, for the contact menu, the cells, the chat rows and the legacy friend
 * windows. Register fetches the factory and passes it through four group functions. Inside a group
 * a class gets its own builder, which goes through a shared helper where one applies and then
 * takes the class's own fields. The chat rows share fields through two templates. No state is kept
 * here; the result lives in the factory.
 */
#include "features/social/lists/ContactClasses.h"

#include "features/social/chat/wupa_ChatBubbles.h"
#include "features/social/chat/wupa_ContactChatSlot.h"
#include "features/social/lists/ContactNewsCells.h"
#include "features/social/lists/FriendForm.h"
#include "features/social/lists/LegacySocialViews.h"
#include "features/social/lists/wupa_ContactPopup.h"
#include "features/social/lists/wupa_ContactSlot.h"
#include "features/social/yurk_Friend.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "ui/UiClassFields.h"

namespace ContactClasses {

namespace {

// Adds the three sprites of ChatItem to the builder of a derived row type. T has to derive from
// ChatItem, because the member pointers are those of the base.
template <class T> void ChatItemFields(plaf::ComponentFactory::Builder<T>& b) {
    using Item = wupa_ContactChatSlot::ChatItem;
    // Builder<T> depends on T, so the word template is needed before Field; without it the
    // compiler would read the following < as less-than.
    b.template Field<plaf::Ref<plaf::Sprite>>("m_LabelBg", &Item::m_LabelBg)
        .template Field<plaf::Ref<plaf::Sprite>>("m_Avatar", &Item::m_Avatar)
        .template Field<plaf::Ref<plaf::Sprite>>("m_HeadBg", &Item::m_HeadBg);
}

// Registers one speech bubble type under the given name. T needs the members of both ChatItem and
// wupa_ChatBubble, and the caller has to pair the name with the type, since nothing here checks
// that they match.
template <class T> void RegisterBubble(plaf::ComponentFactory& factory, const char* name) {
    auto b = factory.Register<T>(name);
    ChatItemFields(b);
    b.template Field<plaf::Ref<plaf::Label>>("m_content", &wupa_ChatBubble::m_content)
        .template Field<plaf::Ref<plaf::Label>>("m_name", &wupa_ChatBubble::m_name);
}

// The braces give each cell its own builder b, so a block can be added or removed without touching
// its neighbours.
void RegisterCells(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<wupa_ContactSlot>("wupa_ContactSlot");
        CodeShare::ItemSlotFields(b);
        // The key is a separate literal that repeats the member's spelling, odd ones such as
        // m_friengMainPage and addIgone included. Renaming a member leaves its key as it was, so a
        // rename has to decide about both.
        b.Field("m_name", &wupa_ContactSlot::m_name)
            .Field("m_level", &wupa_ContactSlot::m_level)
            .Field("m_hasNew", &wupa_ContactSlot::m_hasNew)
            .Field("m_class", &wupa_ContactSlot::m_class)
            .Field("m_sectIcon", &wupa_ContactSlot::m_sectIcon)
            .Field("Title", &wupa_ContactSlot::Title)
            .Field("m_Online", &wupa_ContactSlot::m_Online)
            .Field("m_offLine", &wupa_ContactSlot::m_offLine)
            .Field("m_treasure", &wupa_ContactSlot::m_treasure)
            .Field("m_intimacyLevel", &wupa_ContactSlot::m_intimacyLevel)
            .Field("m_intimacy", &wupa_ContactSlot::m_intimacy)
            .Field("onLine", &wupa_ContactSlot::onLine)
            .Field("unLine", &wupa_ContactSlot::unLine)
            .Field("m_friengMainPage", &wupa_ContactSlot::m_friengMainPage)
            .Field("m_deleteChatListBtn", &wupa_ContactSlot::m_deleteChatListBtn)
            .Field("operate", &wupa_ContactSlot::operate)
            .Field("onlineLab", &wupa_ContactSlot::onlineLab)
            .Field("addIgone", &wupa_ContactSlot::addIgone)
            .Field("zudui", &wupa_ContactSlot::zudui)
            .Field("deleteFriend", &wupa_ContactSlot::deleteFriend)
            .Field("deleteIgone", &wupa_ContactSlot::deleteIgone)
            .Field("addFriend", &wupa_ContactSlot::addFriend)
            .Field("sendEmail", &wupa_ContactSlot::sendEmail)
            .Field("redDot", &wupa_ContactSlot::redDot)
            .Field("isShow", &wupa_ContactSlot::isShow);
    }
    {
        // Only the two labels are fields. The record and the player behind them are runtime state
        // that ShowDatas takes from the item data.
        auto b = factory.Register<TalkFriendSlot>("TalkFriendSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_name", &TalkFriendSlot::m_name).Field("m_level", &TalkFriendSlot::m_level);
    }
    {
        // One title label serves all four kinds of news; the cell's index, not a field, decides
        // which text it gets.
        auto b = factory.Register<NewMsgItemSlot>("NewMsgItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("lbl_title", &NewMsgItemSlot::lbl_title);
    }
}

void RegisterChatRows(plaf::ComponentFactory& factory) {
    {
        // A row refers to three alternatives: the hero's own bubble, another player's bubble and a
        // time line. It is registered without the ItemSlotFields helper that the cells above use.
        auto b = factory.Register<wupa_ContactChatSlot>("wupa_ContactChatSlot");
        b.Field("m_mineItem", &wupa_ContactChatSlot::m_mineItem)
            .Field("m_otherItem", &wupa_ContactChatSlot::m_otherItem)
            .Field("m_timeItem", &wupa_ContactChatSlot::m_timeItem);
    }
    {
        // The time line has no content or name label, so it takes the shared sprites directly and
        // adds its own label instead of going through RegisterBubble.
        auto b = factory.Register<wupa_TimeItem>("wupa_TimeItem");
        ChatItemFields(b);
        b.Field("m_time", &wupa_TimeItem::m_time);
    }
    // Both sides get the same five fields: three sprites from ChatItemFields plus content and
    // name. A field added to RegisterBubble therefore reaches both.
    RegisterBubble<wupa_MineItem>(factory, "wupa_MineItem");
    RegisterBubble<wupa_OthersItem>(factory, "wupa_OthersItem");
}

void RegisterMenu(plaf::ComponentFactory& factory) {
    auto b = factory.Register<wupa_ContactPopup>("wupa_ContactPopup");
    // The menu goes through the animation form helper, unlike the legacy windows, which use the
    // table form one. The helper has to suit the form's base class.
    CodeShare::AnimationFormFields(b);
    b.Field("mAvatar", &wupa_ContactPopup::mAvatar)
        .Field("m_sectIcon", &wupa_ContactPopup::m_sectIcon)
        .Field("mName", &wupa_ContactPopup::mName)
        .Field("mLevel", &wupa_ContactPopup::mLevel)
        .Field("mgang", &wupa_ContactPopup::mgang)
        .Field("mID", &wupa_ContactPopup::mID)
        .Field("mGrid", &wupa_ContactPopup::mGrid)
        .Field("mBG", &wupa_ContactPopup::mBG)
        .Field("Btns", &wupa_ContactPopup::Btns);
}

// The legacy window comes with its panels and the cells of their grids. Forms take TableFormFields
// and cells take ItemSlotFields; a new class here needs the helper of its own base.
void RegisterLegacyWindows(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<FriendForm>("FriendForm");
        CodeShare::TableFormFields(b);
        // The plain flag istrue is a field like the references around it. The selection
        // currFriends, the pending list fri and currObj are not registered and change only at run
        // time.
        b.Field("mGrid", &FriendForm::mGrid)
            .Field("inputName", &FriendForm::inputName)
            .Field("istrue", &FriendForm::istrue)
            .Field("friendGrid", &FriendForm::friendGrid)
            .Field("bgSelect", &FriendForm::bgSelect)
            .Field("caozuo", &FriendForm::caozuo)
            .Field("AddFriendView", &FriendForm::AddFriendView)
            .Field("friendListView", &FriendForm::friendListView)
            .Field("blackView", &FriendForm::blackView)
            .Field("needFriend", &FriendForm::needFriend)
            .Field("emailView", &FriendForm::emailView);
    }
    {
        auto b = factory.Register<BlackView>("BlackView");
        CodeShare::TableFormFields(b);
        // Only the grid is a field; friendsData is refilled by GetData.
        b.Field("blackFriends", &BlackView::blackFriends);
    }
    {
        auto b = factory.Register<BlackSlot>("BlackSlot");
        CodeShare::ItemSlotFields(b);
        // parentObject matters for behaviour as well as layout: BlackSlot::OnClickC does not pass
        // on the selection while it is empty. The two sprite names of the class are not registered
        // here.
        b.Field("friendName", &BlackSlot::friendName)
            .Field("friendOccupation", &BlackSlot::friendOccupation)
            .Field("friendLevel", &BlackSlot::friendLevel)
            .Field("friendCombatForce", &BlackSlot::friendCombatForce)
            .Field("friendOnlineState", &BlackSlot::friendOnlineState)
            .Field("parentObject", &BlackSlot::parentObject);
    }
    {
        auto b = factory.Register<FriendSlot>("FriendSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("friendName", &FriendSlot::friendName);
    }
    {
        auto b = factory.Register<wupa_IgnoreView>("wupa_IgnoreView");
        CodeShare::TableFormFields(b);
        b.Field("mInput", &wupa_IgnoreView::mInput).Field("mGrid", &wupa_IgnoreView::mGrid);
    }
    {
        auto b = factory.Register<wupa_IgnoreSlot>("wupa_IgnoreSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("mName", &wupa_IgnoreSlot::mName).Field("mLevel", &wupa_IgnoreSlot::mLevel).Field("mClass", &wupa_IgnoreSlot::mClass);
    }
    {
        // This form has two separate grids, mGrid and mLeftGrid, so the keys must not be
        // exchanged.
        auto b = factory.Register<wupa_SearchFriend>("wupa_SearchFriend");
        CodeShare::TableFormFields(b);
        b.Field("toggle", &wupa_SearchFriend::toggle)
            .Field("mMyID", &wupa_SearchFriend::mMyID)
            .Field("mInput", &wupa_SearchFriend::mInput)
            .Field("mGrid", &wupa_SearchFriend::mGrid)
            .Field("mLeftGrid", &wupa_SearchFriend::mLeftGrid);
    }
    {
        auto b = factory.Register<wupa_AddFriendSlot>("wupa_AddFriendSlot");
        CodeShare::ItemSlotFields(b);
        // The add button appears as a sprite field and as an object field, m_spAddBtn and
        // m_objAddBtn, under separate keys.
        b.Field("mName", &wupa_AddFriendSlot::mName)
            .Field("mLevel", &wupa_AddFriendSlot::mLevel)
            .Field("m_treasure", &wupa_AddFriendSlot::m_treasure)
            .Field("m_objAddedLbl", &wupa_AddFriendSlot::m_objAddedLbl)
            .Field("mHeadIcon", &wupa_AddFriendSlot::mHeadIcon)
            .Field("m_spAddBtn", &wupa_AddFriendSlot::m_spAddBtn)
            .Field("m_sectIcon", &wupa_AddFriendSlot::m_sectIcon)
            .Field("m_objAddBtn", &wupa_AddFriendSlot::m_objAddBtn)
            .Field("m_objReject", &wupa_AddFriendSlot::m_objReject)
            .Field("m_HasApply", &wupa_AddFriendSlot::m_HasApply);
    }
}

} // namespace

// The four groups share nothing but the factory, and none reads what another registered. A class
// left out of its group is not registered by this call.
void Register() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    RegisterMenu(factory);
    RegisterCells(factory);
    RegisterChatRows(factory);
    RegisterLegacyWindows(factory);
}

} // namespace ContactClasses
