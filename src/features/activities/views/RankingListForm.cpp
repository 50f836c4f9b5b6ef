/*
 * Switches the ranking window between its list pages and registers the ranking classes with the
 * component factory. Awake adds the pages as children under fixed names, and the tab handlers
 * later pick one by the same name through SetNextTable. Clicks arrive as message strings in
 * ReceiveUiMessage. m_rankType remembers the tab shown, so that pressing it again does not reopen
 * its page, and the model area is visible on the player tabs and hidden on the guild tab.
 */
#include "features/activities/views/RankingListForm.h"

#include <any>
#include <memory>

#include "app/AppGame.h"
#include "features/activities/RankRecords.h"
#include "features/activities/views/RankingListItemSlot.h"
#include "features/activities/views/RankingListViews.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "resources/web/UIItemTexture.h"
#include "ui/FormParamter.h"
#include "ui/UiClassFields.h"
#include "ui/widgets/UICharacter3DModel.h"

namespace {

// These names serve both AddChild and SetNextTable, so a page must be spelled the same way in both
// places; sharing the constants ensures that.
constexpr const char* kClassList = "ClassListForm";
constexpr const char* kGradList = "GradListForm";
constexpr const char* kRestList = "RestListForm";
constexpr const char* kMainlineList = "MainlineForm";
constexpr uint8_t kGuildTab = static_cast<uint8_t>(RANK_SUBTYPE::GUILD_ALL_REBORN);

// The value is stored in the std::any as RANK_SUBTYPE, not as uint8_t, so a page has to cast it
// back to exactly that enum type.
CodeShare::FormParamterPtr TypeArg(uint8_t type) {
    return std::make_shared<CodeShare::FormParamter>(std::any(static_cast<RANK_SUBTYPE>(type)));
}

} // namespace

void RankingListForm::Awake() {
    TableForm::Awake();
    plaf::GameObject* root = GetGameObject();
    m_playerMode = plaf::Ref<plaf::GameObject>(root->FindByPath("PlayerMode"));
    gbTextureObj_1 = plaf::Ref<plaf::GameObject>(root->FindByPath("PlayerMode/bg/PlayerBg_1"));
    gbTextureObj_2 = plaf::Ref<plaf::GameObject>(root->FindByPath("PlayerMode/bg/PlayerBg_2"));
    // The pages are attached here, ahead of OnOpen, which already selects one of them by name.
    for (const char* child : {kClassList, kGradList, kRestList, kMainlineList}) AddChild(child, true);
    RankingTextures::OpenItemTexture(gbTextureObj_1.Get(), gbTextureObj_2.Get(), m_ItemTexture_1, m_ItemTexture_2);
}

void RankingListForm::OnOpen() {
    TableForm::OnOpen();
    // Selects the page directly instead of through OpenPlayerTab: if the window was last left on
    // the level tab, m_rankType would still hold that type and the same-tab check would return
    // without setting the page.
    SetNextTable(kClassList, TypeArg(static_cast<uint8_t>(RANK_SUBTYPE::PLAYER_LEVEL)));
    if (plaf::Toggle* toggle = m_ClassBtn.Get()) toggle->SetValue(true);
    m_rankType = static_cast<uint8_t>(RANK_SUBTYPE::PLAYER_LEVEL);
    AppGame::SetActiveSafe(m_playerMode.Get(), true);
}

// Shared path of the three player tabs. The model area is switched on each time because the
// previous tab may have been the guild one, which hides it.
void RankingListForm::OpenPlayerTab(uint8_t type, const char* child) {
    if (m_rankType == type) return;
    m_rankType = type;
    SetNextTable(child, TypeArg(type));
    AppGame::SetActiveSafe(m_playerMode.Get(), true);
}

