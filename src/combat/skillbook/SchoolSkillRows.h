// The other two rows of a school-skill view: a category row whose header is a sprite named by
// the category, and the line of one attribute before and after a level-up.
#pragma once

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"
#include "ui/lists/UITableItemGrid.h"

namespace plaf {
class Label;
class Sprite;
}
class wupa_skillLevelupItemData;

class zov_SkillCategoryItemSlot : public CodeShare::UITableItemGrid {
public:
    plaf::Ref<plaf::Sprite> m_SkillSubName;    // the header
    plaf::Ref<plaf::Sprite> m_SkillSubNameBg;

protected:
    void OnReset() override;
};

class wupa_skillLevelupDescItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_AttrName;
    plaf::Ref<plaf::Label> m_CurAttrNum;
    plaf::Ref<plaf::Label> m_NextAttrNum;
    std::shared_ptr<wupa_skillLevelupItemData> m_Item;  // the record drawn

    void OnReset() override;
};
