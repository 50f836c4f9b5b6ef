// A foldable category of a grouped quest list: the category's name over a grid of quest
// entries (UItableQuestTypeData records drawn by UIItemQuestSlot cells). The entry of the
// tracker's last clicked quest shows its selection background and unfolds its category.
#pragma once

#include "platform/ObjectRef.h"
#include "ui/lists/UITableItemGrid.h"

namespace plaf {
class Label;
class Sprite;
}

class UItableQuestTypeSlot : public CodeShare::UITableItemGrid {
public:
    plaf::Ref<plaf::Label> nLblName;
    plaf::Ref<plaf::Sprite> nSprBg;

protected:
    void OnReset() override;
};
