/*
 * Helpers shared by the operating windows: reading client parameters, loading pictures and
 * effects, filling item grids, showing prices and sending buys and claims. A window opens with
 * OpenActivity, which turns its argument into a key and the split parameters, and the later calls
 * take that key with an entry index. Buys pass through Pay and claims through BagHasRoomFor, so a
 * failed test ends in a prompt and no request. Unset widget references are skipped, which lets
 * windows with different layouts use the same helpers.
 */
#include "features/commerce/operating/OperatingViewSupport.h"

#include <memory>
#include <set>
#include <span>

#include "app/PlafHelper.h"
#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/ItemSourceRows.h"
#include "data/rows/VipWelfareRows.h"
#include "features/commerce/operating/OperatingData.h"
#include "features/commerce/operating/OperatingStateHooks.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Widget.h"
#include "resources/SafeRelativePath.h"
#include "resources/SfxUILoader.h"
#include "resources/web/UIItemTexture.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace OperatingView {

namespace {
constexpr uint32_t kOperatingBagFullText = 8073;     // OperateActivity_Text74
constexpr uint32_t kOperatingRealMoneyText = 8009;   // OperateActivity_Text10
constexpr uint32_t kOperatingTooPoorText = 8032;     // OperateActivity_Text33
constexpr uint8_t kOperatingRealMoney = 99;
}

std::vector<std::string> ClientParams(const OperatingData& activity) {
    return PlafHelper::ParseParams(activity.Proto().strClientParams);
}

// Servers may send fewer fields than a view asks for; a missing one reads as an empty string.
std::string ParamAt(const std::vector<std::string>& params, size_t i) { return i < params.size() ? params[i] : std::string(); }

bool SafeAssetName(const std::string& name) {
    // An empty name just means that no asset was given, so it is refused without a log entry.
    if (name.empty()) return false;
    // Asset names become paths below the persistent folder (downloaded bundles).
    std::string reason;
    if (SafeRelativePath(name, &reason)) return true;
    // Views ask for the same name again on every redraw, so each refused name is logged once per
    // run.
    static std::set<std::string> refused;
    if (refused.insert(name).second)
        plaf::Log::Error("operating activity: asset name \"" + name + "\" refused (" + reason + ")");
    return false;
}

void LoadPicture(const plaf::Ref<UIItemTexture>& texture, const std::string& name) {
    UIItemTexture* target = texture.Get();
    // A refused name leaves the texture with the picture it had.
    if (target && SafeAssetName(name)) target->LoadOperateActivityBoundUI(name);
}

void LoadEffect(const plaf::Ref<SfxUILoader>& ref, const std::string& name) {
    SfxUILoader* loader = ref.Get();
    if (loader && SafeAssetName(name)) loader->SetSfxName(name);
}

void ShowSprite(const plaf::Ref<plaf::Sprite>& ref, const std::string& name, bool pixelPerfect) {
    plaf::Sprite* sprite = ref.Get();
    if (!sprite) return;
    sprite->spriteName = name;
    // spriteName is set as a plain field, so the redraw has to be requested; the pixel-perfect
    // size depends on the new sprite and therefore comes after it.
    sprite->MarkAsChanged();
    if (pixelPerfect) sprite->MakePixelPerfect();
}

void ShowIconByFont(const plaf::Ref<plaf::Sprite>& icon, const plaf::Ref<plaf::Sprite>& fontIcon, const std::string& name) {
    plaf::Sprite* plain = icon.Get();
    plaf::Sprite* font = fontIcon.Get();
    // Both are hidden first, since a reused cell may still show the other one. If the sprite
    // chosen by the name is not set, neither is shown.
    if (plain) plain->GetGameObject()->SetActive(false);
    if (font) font->GetGameObject()->SetActive(false);
    const bool isFont = name.find("font") != std::string::npos;
    plaf::Sprite* shown = isFont ? font : plain;
    if (!shown) return;
    shown->GetGameObject()->SetActive(true);
    ShowSprite(plaf::Ref<plaf::Sprite>(shown), name);
}

CodeShare::FormParamterPtr KeyArg(uint64_t key) { return std::make_shared<CodeShare::FormParamter>(std::any(key)); }

uint64_t KeyOf(const CodeShare::FormParamterPtr& arg) {
    // An absent argument, or one holding another type than uint64_t, gives key 0.
    const uint64_t* key = arg ? CodeShare::ArgAs<uint64_t>(arg->mArg0) : nullptr;
    return key ? *key : 0;
}

void Prompt(uint32_t textId) { PromptText(DataManager::GetText4UI(textId)); }

void PromptText(const std::string& text) { PromptBoxMgr::PopPromtpBubblingBox(text, true); }

