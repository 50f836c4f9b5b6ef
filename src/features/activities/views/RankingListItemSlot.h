// The cell of the four ranking lists. Each list's cell template holds only the widgets of its
// columns; a widget the template lacks is skipped.
#pragma once

#include <memory>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class RankingItemData;
namespace plaf {
class Label;
class Sprite;
}

class RankingListItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> m_Icon;  // the medal of places 1 to 3
    plaf::Ref<plaf::Label> m_ranking, m_pleyerName, m_occupation, m_class, m_playerRestNum, m_guidRestNum, m_gradName,
        m_playerMainlineNum;
    std::shared_ptr<RankingItemData> m_itemData;

    void OnReset() override;
};
