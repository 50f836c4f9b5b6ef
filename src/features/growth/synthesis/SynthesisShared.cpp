/*
 * Helper steps behind the synthesis windows, from filling the bag list to sending the request. The
 * count entry works in sequence: Open prepares the input, Value reads it, and TakeCountChoice
 * turns the result into a choice while clearing the selection. Nothing is stored here; the windows
 * own the selection, the lists and the widgets.
 */
#include "features/growth/synthesis/SynthesisShared.h"

#include <cstdio>

#include "buffer/NetBuffer.h"
#include "data/DataManager.h"
#include "features/growth/GrowthFlow.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/windows/ItemPageGrid.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "ui/widgets/UIItemCountInput.h"

namespace SynthesisShared {

void BindBagList(CodeShare::UIItemGrid* grid, CodeShare::UIItemDataList& list, int32_t perPage) {
    const size_t page = static_cast<size_t>(perPage > 0 ? perPage : 1);
    // There is always at least one empty cell at the end: with 30 per page, 0 or 29 records give
    // 30 cells, and 30 records give 60. A perPage of zero or less counts as 1, which avoids a
    // division by zero.
    list.resize(page * (list.size() / page + 1));
    if (grid) grid->DataProvider(&list);
}

std::string ProbabilityText(float probability) {
    char text[48];
    // No clamping: 0.125 gives "12.50%" and 1.5 gives "150.00%".
    std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(probability * 100));
    return text;
}

void ShowTipsWithButton(const std::shared_ptr<Item>& item, uint32_t buttonText, std::function<void()> action) {
    CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance();
    if (!layer || !item) return;
    layer->ShowTipsWithCallback(item, std::move(action), CodeShare::TipsOpenType::CallBack,
                                DataManager::GetText4UI(buttonText));
}

bool CountEntry::Open(const Item& item, uint32_t maxCount) {
    if (CodeShare::UIItemCountInput* in = input.Get()) {
        in->minValue(1);
        in->maxValue(maxCount);
        in->SetValue(1);
    }
    plaf::SetText(nameLbl, item.GetName());
    // The test is on the item's own stack, not on maxCount: a stack of 5 with a maxCount of 1
    // still shows the panel. The input was already set to 1 above, so an immediate confirm has its
    // count ready.
    if (item.GetItemCount() == 1) return true;
    plaf::SetActive(panel, true);
    return false;
}

void CountEntry::Close() { plaf::SetActive(panel, false); }

uint32_t CountEntry::Value() const {
    const CodeShare::UIItemCountInput* in = input.Get();
    // Without a bound input the count falls back to 1.
    return in ? static_cast<uint32_t>(in->CurValue()) : 1;
}

CountChoice TakeCountChoice(std::shared_ptr<Item>& selected, CountEntry entry) {
    // The choice takes its own shared pointer before the reset, so the item stays alive for the
    // caller.
    CountChoice choice{selected, entry.Value()};
    selected.reset();
    entry.Close();
    return choice;
}

uint32_t BagAmount(uint32_t itemTypeId) {
    const ItemStorage* storage = ItemPageGrid::HeroStorage();
    return storage ? storage->GetItemAmount(itemTypeId, 0, 0xFFFFFFFF) : 0;
}

void SendSynthesis(NetPacketPtr packet, std::function<void()> after) {
    GameSession* session = GameSession::Instance();
    if (!session || !packet) return;
    // Copied out first because the packet is moved away in the next call, and the error log still
    // needs the opcode.
    const uint16_t opcode = packet->Opcode;
    session->AsyncRPCInvokeAndCheck(std::move(packet), [opcode, after = std::move(after)](NetBuffer& body, bool) {
        if (body.ReadableSize() < 1) {
            plaf::Log::Error("synthesis reply of opcode[" + std::to_string(opcode) + "] has no flag");
            return;
        }
        GrowthFlow::Prompt(body.Read<uint8_t>() != 0 ? kSuccessText : kFailedText);
        // Runs after a failed synthesis as well as a successful one, but not when the flag is
        // missing or the request was never sent.
        if (after) after();
    });
}

} // namespace SynthesisShared
