// The NPC shop's goods cell: the goods' name (with its forge and add level for equipment and
// wings), its model or icon, group count, quality frame, the level-too-low shade and the
// shared goods marks.
#pragma once

#include "features/trade/store/GoodsCell.h"

class Icon3DModel;

class NpcShopItemSlot : public GoodsCell {
public:
    // Template widgets; a missing one skips its step.
    plaf::Ref<plaf::Label> m_prizeCount, m_numGroup;
    plaf::Ref<plaf::GameObject> m_disableBg;
    plaf::Ref<plaf::Sprite> m_prizeIcon, m_quality;
    plaf::Ref<Icon3DModel> mIcon3DModel;

    void OnReset() override;
};
