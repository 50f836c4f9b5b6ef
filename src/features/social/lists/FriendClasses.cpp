/*
 * Registers the friends windows and their cells with the component factory, each in its own block
 * with its own builder. Windows first pass through the table form helper and cells through the
 * item slot helper, then add the fields of their own class. Lists and records that are filled at
 * run time are not among the fields.
 */
#include "features/social/lists/FriendClasses.h"

#include "features/social/wupa_ContactsView.h"
#include "features/social/lists/ApplicationFriendsForm.h"
#include "features/social/lists/NearFriendView.h"
#include "features/social/lists/wupa_FriendsTableForm.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace FriendClasses {

void Register() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<wupa_FriendsTableForm>("wupa_FriendsTableForm");
        // This window and the next add no fields of their own beyond the helper's.
        CodeShare::TableFormFields(b);
    }
    {
        auto b = factory.Register<wupa_ContactsView>("wupa_ContactsView");
        CodeShare::TableFormFields(b);
    }
    {
        auto b = factory.Register<NearFriendView>("NearFriendView");
        CodeShare::TableFormFields(b);
        b.Field("nearFriends", &NearFriendView::nearFriends).Field("playerName", &NearFriendView::playerName);
    }
    {
        auto b = factory.Register<NearFriendSlot>("NearFriendSlot");
        CodeShare::ItemSlotFields(b);
        // Has the same four fields as the application cell below, plus a pair of markers for the
        // selected and the unselected state.
        b.Field("nearName", &NearFriendSlot::nearName)
            .Field("nearZhiYe", &NearFriendSlot::nearZhiYe)
            .Field("nearLevel", &NearFriendSlot::nearLevel)
            .Field("select", &NearFriendSlot::select)
            .Field("alreadySelect", &NearFriendSlot::alreadySelect)
            .Field("notAlreadySelect", &NearFriendSlot::notAlreadySelect);
    }
    {
        auto b = factory.Register<ApplicationFriendsForm>("ApplicationFriendsForm");
        CodeShare::TableFormFields(b);
        b.Field("nearFriends", &ApplicationFriendsForm::nearFriends);
    }
    {
        // The name is spelled Fiend, as the class is. Key and class are separate, so correcting
        // one does not change the other.
        auto b = factory.Register<ApplicationFiendSlot>("ApplicationFiendSlot");
        CodeShare::ItemSlotFields(b);
        // The application shown and the isSelect flag are not fields.
        b.Field("nearName", &ApplicationFiendSlot::nearName)
            .Field("nearZhiYe", &ApplicationFiendSlot::nearZhiYe)
            .Field("nearLevel", &ApplicationFiendSlot::nearLevel)
            .Field("select", &ApplicationFiendSlot::select);
    }
}

} // namespace FriendClasses
