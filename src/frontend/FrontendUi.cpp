/*
 * Gives each window and cell class a name in the component factory and lists its members under
 * their own names. The blocks share one pattern: register the class, add the fields common to its
 * kind, then add its own as pairs of string and member pointer. Windows take the common part from
 * TableFormFields and grid cells from ItemSlotFields. No block depends on another, and the braces
 * end each builder's scope so that the next block can use the name b again.
 */
#include "frontend/FrontendUi.h"

#include "frontend/GameUIServerSelector.h"
#include "frontend/LoginForm.h"
#include "frontend/RoleSelectSlots.h"
#include "frontend/RoleSelectorForm.h"
#include "resources/SfxUILoader.h"
#include "frontend/ServerSelectorSlots.h"
#include "platform/ComponentFactory.h"
#include "ui/UiClassFields.h"

void RegisterFrontendUi() {
    // Bound by reference so that every registration below reaches the one shared factory.
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<GameUIServerSelector>("GameUIServerSelector");
        // The common fields go in through a helper taking the same builder, so a member added to
        // the shared kind is listed there once and not in each window's block.
        CodeShare::TableFormFields(b);
        // The compiler checks the member pointer but not the string beside it: renaming a member
        // breaks the build here, while a mistyped string still compiles. Change both together.
        b.Field("m_characterPanel", &GameUIServerSelector::m_characterPanel)
            .Field("m_serverPanel", &GameUIServerSelector::m_serverPanel)
            .Field("m_characterGrid", &GameUIServerSelector::m_characterGrid)
            .Field("m_serverItemGrid", &GameUIServerSelector::m_serverItemGrid)
            .Field("m_serverPageGrid", &GameUIServerSelector::m_serverPageGrid)
            .Field("m_slotRecommend", &GameUIServerSelector::m_slotRecommend)
            .Field("m_slotCharacters", &GameUIServerSelector::m_slotCharacters);
    }
    {
        auto b = factory.Register<LoginForm>("LoginForm");
        CodeShare::TableFormFields(b);
        b.Field("temp1", &LoginForm::temp1)
            .Field("temp2", &LoginForm::temp2)
            .Field("loginObj", &LoginForm::loginObj)
            .Field("userNameInput", &LoginForm::userNameInput)
            .Field("passwordInput", &LoginForm::passwordInput)
            .Field("registerObj", &LoginForm::registerObj)
            .Field("registerUserNameInput", &LoginForm::registerUserNameInput)
            .Field("registerPasswordInput", &LoginForm::registerPasswordInput)
            .Field("confirmPasswordInput", &LoginForm::confirmPasswordInput)
            .Field("cuowubiaoshi", &LoginForm::cuowubiaoshi)
            .Field("m_sfx", &LoginForm::m_sfx)
            .Field("m_blackBG", &LoginForm::m_blackBG)
            .Field("container", &LoginForm::container)
            .Field("announcementBtn", &LoginForm::announcementBtn)
            .Field("versionNum", &LoginForm::versionNum);
    }
    {
        auto b = factory.Register<UIServerItemSlot>("UIServerItemSlot");
        // A cell, so its common part comes from ItemSlotFields; TableFormFields is used for the
        // window classes.
        CodeShare::ItemSlotFields(b);
        b.Field("m_lblName", &UIServerItemSlot::m_lblName)
            .Field("m_statusBar", &UIServerItemSlot::m_statusBar)
            .Field("m_spConf", &UIServerItemSlot::m_spConf)
            .Field("m_spLblStatus", &UIServerItemSlot::m_spLblStatus)
            .Field("m_lblCharName", &UIServerItemSlot::m_lblCharName)
            .Field("m_lblLevel", &UIServerItemSlot::m_lblLevel)
            .Field("m_spHeadIcon", &UIServerItemSlot::m_spHeadIcon);
    }
    {
        auto b = factory.Register<ServerRangeItemSlot>("ServerRangeItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_lblRange", &ServerRangeItemSlot::m_lblRange).Field("m_toggle", &ServerRangeItemSlot::m_toggle);
    }
    // The character select window and its cells.
    {
        auto b = factory.Register<RoleSelectorForm>("RoleSelectorForm");
        CodeShare::TableFormFields(b);
        // The string is spelled "solt" like the member itself. This field alone names its type
        // explicitly, a vector of references to RoleSelectListSlot, where the others leave the
        // type to be deduced from the member pointer.
        b.Field("itemGrid", &RoleSelectorForm::itemGrid)
            .template Field<std::vector<plaf::Ref<RoleSelectListSlot>>>("solt", &RoleSelectorForm::solt);
    }
    {
        auto b = factory.Register<RoleSelectItemSlot>("RoleSelectItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("createObj", &RoleSelectItemSlot::createObj)
            .Field("infoObj", &RoleSelectItemSlot::infoObj)
            .Field("closeObj", &RoleSelectItemSlot::closeObj)
            .Field("careerLabel", &RoleSelectItemSlot::careerLabel)
            .Field("nameLabel", &RoleSelectItemSlot::nameLabel)
            .Field("levelLabel", &RoleSelectItemSlot::levelLabel);
    }
    {
        auto b = factory.Register<RoleSelectListSlot>("RoleSelectListSlot");
        CodeShare::ItemSlotFields(b);
        // This is the cell class that RoleSelectorForm's solt refers to.
        b.Field("nameLabel", &RoleSelectListSlot::nameLabel).Field("levelLabel", &RoleSelectListSlot::levelLabel);
    }
    {
        auto b = factory.Register<RoleUIItemSlot>("RoleUIItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("careerSprite", &RoleUIItemSlot::careerSprite)
            .Field("careerIcon", &RoleUIItemSlot::careerIcon)
            .Field("nameLabel", &RoleUIItemSlot::nameLabel)
            .Field("levelLabel", &RoleUIItemSlot::levelLabel)
            .Field("createObj", &RoleUIItemSlot::createObj)
            .Field("uncheckedObj", &RoleUIItemSlot::uncheckedObj);
    }
}
