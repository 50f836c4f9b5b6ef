// The generic item cell: an item record's icon, quality frame and count. A stand-in for the
// item cells still to come, with what the item source window asks of it.
#pragma once

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

namespace CodeShare {
class UIGameItemData;
}
namespace plaf {
class Label;
class Sprite;
}

class qir_GameItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> icon;
    plaf::Ref<plaf::Sprite> quality;
    plaf::Ref<plaf::Label> count;

    // Shows the record: the icon and quality frame of its item (or of its currency), the count.
    void SetItem(const CodeShare::UIGameItemData& data);
};