bool BagHasRoomFor(size_t entries) {
    const ItemStorage* storage = Hero::Instance().GetItemStorage();
    const uint64_t capacity = storage ? storage->GetBagCapacity() : 0;
    const uint64_t used = storage ? storage->GetBagItemCount() : 0;
    // Each entry counts as one slot, whatever its amount: with capacity 50 and 48 used, two
    // entries fit and three bring the prompt. Adding to used avoids the unsigned wrap that
    // capacity - used would give for an overfull bag. Without a storage both numbers are 0, so
    // only a claim of no entries passes.
    if (capacity >= used + entries) return true;
    Prompt(kOperatingBagFullText);
    return false;
}

void ShowItems(std::span<const FItemInfo> entries, CodeShare::UIItemDataList& list,
               const plaf::Ref<CodeShare::UIItemGrid>& grid) {
    list.clear();
    // An entry without item data is left out, so the list can be shorter than the entries. The
    // grid is updated even for an empty list, which removes the previous rows.
    for (const FItemInfo& entry : entries)
        if (auto item = Item::CreateGameItemData(entry.id, entry.num, true, true, static_cast<uint32_t>(-1)))
            list.push_back(item);
    if (CodeShare::UIItemGrid* g = grid.Get()) g->DataProvider(&list);
}

void ShowPrice(const ChequeInfo& price, const plaf::Ref<plaf::Sprite>& moneyIcon, const plaf::Ref<plaf::Label>& moneyLbl,
               const plaf::Ref<plaf::Label>& rmbLbl) {
    const bool realMoney = price.type == kOperatingRealMoney;
    if (plaf::Sprite* icon = moneyIcon.Get()) icon->GetGameObject()->SetActive(!realMoney);
    if (plaf::Label* label = moneyLbl.Get()) label->GetGameObject()->SetActive(!realMoney);
    if (plaf::Label* label = rmbLbl.Get()) label->GetGameObject()->SetActive(realMoney);
    if (!realMoney) {
        ShowSprite(moneyIcon, DataManager::GetChequeIconName(price.type));
        if (plaf::Label* label = moneyLbl.Get()) label->SetText(std::to_string(price.value));
        return;
    }
    // For real money the value is the id of a purchase row and not an amount. The range test comes
    // before the narrowing, since 4294967297 would otherwise become 1 and show another row's
    // price. Without a row the label keeps its text.
    const Purchase* row = price.value <= UINT32_MAX ? DBMgr::Instance().tblPurchase->GetEntry(static_cast<uint32_t>(price.value))
                                                     : nullptr;
    if (row)
        if (plaf::Label* label = rmbLbl.Get()) label->SetText(DataManager::GetText4UI(kOperatingRealMoneyText, {FormatArg(row->buyPrice / 100)}));
}

// send runs only for a currency the hero holds, and before Pay returns; a real-money price places
// an order for its purchase row instead and leaves send unused.
void Pay(const ChequeInfo& price, const std::function<void()>& send) {
    GameSession* session = GameSession::Instance();
    if (price.type == kOperatingRealMoney) {
        if (session) session->SendNewOrderAndPurchase(static_cast<uint32_t>(price.value));
        return;
    }
    const int64_t balance = Hero::Instance().GetCheque(static_cast<uint32_t>(price.type));
    // The sign is tested before the cast, because -1 as an unsigned number would be larger than
    // any price and pass. A balance equal to the price is enough.
    if (balance < 0 || static_cast<uint64_t>(balance) < price.value) {
        Prompt(kOperatingTooPoorText);
        return;
    }
    if (send) send();
}

bool OpenActivity(const CodeShare::FormParamterPtr& arg, uint64_t& key, std::vector<std::string>& params) {
    // The key is written even when the activity is not listed, while params change only on
    // success.
    key = KeyOf(arg);
    const OperatingData* activity = OperatingState::Find(key);
    if (!activity) return false;
    params = ClientParams(*activity);
    return true;
}

void BuyEntry(const ChequeInfo& price, uint64_t key, uint32_t index) {
    // A real-money entry never reaches this request, because Pay orders it by its purchase id
    // alone.
    Pay(price, [key, index] {
        if (GameSession* session = GameSession::Instance()) session->SendOperatingBuy(key, index);
    });
}

bool ClaimEntry(uint64_t key, uint32_t index, size_t entries) {
    // The room test comes first, so a full bag sends nothing. True means that the test passed, not
    // that the server has granted the reward.
    if (!BagHasRoomFor(entries)) return false;
    if (GameSession* session = GameSession::Instance()) session->SendOperatingGetReward(key, index);
    return true;
}

} // namespace OperatingView
