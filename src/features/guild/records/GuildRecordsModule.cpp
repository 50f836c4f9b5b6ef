/*
 * Lends guild rules to lower layers through two port slots, answered by Gang and GangConfig, until
 * Uninstall takes them back.
 */
#include "features/guild/records/GuildRecordsModule.h"

#include "data/ports/GangPort.h"
#include "features/guild/records/Gang.h"
#include "features/guild/records/GangConfig.h"
#include "platform/HookSlot.h"
#include "ui/ports/TeamGuildPort.h"

namespace GuildRecordsModule {

namespace {
plaf::HookFills gFills;
} // namespace

void Install() {
    gFills.Fill(GangPort::Get().GetAuthority, [](uint32_t title) { return Gang::GetAuthority(title); });
    gFills.Fill(TeamGuildPort::Get().m_GangCreateOpenFunctionLV,
                [] { return GangConfig::instance().m_GangCreateOpenFunctionLV; });
}

void Uninstall() {
    // The slots are emptied before the configuration is dropped, since one of the installed
    // functions reads GangConfig whenever it is called.
    gFills.ClearAll();
    GangConfig::Drop();
}

} // namespace GuildRecordsModule
