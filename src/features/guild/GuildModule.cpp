#include "features/guild/GuildModule.h"

#include "combat/results/ReliveHooks.h"
#include "features/guild/SiegeWarMgr.h"
#include "platform/HookSlot.h"
#include "world/HealthHooks.h"

namespace GuildModule {

namespace {
plaf::HookFills gFills;
} // namespace

void Install() {
    gFills.Fill(HealthHooks::Get().SiegeWarStatus,
                [] { return static_cast<int32_t>(SiegeWarMgr::Instance().m_status); });
    gFills.Fill(ReliveHooks::Get().SiegeWarDieCount, [] { return SiegeWarMgr::Instance().m_playerDieCount; });
}

void Uninstall() { gFills.ClearAll(); }

} // namespace GuildModule
