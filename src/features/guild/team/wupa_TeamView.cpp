/*
 * Builds the tabbed team window and registers the UI classes used in it. On waking it adds its two
 * tabs as child forms, and after that it reacts to the close click alone and reports other
 * messages as not handled. Register passes one factory on to each view in turn.
 */
#include "features/guild/team/wupa_TeamView.h"

#include "features/guild/team/TeamTargetCells.h"
#include "features/guild/team/wupa_InvitationTeam.h"
#include "features/guild/team/wupa_myTeamView.h"
#include "features/guild/team/wupa_teamJoinRequestView.h"
#include "features/guild/team/wupa_teamListView.h"
#include "features/guild/team/zov_TeamInfoView.h"
#include "platform/ComponentFactory.h"
#include "ui/FUNC_FORM_ARG.h"
#include "ui/UiClassFields.h"

void wupa_TeamView::Awake() {
    TableForm::Awake();
    // The tab constants are cast straight to form arguments, so their numbers must stay equal to
    // the matching FUNC_FORM_ARG values.
    for (int32_t tab : {kMyTeamTab, kTeamListTab}) AddChild(static_cast<CodeShare::FUNC_FORM_ARG>(tab), nullptr);
}

bool wupa_TeamView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    SafeClose(GetFormType(), true, false);
    return true;
}

namespace TeamViewClasses {

void Register(plaf::ComponentFactory& f) {
    {
        auto b = f.Register<wupa_TeamView>("wupa_TeamView");
        CodeShare::TableFormFields(b);
    }
    wupa_myTeamView::Register(f);
    wupa_teamListView::Register(f);
    wupa_teamJoinRequestView::Register(f);
    wupa_InvitationTeam::Register(f);
    zov_TeamInfoView::Register(f);
    teamtargets::RegisterCells(f);
}

} // namespace TeamViewClasses
