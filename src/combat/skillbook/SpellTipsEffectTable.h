// The sub-skill table of the spell tip: a row per sub-spell (name and level) holding one
// line per effect ("type:value", the value coloured), and the record both are fed with.
#pragma once

#include <string>

#include "combat/records/SpellPropInfo.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"
#include "ui/lists/UIItemSlotTable.h"
#include "ui/lists/UITableItemGrid.h"

class SpellPrototype;

class zov_SpellTipsEffectTableData : public CodeShare::UITableCategoryData {
public:
    // An effect line.
    explicit zov_SpellTipsEffectTableData(std::string text);
    // A sub-spell row: category id = the sub-spell's id, name = "<sub-spell name>;<level>",
    // the level following the main spell's level.
    zov_SpellTipsEffectTableData(const SpellPropInfo& main, const SpellPrototype* sub, std::string text);

    SpellPropInfo mainSkill;
    const SpellPrototype* subSkill = nullptr;
    std::string des;
};

// One sub-spell: its name and level over the table of its effect lines.
class zov_SpellTipsEffectTableSlot : public CodeShare::UITableItemGrid {
public:
    plaf::Ref<plaf::Label> m_SubSkillName;
    plaf::Ref<plaf::Label> m_SubSkillLevel;
    plaf::Ref<CodeShare::UIItemSlotTable> m_SlotTable;

    // The row's own grid stays hidden; its records go to m_SlotTable.
    void RefreshGrids() override;

protected:
    void OnReset() override;
};

// One effect line: the type and, after a coloured colon, the value.
class zov_SpellTipsEffectSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_type;
    plaf::Ref<plaf::Label> m_value;
    std::shared_ptr<zov_SpellTipsEffectTableData> m_itemData;

    void OnReset() override;
};
