// What the operating windows share: the split client parameters of an activity, the checked
// loading of the pictures and effects those parameters name, sprites by name, the key
// argument of the activity windows and the bag-room test before a claim.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/ObjectRef.h"
#include "ui/FormParamter.h"
#include "ui/UIItemData.h"

class ChequeInfo;
class FItemInfo;
class OperatingData;
class SfxUILoader;
class UIItemTexture;
namespace plaf {
class GameObject;
class Label;
class Sprite;
}
namespace CodeShare {
class UIItemGrid;
}

namespace OperatingView {

// The activity's client parameters split at "," (empty fields kept).
std::vector<std::string> ClientParams(const OperatingData& activity);
// Field `i`, or "" past the end.
std::string ParamAt(const std::vector<std::string>& params, size_t i);

// Whether a server-given asset name may reach the asset loaders: a clean relative path
// (no absolute path, no "..", no backslash). A refused name is logged once; "" is refused
// without a log line.
bool SafeAssetName(const std::string& name);
// Picture "operate_activity/" + name on the texture; nothing for a refused name.
void LoadPicture(const plaf::Ref<UIItemTexture>& texture, const std::string& name);
// The effect `name` on the loader; nothing for a refused name.
void LoadEffect(const plaf::Ref<SfxUILoader>& loader, const std::string& name);
// Shows `name` on the sprite (sized to its picture when asked).
void ShowSprite(const plaf::Ref<plaf::Sprite>& sprite, const std::string& name, bool pixelPerfect = false);
// Hides both icons, then shows `name` on `fontIcon` when it contains "font", else on `icon`.
void ShowIconByFont(const plaf::Ref<plaf::Sprite>& icon, const plaf::Ref<plaf::Sprite>& fontIcon,
                    const std::string& name);

// The activity windows' argument: the key (u64) in mArg0.
CodeShare::FormParamterPtr KeyArg(uint64_t key);
// The u64 key in mArg0, or 0.
uint64_t KeyOf(const CodeShare::FormParamterPtr& arg);

// A floating prompt of client text `textId`, repeats dropped.
void Prompt(uint32_t textId);
// A floating prompt of `text`, repeats dropped.
void PromptText(const std::string& text);
// The bag holds `entries` more items; otherwise prompts text 8073.
bool BagHasRoomFor(size_t entries);

// One shown item per entry (reward and name flags set, no bag cell); entries without an item
// datum are left out. Given to `grid` when there is one.
void ShowItems(std::span<const FItemInfo> entries, CodeShare::UIItemDataList& list,
               const plaf::Ref<CodeShare::UIItemGrid>& grid);

// The price of a row: a currency kind shows its icon and amount; kind 99 (real money) shows
// text 8009 with the Purchase row's buyPrice / 100 (the label kept without a row).
void ShowPrice(const ChequeInfo& price, const plaf::Ref<plaf::Sprite>& moneyIcon, const plaf::Ref<plaf::Label>& moneyLbl,
               const plaf::Ref<plaf::Label>& rmbLbl);
// Pays `price`: kind 99 starts the order flow of its Purchase row; otherwise `send` runs when
// the hero's balance of the kind covers the amount, else text 8032 is prompted.
void Pay(const ChequeInfo& price, const std::function<void()>& send);

// An activity window's opening: `key` from mArg0 and, when the dictionary holds it, the
// activity's split client parameters into `params`; false when it does not.
bool OpenActivity(const CodeShare::FormParamterPtr& arg, uint64_t& key, std::vector<std::string>& params);
// Buys entry `index` of activity `key` at `price` (306 after the payment rule of Pay).
void BuyEntry(const ChequeInfo& price, uint64_t key, uint32_t index);
// Claims entry `index` of activity `key` (309) when the bag holds `entries` more items;
// false (text 8073) when it does not.
bool ClaimEntry(uint64_t key, uint32_t index, size_t entries);

} // namespace OperatingView
