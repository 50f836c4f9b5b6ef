// The lucky-draw wheel's cells and their records: the wheel cell's two effect sets, the prize
// cell, the prize-tier cell, the ranking line and the draw-record line.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/ObjGUID.h"
#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/LotterySlotData.h"
#include "ui/UIItemSlot.h"

class Icon3DModel;
namespace plaf {
class Label;
class Sprite;
}

// The component on each cell of the wheel: the sprites of the passing halo and of the prize.
class RotaryCell : public plaf::Component {
public:
    enum class EffType : uint32_t { turn = 0, select = 1, all = 2 };

    std::vector<plaf::Ref<plaf::Sprite>> turnEff, seletEff;

    RotaryCell* Instance() { return this; }
    void ShowEff(EffType type, bool on);
    void HideAllEff() { ShowEff(EffType::all, false); }
    // Hides the turn effects after 0.1 s.
    void HideEffAni();
};

class RankSlotData : public CodeShare::UIItemData {
public:
    std::shared_ptr<LookupItem> item;
    uint32_t itemnum = 0;
};

class RightRankSlotData : public CodeShare::UIItemData {
public:
    uint32_t ranknum = 0;
    std::string playername;
    uint32_t integralnum = 0;
};

class LogData : public CodeShare::UIItemData {
public:
    int32_t index = 0;
    uint32_t playerid = 0;
    std::string playername;
    uint32_t ltteryid = 0;
    int64_t rolltime = 0;
    bool isgrandprize = false;
};

// What a prize cell and a prize-tier cell share: the item's icon or model, quality and name.
class RotaryItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> icon, quality;
    plaf::Ref<plaf::Label> itemName, itemNum;
    plaf::Ref<Icon3DModel> model;
    std::shared_ptr<LookupItem> item;
    uint32_t count = 0;

    void SetIconAndQuality();
    // The item tips of the cell's item.
    void OnClickItem() override;
};

class LotterySlot : public RotaryItemSlot {
public:
    void OnReset() override;
    // The count label shows a count other than 0 and is hidden for 0.
    void SetItemNum(uint32_t num);
};

class RankAwardSlot : public RotaryItemSlot {
public:
    void OnReset() override;
};

class RightRankSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> RankNum, PlayerName, IntegralNum;
    plaf::Ref<plaf::Sprite> NumIcon, _BG;

    void OnReset() override;
};

class RotaryLogSlot : public CodeShare::UIItemSlot {
public:
    static constexpr uint32_t kLogText = 16943;  // player, item, count

    plaf::Ref<plaf::Label> label_Log;
    ObjGUID playerGuid;

    void OnReset() override;
};
