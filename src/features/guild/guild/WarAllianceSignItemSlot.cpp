/*
 * Draws one cell of a flag from its colour string; ShowFlag turns the flag's bytes into cell
 * records and binds them to the grid, whose slots then colour themselves.
 */
#include "features/guild/guild/WarAllianceSignItemSlot.h"

#include <charconv>

#include "features/guild/records/WarAllianceDef.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace {
constexpr const char* kNoneColor = "none";
} // namespace

void WarAllianceSignItemSlot::OnReset() {
    CodeShare::UIItemSlot::OnReset();
    const auto record = GetItemData<SignItemSlotData>();
    plaf::Sprite* sprite = bgSpr.Get();
    if (!record || !sprite) return;
    if (record->colorStr == kNoneColor) {
        sprite->spriteName = "none";
        sprite->color = plaf::UiColor{};
    } else {
        sprite->spriteName = "white";
        sprite->color = TransformHexToRGB(record->colorStr);
    }
}

plaf::UiColor WarAllianceSignItemSlot::TransformHexToRGB(const std::string& s) {
    const plaf::UiColor clear{0, 0, 0, 0};
    // "FF8000" gives (1, 0.502, 0, 1); in an eight-character string the last two characters are
    // not read.
    if (s.size() != 6 && s.size() != 8) return clear;
    float channels[3];
    for (int i = 0; i < 3; ++i) {
        unsigned value = 0;
        const char* first = s.data() + 2 * i;
        const auto [end, ec] = std::from_chars(first, first + 2, value, 16);
        // The end check catches a pair that is only half a number: "1G" parses as 1 without an
        // error but stops after one character.
        if (ec != std::errc() || end != first + 2) return clear;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return plaf::UiColor{channels[0], channels[1], channels[2], 1.0f};
}

void WarAllianceSignItemSlot::ShowFlag(const std::vector<uint8_t>& flag, CodeShare::UIItemDataList& records,
                                       CodeShare::UIItemGrid* grid) {
    WarAllianceDef::FillFlagRecords(flag, records);
    // The grid gets the address of the caller's list, so the caller has to keep it alive while the
    // grid uses it.
    if (grid) grid->DataProvider(&records);
}

void WarAllianceSignItemSlot::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<WarAllianceSignItemSlot>("WarAllianceSignItemSlot");
    CodeShare::ItemSlotFields(b);
    b.Field("bgSpr", &WarAllianceSignItemSlot::bgSpr);
}
