/*
 * Gathers the registration of the guild windows, their embedded views and their row slots in one
 * call, which passes the same factory to each class's own Register.
 */
#include "features/guild/guild/GuildWindows.h"

#include "features/guild/guild/WarAllianceApprove.h"
#include "features/guild/guild/WarAllianceCreateForm.h"
#include "features/guild/guild/WarAllianceDiplomaticView.h"
#include "features/guild/guild/WarAllianceForm.h"
#include "features/guild/guild/WarAllianceInfoView.h"
#include "features/guild/guild/WarAllianceListForm.h"
#include "features/guild/guild/WarAllianceListUnionView.h"
#include "features/guild/guild/WarAllianceMemberView.h"
#include "features/guild/guild/WarAllianceSignItemSlot.h"

namespace GuildWindows {

// Nothing here finds classes by itself, so a new window or slot needs its own line. Slots are
// listed separately from the window that shows them, even where both share a header, as
// WarAllianceApprove and WarAllianceApproveSlot do.
void Register(plaf::ComponentFactory& factory) {
    WarAllianceSignItemSlot::Register(factory);
    WarAllianceCreateForm::Register(factory);
    WarAllianceForm::Register(factory);
    WarAllianceInfoView::Register(factory);
    WarAllianceMemberView::Register(factory);
    WarAllianceMemberItemSlot::Register(factory);
    WarAllianceApprove::Register(factory);
    WarAllianceApproveSlot::Register(factory);
    WarAllianceListForm::Register(factory);
    WarAllianceListSlot::Register(factory);
    WarAllianceApplyForm::Register(factory);
    WarAllianceDiplomaticView::Register(factory);
    WarAllianceDiplomaticListSlot::Register(factory);
    WarAllianceListUnionView::Register(factory);
    WarAllianceListUnionSlot::Register(factory);
}

} // namespace GuildWindows
