/*
 * Fills one row of the sign-up list from the SiegeWarJoinFormSlotData its grid hands over. OnReset
 * does all the work, and a cell without data is left as it is.
 */
#include "features/guild/siege/SiegeWarSlot.h"

#include <string>

#include "data/DataManager.h"
#include "features/guild/records/Gang.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UiClassFields.h"
#include "world/Hero.h"

namespace {
constexpr uint32_t kSlotSigningText = 16043, kSlotOtherStageText = 8023;
// Highest stage value that gets a text; a state above it leaves the label unchanged.
constexpr uint32_t kSlotLastStage = 6;
} // namespace

void SiegeWarSlot::OnReset() {
    CodeShare::UIItemSlot::OnReset();
    data = GetItemData<SiegeWarJoinFormSlotData>();
    if (!data) return;
    guild = data->guild;
    plaf::SetText(cName, data->name);
    plaf::SetText(count, std::to_string(data->count));
    plaf::SetText(ranking, std::to_string(data->ranking));
    // Only the sign-up stage has its own text; the other values up to 6 share one.
    if (data->state == static_cast<uint32_t>(SiegeWarStatus::SignTime)) plaf::SetText(state, DataManager::GetText4UI(kSlotSigningText));
    else if (data->state <= kSlotLastStage) plaf::SetText(state, DataManager::GetText4UI(kSlotOtherStageText));
    const Gang* gang = Hero::Instance().m_gang.get();
    // Without a gang no row is marked.
    plaf::SetActive(selected, gang && gang->m_selfGangId() == guild);
}

void SiegeWarSlot::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<SiegeWarSlot>("SiegeWarSlot");
    CodeShare::ItemSlotFields(b);
    b.Field("cName", &SiegeWarSlot::cName)
        .Field("count", &SiegeWarSlot::count)
        .Field("state", &SiegeWarSlot::state)
        .Field("ranking", &SiegeWarSlot::ranking)
        .Field("selected", &SiegeWarSlot::selected);
}
