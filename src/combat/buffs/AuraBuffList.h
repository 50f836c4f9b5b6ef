// The aura list every unit controller owns and ticks: a flat list of aura items with their
// expiry on the real-time clock, full duration, stacks and debuff flag, from which a view
// reads a 0 to 50 progress value and the remaining time. The combat module puts it in place
// of the world's plain list (UnitControllerHooks::MakeBuffDataList).
#pragma once

#include <cstdint>
#include <vector>

#include "app/ObjGUID.h"
#include "world/BuffDataList.h"

// One aura item.
struct ItemData {
    ObjGUID guidCaster;
    uint32_t spellID = 0;
    uint32_t effectId = 0;
    int32_t maxDuriation = 0;  // ms; negative: unlimited
    uint32_t stackCount = 0;
    bool isDebuff = false;
    int32_t effectIcon = 0;    // not set by the list
    float deltaTime = 0;       // ms elapsed, at most maxDuriation
    uint32_t expireAppTime = 0;  // real-time clock ms at which the aura ends
};

class AuraBuffList : public BuffDataList {
public:
    void Init() override;
    // Recomputes every limited item's deltaTime from the real-time clock; the argument is not used.
    void Update(float updateTime) override;
    void updateDuration(uint32_t spellId, uint64_t expireAppTime) override;
    void addItem(const WaitingAuraBuff& entry) override;

    // Same spell and caster (any effect index): new expiry and stacks, deltaTime 0. Else a
    // new item for a spell the spell model knows.
    void addItem(ObjGUID guidCaster, uint32_t SpellID, uint32_t effectId, uint32_t expireAppTime, uint32_t maxDuration,
                 uint32_t stackCount, bool isDebuff);
    // Every item of that caster, spell and effect index; the refresh mark is set even when
    // nothing matched. Unknown spells change nothing.
    void updateItem(ObjGUID guidCaster, uint32_t SpellID, uint32_t effectId, uint32_t expireAppTime, uint32_t maxDuration,
                    uint32_t stackCount, bool isDebuff);
    void removeItem(uint32_t spellID);

    size_t getItemNumber() const { return m_vecData.size(); }
    const ItemData* getItemData(uint32_t index) const { return index < m_vecData.size() ? &m_vecData[index] : nullptr; }
    int32_t getProgress(uint32_t index) const;  // 0 to 50; 51 outside the list
    uint32_t getStack(uint32_t index) const;
    int32_t getRemainTime(int32_t index) const;
    bool isDebuff(int32_t index) const;
    bool isUnlimitDuration(int32_t index) const;
    const std::vector<ItemData>& getItemVec() const { return m_vecData; }
    bool CheckHasBuffBySpellID(uint32_t spellID) const;

    void setRefresh(bool refresh) { m_bRefresh = refresh; }
    bool isRefresh() const { return m_bRefresh; }
    void clearData() { m_vecData.clear(); }
    float GetExpEffect() const { return 0; }

private:
    const ItemData* At(int32_t index) const { return index < 0 ? nullptr : getItemData(static_cast<uint32_t>(index)); }

    std::vector<ItemData> m_vecData;
    bool m_bRefresh = false;
};
