// The talisman tree: its list record, the child slots of each talisman slot and the root
// slot of each holy beast, and a manager that raises TALISMAN_UPDATA (352) once after item
// changes that may touch talismans. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "ui/UIItemData.h"

class Hero;
class MPEventArgs;

// One talisman of a list.
class Talisman : public CodeShare::UIItemData {};

class TalismanManager {
public:
    // Subscribes to the event bus for the hero's item changes.
    explicit TalismanManager(Hero& hero);
    ~TalismanManager();
    TalismanManager(const TalismanManager&) = delete;
    TalismanManager& operator=(const TalismanManager&) = delete;

    // Marks the tree dirty on a storage load, an item added, removed or updated, and on a
    // swap whose unit id names a talisman slot (614..649) in either 32-bit half.
    void OnMPEventHandler(const MPEventArgs& args);
    // Marks the tree dirty; with isRightNow, resets at once instead.
    void Dirty(bool isRightNow);
    // Once per frame: resets when dirty.
    void Update();
    // Raises TALISMAN_UPDATA.
    void Reset();
    bool IsDirty() const { return mDirty; }

    // The root slot (zero-based) of a holy beast, kept from its first call.
    static void AddRoot(uint32_t holybeast, uint32_t index);
    // Adds child slot childSlot - 1 under fatherSlot - 1 once; nothing when either is 0.
    static void AddNode(uint32_t fatherSlot, uint32_t childSlot);

    // Talisman slot (zero-based) -> its child slots, and holy beast -> root slot.
    static inline std::map<uint32_t, std::vector<uint32_t>> dicMap;
    static inline std::map<uint32_t, uint32_t> mHolyRootMap;

private:
    Hero* m_hero = nullptr;
    bool mDirty = false;
};
