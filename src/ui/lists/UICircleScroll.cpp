/*
 * Moves its own transform a little each frame and hides the jump back by handing every cell a
 * shifted record. BuildBlock clones the cells once, DataProvider restarts the records, and OnFrame
 * does the moving. The shared m_cursor links them: each fill in UpdateSlots advances it by one per
 * cell, and OnFrame corrects for that before the next fill.
 */
#include "ui/lists/UICircleScroll.h"

#include <string>

#include "app/AppGame.h"
#include "platform/BundleTree.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace CodeShare {

namespace {
// The frame's real time step (the root's when it runs, else the frame driver's).
float RealDeltaTime() {
    if (AppGame* game = AppGame::Instance()) return game->RealDeltaTime(false);
    return plaf::Time::UnscaledDeltaTime();
}
} // namespace

void UICircleScroll::BuildBlock() {
    if (m_bAwake) return;
    // Awake and DataProvider both call this; the flag makes whichever comes first do the work.
    m_bAwake = true;
    UIItemSlot* tmpl = m_template.Get();
    if (!tmpl) return;
    m_slots = {plaf::Ref<UIItemSlot>(tmpl)};
    plaf::GameObject* original = tmpl->GetGameObject();
    plaf::GameObject* parent = original->Parent();
    plaf::Vector3 origin = original->GetTransform().LocalPosition();
    plaf::Vector3 scale = original->GetTransform().LocalScale();
    bool vertical = m_direction == SCROLL_DIR::up || m_direction == SCROLL_DIR::down;
    // The spare line lies along the movement and the loops run line by line, so m_slots is in
    // record order. With 4 rows, 1 column and direction up there are 5 cells, at 0, -80, -160,
    // -240 and -320 from the template for a spacing of 80.
    uint32_t outer = vertical ? m_row + 1 : m_col + 1, inner = vertical ? m_col : m_row;
    for (uint32_t a = 0; a < outer; ++a)
        for (uint32_t b = 0; b < inner; ++b) {
            uint32_t r = vertical ? a : b, c = vertical ? b : a;
            if (r == 0 && c == 0) continue;
            plaf::GameObject* clone = plaf::Instantiate(*original, parent);
            if (!clone) continue;
            clone->SetName("item_" + std::to_string(r) + "_" + std::to_string(c));
            // The product is unsigned, so it is converted to float before the minus sign; negating
            // it first would wrap around.
            clone->GetTransform().SetLocalPosition(
                origin + plaf::Vector3{static_cast<float>(c * m_col_space), -static_cast<float>(r * m_row_space), 0});
            clone->GetTransform().SetLocalScale(scale);
            if (UIItemSlot* cell = clone->GetComponent<UIItemSlot>()) m_slots.emplace_back(cell);
        }
}

void UICircleScroll::DataProvider(const UIItemDataList& list) {
    EnsureAwake();
    BuildBlock();
    m_cursor = 0;
    m_data = list;
    // An empty list must not reach UpdateSlots, since Cursor divides by the record count.
    if (!m_data.empty()) UpdateSlots();
}

int UICircleScroll::Cursor() {
    int current = m_cursor;
    m_cursor = (m_cursor + 1) % static_cast<int>(m_data.size());
    return current;
}

int UICircleScroll::ModCursor(int inc) {
    int count = static_cast<int>(m_data.size());
    // The second modulo brings negative results back into range: cursor 0, inc -6 and 10 records
    // give -6, then 4.
    m_cursor = ((m_cursor + inc) % count + count) % count;
    return m_cursor;
}

void UICircleScroll::UpdateSlots() {
    for (const auto& ref : m_slots)
        if (UIItemSlot* cell = ref.Get()) {
            cell->SetItemData(m_data[Cursor()]);
            cell->Dirty(true);
        }
}

void UICircleScroll::OnFrame() {
    if (m_data.empty()) return;
    float step = m_speed * RealDeltaTime();
    plaf::Vector3 move{};
    switch (m_direction) {
    case SCROLL_DIR::up: move = {0, step, 0}; break;
    case SCROLL_DIR::down: move = {0, -step, 0}; break;
    case SCROLL_DIR::left: move = {-step, 0, 0}; break;
    case SCROLL_DIR::right: move = {step, 0, 0}; break;
    }
    plaf::Vector3 p = GetTransform().LocalPosition() + move;
    int n = static_cast<int>(m_slots.size());
    int rows = static_cast<int>(m_row), cols = static_cast<int>(m_col);
    float rowSpace = static_cast<float>(m_row_space), colSpace = static_cast<float>(m_col_space);
    if (p.y > rowSpace) {
        // The last fill left the cursor n records past the first one shown, so -n returns there
        // and cols moves one row on. With 10 records, 5 cells and 1 column, the cursor goes from 5
        // to 1 and the cells show records 1 to 5.
        ModCursor(cols - n);
        UpdateSlots();
        p.y -= rowSpace;
    } else if (p.y < 0) {
        ModCursor(-cols - n);
        UpdateSlots();
        p.y += rowSpace;
    }
    // Horizontally the offset stays between -colSpace and 0, and one column holds rows records,
    // hence rows in place of cols.
    if (p.x > 0) {
        ModCursor(-rows - n);
        UpdateSlots();
        p.x -= colSpace;
    } else if (p.x < -colSpace) {
        ModCursor(rows - n);
        UpdateSlots();
        p.x += colSpace;
    }
    GetTransform().SetLocalPosition(p);
}

} // namespace CodeShare
