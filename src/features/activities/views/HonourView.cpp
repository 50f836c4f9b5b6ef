/*
 * Shows the leading places of the arena's glory list and draws a small career and level cell. Each
 * redraw of the view sends a query for the glories, while the cells are built from whatever list
 * ActivityMgr holds at that moment: once on opening and again on each ARENA_INFO_UPDATE.
 * Registration at the end ties both classes and their fields to the names the templates use.
 */
#include "features/activities/views/HonourView.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/MPEventArgs.h"
#include "data/rows/AttributeEnums.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/ActivityRequests.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "ui/text/IconSet.h"
#include "world/CharacterRecords.h"

namespace {
constexpr uint32_t kPlaces = 5;
}

plaf::Ref<wupa_HonourView> wupa_HonourView::Instance;

void wupa_HonourView::SetupArg(const CodeShare::FormParamterPtr& p) { TableForm::SetupArg(p); }

void wupa_HonourView::OnOpen() {
    Instance = plaf::Ref<wupa_HonourView>(this);
    TableForm::OnOpen();
    // Fills the grid at once from the list already held, without waiting for an update message.
    SetRole();
}

void wupa_HonourView::OnReset() {
    TableForm::OnReset();
    ActivityRequests::SendArenaQueryGlories();
}

void wupa_HonourView::OnMPEventHandler(const MPEventArgs& args) {
    // A hidden view ignores every event; opening it fills the grid again, so missed updates are
    // caught up then.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    switch (args.Type) {
    case MPETypes::ITEM_ADD:
    case MPETypes::ITEM_REMOVE:
    case MPETypes::ITEM_UPDATE:
    case MPETypes::EQUIP_MAKE_SUCCESS:
    case MPETypes::EQUIP_FIX_SUCCESS:
    case MPETypes::EQUIP_QUENCH_SUCCESS:
    case MPETypes::EQUIP_STRENGTH_SUCCESS:
    case MPETypes::MAKE_JEWEL_SUC: Dirty(false); break;
    // Rebuilds the cells directly instead of asking for a redraw, because OnReset would send the
    // query again.
    case MPETypes::ARENA_INFO_UPDATE: SetRole(); break;
    default: break;
    }
}

void wupa_HonourView::SetRole() {
    CodeShare::UIItemGrid* grid = roleGrid.Get();
    if (!grid) return;
    CodeShare::UIItemDataList& cells = grid->InitDataProvider();
    const std::vector<ArenaGloriesInfo>& glories = ActivityMgr::Instance().arenaGloriesInfos;
    for (uint32_t place = 1; place <= kPlaces; ++place) {
        // The list comes in rank order: place p is looked for among the first p rows only.
        const auto end = glories.begin() + std::min<size_t>(place, glories.size());
        // With ranks 1, 1, 3 in the list, place 1 takes the first row, place 2 finds no match in
        // the first two rows, and place 3 takes the third. A list shorter than the place is
        // searched to its end.
        const auto row = std::find_if(glories.begin(), end, [place](const ArenaGloriesInfo& g) { return g.rank == place; });
        if (row == end) {
            // The null entry holds the position, so a missing place doesn't move later ones up:
            // place p is always the p-th cell added here.
            cells.push_back(nullptr);
            continue;
        }
        auto member = std::make_shared<ArenaMember>();
        member->objGUID = row->commonChar.guid;
        member->RankVal = row->rank;
        member->name = row->commonChar.name;
        member->gender = row->commonChar.gender;
        member->career = row->commonChar.career;
        member->EffectItemList = row->equiList;
        cells.push_back(std::move(member));
    }
    grid->DataProvider(&cells);
}

void wupa_CharBriefSlot::OnReset() {
    UIItemSlot::OnReset();
    auto brief = GetItemData<CharBrief>();
    // Without a CharBrief the cell keeps what it last drew.
    if (!brief) return;
    // Only the width is fitted: at height 50, a natural size of 80 by 100 gives width 40. A sprite
    // with no natural size keeps its width, which also avoids a division by zero.
    if (plaf::Sprite* icon = m_spHeadIcon.Get()) {
        icon->spriteName = IconSet::GetPlayerHeadIconByCareer(static_cast<PlayerCareer>(brief->m_nClass));
        // The sprite's proportions at the widget's height.
        if (icon->naturalWidth > 0 && icon->naturalHeight > 0)
            icon->width = icon->height * icon->naturalWidth / icon->naturalHeight;
        // Name and width are written straight into fields, so the widget has to be told that it
        // changed.
        icon->MarkAsChanged();
    }
    plaf::SetText(m_lblLevel, std::to_string(brief->m_nLevel));
}

namespace ArenaClasses {

void Register() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<wupa_HonourView>("wupa_HonourView");
        // The base form's fields are added through the shared helper, then the class's own. The
        // strings are lookup names: renaming a member leaves them valid, but changing a string
        // breaks the templates that use it.
        CodeShare::TableFormFields(b);
        b.Field("roleGrid", &wupa_HonourView::roleGrid);
    }
    {
        auto b = factory.Register<wupa_CharBriefSlot>("wupa_CharBriefSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_spHeadIcon", &wupa_CharBriefSlot::m_spHeadIcon).Field("m_lblLevel", &wupa_CharBriefSlot::m_lblLevel);
    }
}

} // namespace ArenaClasses