void RankingListForm::OnClickOpenClassListForm() {
    OpenPlayerTab(static_cast<uint8_t>(RANK_SUBTYPE::PLAYER_LEVEL), kClassList);
}
void RankingListForm::OnClickOpenRestListForm() { OpenPlayerTab(static_cast<uint8_t>(RANK_SUBTYPE::PLAYER_REBORN), kRestList); }
void RankingListForm::OnClickOpenMainlineForm() {
    OpenPlayerTab(static_cast<uint8_t>(RANK_SUBTYPE::PLAYER_FINISH_MAINLINE_TASK), kMainlineList);
}

// Kept apart from OpenPlayerTab because the guild page gets no RANK_SUBTYPE argument and has no
// player model to show.
void RankingListForm::OnClickOpenGradListForm() {
    if (m_rankType == kGuildTab) return;
    m_rankType = kGuildTab;
    SetNextTable(kGradList, false, false);
    AppGame::SetActiveSafe(m_playerMode.Get(), false);
}

// Returns true just for the five messages handled here; any other name yields false, which tells
// the caller that the window did not take it.
bool RankingListForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickOpenClassListForm") OnClickOpenClassListForm();
    else if (message == "OnClickOpenRestListForm") OnClickOpenRestListForm();
    else if (message == "OnClickOpenGradListForm") OnClickOpenGradListForm();
    else if (message == "OnClickOpenMainlineForm") OnClickOpenMainlineForm();
    else if (message == "OnClickClose") CodeShare::Form::SafeClose(GetFormType(), true, false);
    else return false;
    return true;
}

namespace RankingClasses {

namespace {

// Binds the fields the player pages have in common, so T must declare all four members under these
// names. The builder is taken by value: a caller that goes on with its own builder, as for
// RestListForm, relies on both copies adding to the same registration.
template <class T> void PlayerListFields(plaf::ComponentFactory::Builder<T> b) {
    CodeShare::TableFormFields(b);
    b.Field("m_playerName", &T::m_playerName)
        .Field("m_hintText", &T::m_hintText)
        .Field("m_playerCharacter", &T::m_playerCharacter)
        .Field("m_ItemGrid", &T::m_ItemGrid);
}

} // namespace

void Register() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<RankingListForm>("RankingListForm");
        CodeShare::TableFormFields(b);
        b.Field("m_ClassBtn", &RankingListForm::m_ClassBtn);
    }
    PlayerListFields(factory.Register<ClassListForm>("ClassListForm"));
    {
        auto b = factory.Register<RestListForm>("RestListForm");
        PlayerListFields(b);
        // This page binds two background objects of its own in addition to the shared player
        // fields.
        b.Field("gbTextureObj_1", &RestListForm::gbTextureObj_1).Field("gbTextureObj_2", &RestListForm::gbTextureObj_2);
    }
    {
        auto b = factory.Register<GradListForm>("GradListForm");
        CodeShare::TableFormFields(b);
        b.Field("m_gradName", &GradListForm::m_gradName)
            .Field("m_hintText", &GradListForm::m_hintText)
            .Field("m_textItemGrid", &GradListForm::m_textItemGrid)
            .Field("m_flogGrid", &GradListForm::m_flogGrid);
    }
    {
        using S = RankingListItemSlot;
        // One cell class carries the columns of both player and guild lists. Field names are plain
        // strings, so unusual spellings such as m_pleyerName must stay in step with the templates
        // that use them.
        auto b = factory.Register<S>("RankingListItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_Icon", &S::m_Icon)
            .Field("m_ranking", &S::m_ranking)
            .Field("m_pleyerName", &S::m_pleyerName)
            .Field("m_occupation", &S::m_occupation)
            .Field("m_class", &S::m_class)
            .Field("m_playerRestNum", &S::m_playerRestNum)
            .Field("m_guidRestNum", &S::m_guidRestNum)
            .Field("m_gradName", &S::m_gradName)
            .Field("m_playerMainlineNum", &S::m_playerMainlineNum);
    }
}

} // namespace RankingClasses
