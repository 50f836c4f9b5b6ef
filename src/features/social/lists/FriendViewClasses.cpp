/*
 * Registers the component classes of the friends and chat views with the component factory, under
 * their names and with their fields. Register fetches the shared factory and passes it to three
 * local helpers, split into the main view, the management panel with the list cells, and the chat
 * cells. In a helper, factory.Register gives a builder, a shared function adds the fields of the
 * base class, and chained Field calls pair a name with a member pointer. The code holds no state
 * of its own.
 */
#include "features/social/lists/FriendViewClasses.h"

#include "features/social/chat/ChatItemCells.h"
#include "features/social/chat/zov_SmallHornView.h"
#include "features/social/lists/FriendListCells.h"
#include "features/social/lists/OnlineFriendForm.h"
#include "features/social/lists/wupa_FriendsTableForm.h"
#include "features/social/lists/yurk_FriendMgrView.h"
#include "features/social/lists/yurk_FriendTableData.h"
#include "features/social/yurk_Friend.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "ui/lists/UIItemTable.h"

namespace FriendViewClasses {

namespace {

// The compiler checks that a member pointer belongs to yurk_Friend, but not that the string beside
// it matches; a renamed member needs its string looked at by hand.
void RegisterFriendView(plaf::ComponentFactory& factory) {
    auto b = factory.Register<yurk_Friend>("yurk_Friend");
    // The base fields helper goes with the kind of class: yurk_Friend takes the table form's,
    // yurk_FriendMgrView the animation form's and friendDataSlot, a UIItemSlot, the item slot's. A
    // class moved to another base needs another helper here.
    CodeShare::TableFormFields(b);
    b.Field("root", &yurk_Friend::root)
        .Field("rightObj", &yurk_Friend::rightObj)
        .Field("showTips", &yurk_Friend::showTips)
        .Field("m_hint", &yurk_Friend::m_hint)
        .Field("m_friendTog", &yurk_Friend::m_friendTog)
        .Field("m_lastTog", &yurk_Friend::m_lastTog)
        .Field("m_input", &yurk_Friend::m_input)
        .Field("m_searchInput", &yurk_Friend::m_searchInput)
        .Field("m_deleteSearchValueBtn", &yurk_Friend::m_deleteSearchValueBtn)
        .Field("m_friendTable", &yurk_Friend::m_friendTable)
        .Field("m_contactGrid", &yurk_Friend::m_contactGrid)
        .Field("m_searchGrid", &yurk_Friend::m_searchGrid)
        .Field("m_content", &yurk_Friend::m_content)
        .Field("m_chatTemplate", &yurk_Friend::m_chatTemplate)
        .Field("m_table", &yurk_Friend::m_table)
        .Field("m_leftScorllView", &yurk_Friend::m_leftScorllView)
        .Field("m_friendMgr", &yurk_Friend::m_friendMgr)
        .Field("m_FriendMgrView", &yurk_Friend::m_FriendMgrView)
        .Field("m_facialPanel", &yurk_Friend::m_facialPanel)
        .Field("m_emojiPanel", &yurk_Friend::m_emojiPanel)
        .Field("m_itemPanel", &yurk_Friend::m_itemPanel)
        .Field("m_faceGrid", &yurk_Friend::m_faceGrid)
        .Field("m_itemGrid", &yurk_Friend::m_itemGrid)
        .Field("m_labelVoiceText", &yurk_Friend::m_labelVoiceText)
        .Field("m_gSpeakVolumeTable", &yurk_Friend::m_gSpeakVolumeTable)
        .Field("m_sliderVolume", &yurk_Friend::m_sliderVolume)
        .Field("mApplicationRedDot", &yurk_Friend::mApplicationRedDot);
}

// Each block has its own scope, so the builder can be called b again for the next class and is
// gone before that class is registered.
void RegisterManagement(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<yurk_FriendMgrView>("yurk_FriendMgrView");
        CodeShare::AnimationFormFields(b);
        // The search field's companion is m_deleteSearchValue here but m_deleteSearchValueBtn in
        // yurk_Friend, so the lines cannot be copied between the two.
        b.Field("m_grid", &yurk_FriendMgrView::m_grid)
            .Field("m_toggle", &yurk_FriendMgrView::m_toggle)
            .Field("m_input", &yurk_FriendMgrView::m_input)
            .Field("m_deleteSearchValue", &yurk_FriendMgrView::m_deleteSearchValue)
            .Field("m_selectNum", &yurk_FriendMgrView::m_selectNum);
    }
    {
        auto b = factory.Register<yurk_FriendMgrSlot>("yurk_FriendMgrSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_toggle", &yurk_FriendMgrSlot::m_toggle)
            .Field("m_icon", &yurk_FriendMgrSlot::m_icon)
            .Field("m_name", &yurk_FriendMgrSlot::m_name)
            .Field("m_level", &yurk_FriendMgrSlot::m_level)
            .Field("m_intimacyLevel", &yurk_FriendMgrSlot::m_intimacyLevel)
            .Field("m_intimacy", &yurk_FriendMgrSlot::m_intimacy);
    }
    {
        auto b = factory.Register<OnlineFriendForm>("OnlineFriendForm");
        CodeShare::FormFields(b);
        // Awake hooks its selection handler to this grid and Bind gives it the friend list; with
        // the reference unset, both skip their work.
        b.Field("m_FriendGrid", &OnlineFriendForm::m_FriendGrid);
    }
    {
        auto b = factory.Register<friendDataSlot>("friendDataSlot");
        CodeShare::ItemSlotFields(b);
        // data and cData are not among the fields: OnReset fills them from the bound record.
        b.Field("friendName", &friendDataSlot::friendName)
            .Field("friendOccupation", &friendDataSlot::friendOccupation)
            .Field("friendLevel", &friendDataSlot::friendLevel)
            .Field("friendOnlineState", &friendDataSlot::friendOnlineState)
            .Field("friendIntimacy", &friendDataSlot::friendIntimacy)
            .Field("parentObject", &friendDataSlot::parentObject)
            .Field("bgSelect", &friendDataSlot::bgSelect);
    }
    {
        auto b = factory.Register<wupa_leftAddFriendSlot>("wupa_leftAddFriendSlot");
        CodeShare::ItemSlotFields(b);
        // mlevel is spelt with a small l, unlike mName, mFrom and mClass, and the string follows
        // the member.
        b.Field("mlevel", &wupa_leftAddFriendSlot::mlevel)
            .Field("mName", &wupa_leftAddFriendSlot::mName)
            .Field("mFrom", &wupa_leftAddFriendSlot::mFrom)
            .Field("mClass", &wupa_leftAddFriendSlot::mClass);
    }
}

void RegisterChatCells(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<yurk_FriendTableSlot>("yurk_FriendTableSlot");
        // Unlike the two cells after it, this class takes the table item grid's base fields and
        // not the item slot's.
        CodeShare::TableItemGridFields(b);
        b.Field("nLblName", &yurk_FriendTableSlot::nLblName)
            .Field("redDotGo", &yurk_FriendTableSlot::redDotGo);
    }
    {
        auto b = factory.Register<FaceExpressionItemSlot>("FaceExpressionItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_sprite", &FaceExpressionItemSlot::m_sprite);
    }
    {
        auto b = factory.Register<WeddingItemSlot>("WeddingItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("mIcon", &WeddingItemSlot::mIcon).Field("mName", &WeddingItemSlot::mName).Field("mNum", &WeddingItemSlot::mNum);
    }
    {
        auto b = factory.Register<zov_SmallHornView>("zov_SmallHornView");
        CodeShare::TableFormFields(b);
        b.Field("m_remainingCountTip", &zov_SmallHornView::m_remainingCountTip)
            .Field("m_remainingCountWrite", &zov_SmallHornView::m_remainingCountWrite)
            .Field("m_isAutoUseHorn", &zov_SmallHornView::m_isAutoUseHorn)
            .Field("m_input", &zov_SmallHornView::m_input)
            .Field("m_tipObj", &zov_SmallHornView::m_tipObj)
            .Field("m_writeObj", &zov_SmallHornView::m_writeObj);
    }
}

} // namespace

// The helpers name different classes, so one call registers no name twice, and none of them reads
// what another did.
void Register() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    RegisterFriendView(factory);
    RegisterManagement(factory);
    RegisterChatCells(factory);
}

} // namespace FriendViewClasses
