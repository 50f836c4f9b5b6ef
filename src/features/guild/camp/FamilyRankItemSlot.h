// A row of the camp ranking: rank or interval, title name and icon, rewards, player or count.
#pragma once

#include <cstdint>
#include <memory>

#include "features/guild/camp/FamilyRankData.h"
#include "features/guild/camp/FamilyRankIntervals.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class ComponentFactory;
class Label;
class Sprite;
}
namespace CodeShare {
class UIItemGrid;
}
class FamilyRankType;

// Each slot holds its own intervals, read in Awake, because turning a bound into a title needs the
// complete lists.
class FamilyRankItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> rankLbl, titleLbl, playerName;
    plaf::Ref<plaf::Sprite> titleIcon;
    plaf::Ref<CodeShare::UIItemGrid> itemGrid;
    std::shared_ptr<FamilyRankData> data;
    // The row of the current title, null when the title has none; looked up again for each record.
    const FamilyRankType* rankData = nullptr;
    // The title id less one.
    int32_t intervalIdx = 0;
    FamilyRankIntervals intervals;
    // Rewards of this row, rebuilt by GetAwardData.
    CodeShare::UIItemDataList itemList;

    void OnReset() override;
    int32_t GetIntervalIdx() const;
    void GetIconInfo();
    void GetAwardData();

    static void Register(plaf::ComponentFactory& factory);

protected:
    void Awake() override;
};
