/*
 * Lets the player pick two element souls from the bag grid and sends their slots off to be
 * combined. A grid click reaches OnClickItem, which fills a free place; ShowUI then draws the
 * filled places, and consumeTemp opens once both are taken. The flags address and addresst (0
 * empty, 1 filled) decide whether _itemOne and _itemTwo count, so a flag and its pointer have to
 * change together. Item events rebuild the bag list and leave the two places alone. GredeUpBtn
 * sends the request, and a complete reply empties both places through Init.
 */
#include "features/pets/souls/EleEvolutionWindow.h"

#include <string>

#include "app/MPEventArgs.h"
#include "buffer/NetBuffer.h"
#include "app/TextHooks.h"
#include "data/DataManager.h"
#include "features/growth/GrowthFlow.h"
#include "features/items/Item.h"
#include "features/pets/souls/SoulListing.h"
#include "features/pets/souls/SoulRequests.h"
#include "features/pets/souls/SoulRules.h"
#include "features/pets/souls/SoulViewTools.h"
#include "net/GameOpcode.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"
#include "ui/UIMainLayer.h"

namespace {

constexpr uint32_t kTextNoSoulToCombine = 13738;
constexpr uint32_t kTextChooseSouls = 13739;
constexpr uint32_t kTextCombined = 6292;
using SoulViewTools::Shown;

// Does nothing for an empty pointer or while there is no main layer.
void PushTips(const std::shared_ptr<Item>& item) {
    if (!item) return;
    if (CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance())
        layer->PushForm("ErtlTips", std::make_shared<CodeShare::FormParamter>(item));
}

} // namespace

void EleEvolutionWindow::Awake() {
    TableForm::Awake();
    // The grid keeps this callback, so it captures a Ref and not a bare this; a click that finds
    // no window behind the Ref is dropped.
    if (CodeShare::UIItemGrid* grid = bagGrid.Get())
        grid->_OnSelectChange = [self = plaf::Ref<EleEvolutionWindow>(this)](CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot*) {
            if (EleEvolutionWindow* w = self.Get()) w->OnClickItem(slot);
        };
}

void EleEvolutionWindow::OnOpen() {
    TableForm::OnOpen();
    // GetItemData picks the hint's wording from the current bag; the steps after it empty both
    // places and leave the hint as the visible panel.
    GetItemData();
    Init();
    plaf::SetActive(consumeTemp, false);
    plaf::SetActive(strengthenLbl, true);
    isShowRule = false;
    plaf::SetActive(ruleDes, false);
}

void EleEvolutionWindow::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    const auto type = static_cast<uint32_t>(args.Type);
    // The item events are tested as an inclusive range of enum values, so this depends on the
    // order of MPETypes between ITEM_ADD and ITEMSTORAGE_UPGRADE.
    if (args.Type == MPETypes::OnItemHandler || args.Type == MPETypes::EVENT_EQUIP_UPDATE ||
        (type >= static_cast<uint32_t>(MPETypes::ITEM_ADD) && type <= static_cast<uint32_t>(MPETypes::ITEMSTORAGE_UPGRADE)))
        GetItemData();
}

void EleEvolutionWindow::GetItemData() {
    dataId.clear();
    // The += counts on bagItemIndex being -1 on entry. With no souls it stays -1 and the "nothing
    // to combine" hint is chosen; with three it becomes 2, the other hint is chosen, and it is put
    // back to -1 for the next call.
    bagItemIndex += static_cast<int32_t>(
        SoulListing::ListBagElementItems(itemData, [this](const std::shared_ptr<Item>&, uint32_t slot) { dataId.push_back(slot); }));
    if (CodeShare::UIItemGrid* grid = bagGrid.Get()) {
        grid->DataProvider(&itemData);
        grid->ResetScrollViewPosition();
    }
    if (bagItemIndex == -1) {
        plaf::SetText(strengthenLbl, TextHooks::ClientText(kTextNoSoulToCombine));
    } else {
        plaf::SetText(strengthenLbl, TextHooks::ClientText(kTextChooseSouls));
        bagItemIndex = -1;
    }
}

// Fills the first place before the second, so after OnSelectOne the next click refills place one
// even if place two is still taken. With both filled, a click changes neither and just redraws
// them. Souls without stages are ignored.
void EleEvolutionWindow::OnClickItem(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    std::shared_ptr<Item> item = slot->GetItemData<Item>();
    if (!item || SoulRules::Stages(*item).empty()) return;
    if (address == 0) {
        // The comparison is by object, which keeps one Item out of both places; clicking the soul
        // that already sits in the other place leaves this one empty.
        if (item != _itemTwo) {
            _itemOne = item;
            address = 1;
        }
    } else if (addresst == 0) {
        if (item != _itemOne) {
            _itemTwo = item;
            addresst = 1;
        }
    }
    ShowUI();
    if (address == 1 && addresst == 1) SetConsumeTempState(true);
}

