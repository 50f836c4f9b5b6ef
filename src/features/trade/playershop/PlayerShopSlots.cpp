/*
 * Fills the cells of both player-shop lists from the record each cell was given. A shared step
 * takes the record as an offer, rebuilds the nested item cell and passes each price, together with
 * its currency id, through a temporary icon-and-label pair. Both resets run the base reset first,
 * then this step, and then read the `offer` it left behind to choose what else to show. A click on
 * the item arrives as a named message and uses the same stored offer.
 */
#include "features/trade/playershop/PlayerShopSlots.h"

#include <string>
#include <utility>

#include "data/DataManager.h"
#include "features/items/Item.h"
#include "features/items/cells/qir_GameItemSlot.h"
#include "features/trade/playershop/PlayerShopOfferView.h"
#include "features/trade/playershop/PlayerShopSellInfo.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIGameItemData.h"
#include "ui/UIMainLayer.h"
#include "ui/text/SpriteLabelPair.h"

namespace {

void ShowOfferPrice(const plaf::Ref<plaf::GameObject>& pairObject, uint32_t currency, uint64_t price) {
    const plaf::GameObject* object = pairObject.Get();
    if (!object) return;
    CodeShare::SpriteLabelPair pair;
    if (plaf::Sprite* icon = object->GetComponentInChildren<plaf::Sprite>(true)) pair.m_sprite = plaf::Ref<plaf::Sprite>(icon);
    if (plaf::Label* count = object->GetComponentInChildren<plaf::Label>(true)) pair.m_label = plaf::Ref<plaf::Label>(count);
    pair.ResetPairByItemOrCheque(currency, std::to_string(price), 0);
}

} // namespace

void PlayerShopOfferSlot::ShowOffer() {
    // Replaced on each call, so an offer from an earlier record cannot linger in a reused cell;
    // the resets and the click handler rely on that.
    offer = GetItemData<PlayerShopSellInfo>();
    if (!offer) return;
    if (qir_GameItemSlot* cell = m_itemSlot.Get()) {
        cell->ShowAsLoneCell();  // no list's: it would hide at its first redraw
        // An offer without items still gets a fresh record, with `pItem` unset, so the cell does
        // not keep the previous offer's record.
        auto record = std::make_shared<CodeShare::UIGameItemData>();
        if (!offer->m_sellItemList.empty()) record->pItem = offer->m_sellItemList.front().first;
        record->bShowName = true;
        cell->SetItem(std::move(record));
        cell->Dirty(false);
    }
    const PlayerShopOfferView::Currencies ids = PlayerShopOfferView::ReadCurrencies();
    ShowOfferPrice(m_goldPair, ids.gold, offer->m_goldNum);
    ShowOfferPrice(m_diamondPair, ids.diamond, offer->m_diamondNum);
    ShowOfferPrice(m_blessingGemPair, ids.blessGem, offer->m_blessingGemNum);
    ShowOfferPrice(m_soulGemPair, ids.soulGem, offer->m_soulGemNum);
}

void PlayerShopBuySlot::OnReset() {
    UIItemSlot::OnReset();
    ShowOffer();
    // Without an offer the sell-type label keeps its earlier text.
    if (!offer) return;
    plaf::SetText(m_selltype, DataManager::GetText4UI(offer->m_sellItemList.size() > 1 ? kBundleText : kSingleText));
}

void PlayerShopBuySlot::OnClickShowItemTips() {
    if (!offer || offer->m_sellItemList.empty() || !offer->m_sellItemList.front().first) return;
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance())
        main->ShowItemTips(offer->m_sellItemList.front().first, CodeShare::TipsOpenType::None);
}

bool PlayerShopBuySlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message != "OnClickShowItemTips") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickShowItemTips();
    // The message counts as handled even when there was no item to show tips for.
    return true;
}

void PlayerShopSellSlot::OnReset() {
    UIItemSlot::OnReset();
    offer = nullptr;
    ShowOffer();
    // Exactly one of the two objects is active. The bundle mark is updated only with an offer and
    // otherwise stays as it was.
    plaf::SetActive(m_addObj, offer == nullptr);
    plaf::SetActive(m_showObj, offer != nullptr);
    if (offer) plaf::SetActive(m_sellBundle, offer->m_sellItemList.size() > 1);
}
