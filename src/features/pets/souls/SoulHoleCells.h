// The amulet-hole window's records and cells: one open hole of an amulet (`ErtlSlot`) and its
// cell (`ElementSelect`: the soul's icon and one mark per stage in the amulet's element), and
// the count cell of an item against the bag (`SoulBookSlot`).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

class Item;
namespace CodeShare {
class UIGameItemData;
}
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class ErtlSlot : public CodeShare::UIItemData {
public:
    bool isOpen = false;  // the hole holds a soul
    uint32_t holeId = 0;  // from 1
    uint32_t iconId = 0;  // the soul's item type; 0 for an empty hole
    uint32_t ertjie = 1;  // the soul's stage count
    uint32_t amuletType = 0;
    bool select = false;
};

class ElementSelect : public CodeShare::UIItemSlot {
public:
    std::vector<plaf::Ref<plaf::Sprite>> phaseShow;
    plaf::Ref<plaf::Sprite> icon, disable;
    plaf::Ref<plaf::GameObject> itemShow, _select;
    std::shared_ptr<ErtlSlot> _ertSlot;

    void OnReset() override;
};

class SoulBookSlot : public CodeShare::UIItemSlot {
public:
    std::shared_ptr<CodeShare::UIGameItemData> synDatas;
    std::shared_ptr<Item> item;
    plaf::Ref<plaf::Label> numLbl;
    plaf::Ref<plaf::Sprite> icon, quality;
    plaf::Ref<plaf::GameObject> mAdd;

    void OnReset() override;
    // "<owned>[-]/<needed>", the owned count in red and the add mark when short.
    void GetData();
};
