// An endless ticker: a block of cells cloned from one cell template moves steadily in one
// direction; whenever it has moved by one row or column it jumps back by that step and
// every cell takes the record one row or column further on.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "ui/AwakeOnEnable.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace CodeShare {

class UICircleScroll : public AwakeOnEnable<plaf::Component> {
public:
    enum class SCROLL_DIR { up = 0, down = 1, left = 2, right = 3 };

    plaf::Ref<UIItemSlot> m_template;
    uint32_t m_row = 4;
    uint32_t m_col = 1;
    uint32_t m_row_space = 80;
    uint32_t m_col_space = 80;
    float m_speed = 30;
    bool m_bAwake = false;
    SCROLL_DIR m_direction = SCROLL_DIR::up;
    std::vector<plaf::Ref<UIItemSlot>> m_slots;  // template first
    int m_cursor = 0;
    UIItemDataList m_data;

    const UIItemDataList& DataProvider() const { return m_data; }
    // Restarts the records at the first one; the block stays where it is.
    void DataProvider(const UIItemDataList& list);

protected:
    void Awake() override { BuildBlock(); }
    void OnFrame() override;

private:
    // The cell block, built once: one row (or column) more than the block shows.
    void BuildBlock();
    void UpdateSlots();
    // The next record's index, advancing (back to 0 at the record count).
    int Cursor();
    // Moves the cursor by `inc` records, within the records.
    int ModCursor(int inc);
};

} // namespace CodeShare
