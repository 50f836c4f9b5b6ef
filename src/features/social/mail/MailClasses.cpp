/*
 * Registers the mail windows and their cells with the component factory, so that each can be found
 * under its class name and its members under their field names. Each block registers one class,
 * adds the field set shared by its kind of component, then chains its own fields onto the same
 * builder. Register has to run before a mail template is built from these names.
 */
#include "features/social/mail/MailClasses.h"

#include "features/social/mail/wupa_MailAttachSlot.h"
#include "features/social/mail/wupa_MailListSlot.h"
#include "features/social/mail/wupa_MailView.h"
#include "features/social/mail/wupa_SendEMailForm.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace MailClasses {

void Register() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    {
        // The string is the key for the class and the member pointer says where a field's value
        // goes. Renaming a C++ member is free as long as its string stays; changing the string
        // breaks the match with the templates.
        auto b = factory.Register<wupa_MailView>("wupa_MailView");
        // The shared field helper follows the kind of component: TableFormFields here, FormFields
        // for the compose window, ItemSlotFields for the cells. A class that changes its base
        // needs the matching helper.
        CodeShare::TableFormFields(b);
        b.Field("mMailGrid", &wupa_MailView::mMailGrid)
            .Field("mAttachGrid", &wupa_MailView::mAttachGrid)
            .Field("mMailTitle", &wupa_MailView::mMailTitle)
            .Field("mMailBody", &wupa_MailView::mMailBody)
            .Field("mMailSignature", &wupa_MailView::mMailSignature)
            .Field("mRightView", &wupa_MailView::mRightView)
            .Field("mReceiveBtn", &wupa_MailView::mReceiveBtn)
            .Field("mDeleteBtn", &wupa_MailView::mDeleteBtn)
            .Field("mDeleteBtnSprite", &wupa_MailView::mDeleteBtnSprite)
            .Field("show", &wupa_MailView::show);
    }
    {
        auto b = factory.Register<wupa_MailListSlot>("wupa_MailListSlot");
        CodeShare::ItemSlotFields(b);
        // The key "notNull0bj" at the end of this chain is spelled with the digit zero, as is the
        // member; typing a letter O there would give a different key.
        b.Field("mMailIcon", &wupa_MailListSlot::mMailIcon)
            .Field("bg", &wupa_MailListSlot::bg)
            .Field("mTitle", &wupa_MailListSlot::mTitle)
            .Field("mSender", &wupa_MailListSlot::mSender)
            .Field("mTimer", &wupa_MailListSlot::mTimer)
            .Field("mAttach", &wupa_MailListSlot::mAttach)
            .Field("notNull0bj", &wupa_MailListSlot::notNull0bj);
    }
    {
        auto b = factory.Register<wupa_MailAttachSlot>("wupa_MailAttachSlot");
        CodeShare::ItemSlotFields(b);
        // The leading underscores and the mixed upper and lower case are part of these keys and
        // have to be kept as they are.
        b.Field("_Overlap", &wupa_MailAttachSlot::_Overlap)
            .Field("_sprite", &wupa_MailAttachSlot::_sprite)
            .Field("_qualityIcon", &wupa_MailAttachSlot::_qualityIcon)
            .Field("_value", &wupa_MailAttachSlot::_value)
            .Field("_AddIcon", &wupa_MailAttachSlot::_AddIcon)
            .Field("_SubIcon", &wupa_MailAttachSlot::_SubIcon)
            .Field("quality", &wupa_MailAttachSlot::quality)
            .Field("size", &wupa_MailAttachSlot::size)
            .Field("mIcon3DModel", &wupa_MailAttachSlot::mIcon3DModel);
    }
    {
        auto b = factory.Register<wupa_SendEMailForm>("wupa_SendEMailForm");
        CodeShare::FormFields(b);
        b.Field("inputTitle", &wupa_SendEMailForm::inputTitle)
            .Field("inputContent", &wupa_SendEMailForm::inputContent)
            .Field("chooseRecipient", &wupa_SendEMailForm::chooseRecipient)
            .Field("itemFriends", &wupa_SendEMailForm::itemFriends)
            .Field("FriendsBg", &wupa_SendEMailForm::FriendsBg)
            .Field("noFriend", &wupa_SendEMailForm::noFriend)
            .Field("itemFriendsGrid", &wupa_SendEMailForm::itemFriendsGrid);
    }
    {
        auto b = factory.Register<wupa_SendEMailSlot>("wupa_SendEMailSlot");
        CodeShare::ItemSlotFields(b);
        // A new member that a template should fill needs its own Field entry in its class's block;
        // declaring it in the class does not add it here.
        b.Field("friendsName", &wupa_SendEMailSlot::friendsName);
    }
}

} // namespace MailClasses