void EleEvolutionWindow::ShowUI() {
    plaf::SetActive(oneShow, address == 1);
    plaf::SetActive(twoShow, addresst == 1);
    // Bundles the widgets of one place so that both go through the same drawing loop. The members
    // are references to the window's own fields, so a Place must not outlive the call.
    struct Place {
        const std::shared_ptr<Item>& item;
        bool filled;
        const plaf::Ref<plaf::Sprite>& icon;
        const plaf::Ref<plaf::Sprite>& quality;
        const plaf::Ref<plaf::Sprite>& special;
        const plaf::Ref<plaf::Label>& num;
        const plaf::Ref<plaf::Label>& level;
        const plaf::Ref<plaf::Label>& jie;
        const plaf::Ref<plaf::Widget>& sfx;
    };
    const bool active = GetGameObject()->ActiveInHierarchy();
    for (const Place& place : {Place{_itemOne, address == 1, img_iconO, img_qualityO, specialIcon, lbl_numO, levelO, jieO, m_forgeSFX},
                               Place{_itemTwo, addresst == 1, img_iconT, img_qualityT, specialIconT, lbl_numT, levelT, jieT, m_forgeSFXT}}) {
        if (!place.filled || !place.item || !place.icon) continue;
        const Item& item = *place.item;
        const auto stages = SoulRules::Stages(item);
        SoulRules::DrawSoul(item, {place.icon.Get(), place.quality.Get(), place.special.Get(), place.num.Get(), place.sfx.Get()}, active);
        // The level is that of the last stage and the numeral is the number of stages: a soul with
        // stage levels 7 and 4 shows "+4" and the numeral for 2.
        plaf::SetText(place.level, "+" + std::to_string(stages.empty() ? 0 : stages.back().lv));
        plaf::SetText(place.jie, DataManager::GetLevelString(static_cast<uint32_t>(stages.size())));
    }
}

// Runs after either place is emptied: with fewer than two souls there is nothing to combine, so
// the hint takes the place of consumeTemp.
void EleEvolutionWindow::AfterEmptying() {
    plaf::SetActive(consumeTemp, false);
    plaf::SetActive(strengthenLbl, true);
    plaf::SetActive(ruleDes, false);
}

void EleEvolutionWindow::OnSelectOne() {
    address = 0;
    _itemOne = nullptr;
    plaf::SetActive(oneShow, false);
    AfterEmptying();
}

void EleEvolutionWindow::OnSelectTwo() {
    addresst = 0;
    _itemTwo = nullptr;
    plaf::SetActive(twoShow, false);
    if (CodeShare::UIItemGrid* grid = bagGrid.Get()) grid->ResetScrollViewPosition();
    AfterEmptying();
}

// Resets the places but not the hint, consumeTemp or the rules; OnOpen sets those itself
// afterwards.
void EleEvolutionWindow::Init() {
    address = 0;
    addresst = 0;
    _itemOne = nullptr;
    _itemTwo = nullptr;
    plaf::SetActive(oneShow, false);
    plaf::SetActive(twoShow, false);
}

// Shows either consumeTemp or the rules, never both, and hides the hint in both cases.
void EleEvolutionWindow::SetConsumeTempState(bool active) {
    plaf::SetActive(consumeTemp, active);
    plaf::SetActive(ruleDes, !active);
    plaf::SetActive(strengthenLbl, false);
}

void EleEvolutionWindow::OnClickShowRule() {
    // The old flag value is passed on purpose before the flip. First click: false hides
    // consumeTemp and opens the rules; second click: true does the reverse. Unless both places are
    // shown, consumeTemp is then hidden again and the hint returns when the rules close.
    SetConsumeTempState(isShowRule);
    isShowRule = !isShowRule;
    if (Shown(oneShow) && Shown(twoShow)) return;
    plaf::SetActive(consumeTemp, false);
    plaf::SetActive(strengthenLbl, !isShowRule);
}

void EleEvolutionWindow::GredeUpBtn() {
    if (address != 1 || addresst != 1 || !_itemOne || !_itemTwo) return;
    // The server is told bag slots, not item ids, so the slots are read from the items at the
    // moment of the click.
    SoulRequests::SendElementGradeup(_itemOne->GetItemSlot(), _itemTwo->GetItemSlot(),
                                     [self = plaf::Ref<EleEvolutionWindow>(this)](NetBuffer& reply, int32_t err, bool) {
                                         EleEvolutionWindow* w = self.Get();
                                         if (!w || err != 0) return;  // an RPC error keeps both places
                                         // A reply too short for its result is logged and leaves
                                         // both places filled, like an RPC error.
                                         if (reply.ReadableBytes().size() < sizeof(uint32_t)) {
                                             plaf::Log::Error("souls: the combine reply (682) is shorter than its result");
                                             return;
                                         }
                                         uint32_t result = 0;
                                         reply.Read(result);
                                         // Zero means success and brings the prompt; any other
                                         // result is silent here, yet the places are emptied
                                         // either way.
                                         if (result == 0) GrowthFlow::Prompt(kTextCombined);
                                         w->Init();
                                     });
}

void EleEvolutionWindow::OnClickOpenOneTips() {
    if (address == 1) PushTips(_itemOne);
}

void EleEvolutionWindow::OnClickOpenTwoTips() {
    if (addresst == 1) PushTips(_itemTwo);
}

// The names are matched exactly against the text the sender passes, so renaming a method here must
// not change its string. False tells the caller that the message was not handled.
bool EleEvolutionWindow::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnSelectOne") OnSelectOne();
    else if (message == "OnSelectTwo") OnSelectTwo();
    else if (message == "GredeUpBtn") GredeUpBtn();
    else if (message == "OnClickShowRule") OnClickShowRule();
    else if (message == "OnClickOpenOneTips") OnClickOpenOneTips();
    else if (message == "OnClickOpenTwoTips") OnClickOpenTwoTips();
    else if (message == "OnClickClose") SafeClose();
    else return false;
    return true;
}
