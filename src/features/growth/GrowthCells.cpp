/*
 * Builds the count texts of needed-item cells and runs their effect and windows. CountText gets
 * both of its numbers from CountNumber, so the owned and the needed side shorten alike. The
 * functions keep no state; what stays pending is the timed stop that RestartFlicker places on its
 * owner component.
 */
#include "features/growth/GrowthCells.h"

#include <memory>

#include "app/StringBuilderManager.h"
#include "app/TextHooks.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace GrowthCells {

namespace {
constexpr uint32_t kTenThousandsText = 5402;
constexpr const char* kStopSfx = "stopSfx";
} // namespace

std::string CountNumber(uint32_t count) {
    if (count <= 9999) return std::to_string(count);
    // The integer division drops the rest before formatting: 25999 gives 2, written as 2.0 and not
    // 2.6.
    const std::string tens = StringBuilderManager::FormatValue(FormatArg(static_cast<double>(count / 10000)), "F1");
    return StringBuilderManager::FormatArgsOrKeep(TextHooks::ClientText(kTenThousandsText), {FormatArg(tens)}, "count text");
}

std::string CountText(uint32_t owned, uint32_t needed, CommonColorType ownedColor, CommonColorType restColor) {
    return "[" + ColorTools::GetColorStrByColorType(ownedColor) + "]" + CountNumber(owned) + "[-][" +
           ColorTools::GetColorStrByColorType(restColor) + "]/" + CountNumber(needed) + "[-]";
}

uint32_t BagAmount(uint32_t itemId) {
    ItemStorage* storage = Hero::Instance().GetItemStorage();
    return storage ? storage->GetItemAmount(itemId, 0, 0xFFFFFFFF) : 0;
}

void RestartFlicker(plaf::Component& owner, const plaf::Ref<plaf::GameObject>& sfxGo) {
    plaf::GameObject* sfx = sfxGo.Get();
    if (!sfx) return;
    // A stop left from an earlier play would hide the restarted effect too soon.
    owner.CancelInvoke(kStopSfx);
    // Activating an object that is already active changes nothing, so it is switched off first to
    // make the effect start over.
    sfx->SetActive(false);
    sfx->SetActive(true);
    // The reference is captured and resolved again when the timer fires, so an object destroyed in
    // the meantime is skipped.
    owner.Invoke(kStopSfx, kFlickerSeconds, [sfxGo] {
        if (plaf::GameObject* object = sfxGo.Get()) object->SetActive(false);
    });
}

void ShowNeededItemTips(uint32_t itemId, uint32_t itemCount) {
    std::shared_ptr<Item> item = Item::FakeFromItemTypeID(itemId, itemCount);
    if (!item) return;
    CodeShare::PushMainForm("ItemTips", std::make_shared<CodeShare::FormParamter>(std::any(item)));
}

void ShowItemSource(uint32_t itemId) {
    auto arg = std::make_shared<CodeShare::FormParamter>();
    arg->mArg1 = itemId;
    CodeShare::PushMainForm("ItemSourceForm", arg);
}

} // namespace GrowthCells
