// The soul windows' test scene: the items fixture's hero and storage with rows of their own
// (element souls, a book, materials, the lucky and the protective item, ErtlAttr rows, global
// values 71 and 118, the texts "text <id>"), the built-in templates on the window layer, a
// stepped frame driver, and a session to the scripted game server on 127.0.0.1.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/items/WindowsPeerScene.h"

class Item;

namespace soultest {

// Item types of the scene.
constexpr uint32_t kSoul = 4100, kOtherSoul = 4101, kBook = 4102;  // class 18: sub classes 2, 2, 1
constexpr uint32_t kMatA = 4200, kMatB = 4201, kMoney = 11;         // the last consumed entry is the money's type
constexpr uint32_t kLucky = 4300, kProtect = 4301;
constexpr uint32_t kCap = 10;                                  // global value 118
constexpr uint32_t kBaseChance = 30;                           // global value 71 at every level
constexpr float kPromote = 0.05f;
constexpr uint32_t kAmulet = 4400, kSlotBook = 4401;             // class 2 of element 3 ("zi"); class 9 sub class 3
constexpr uint32_t kRemoveCost = 500;                          // global value 226, u32Vals[1]
constexpr uint32_t kSpellSoul = 4103, kSpellId = 9001;           // its stage 1 at level 2 carries a spell
constexpr uint32_t kBigShopId = 0x80000005u;                   // an exchange id above 2^31

// "text <id>" for a client text id.
std::string T(uint32_t id);

using fixtures::AddRows;
using fixtures::ReplaceTexts;

// An element item with those stages (level, attribute index).
itemwire::ItemFields Soul(uint32_t type, uint32_t guid, std::vector<itemwire::Stage> stages);

// An amulet with those holes (number, soul type, stages).
itemwire::ItemFields Amulet(uint32_t guid, std::vector<itemwire::Hole> holes);

class SoulWindowTest : public storagetest::WindowsPeerTest {
protected:
    void SetUp() override;
    void UninstallModules() override;
    std::vector<fixtures::TableValues> FixtureTables() const override;

    // The hero's bag of 10 cells holding those entries.
    void LoadBag(storagetest::Entries bag);
    static std::shared_ptr<Item> BagItem(uint32_t slot);
    // The driver's frame, the session's, then the buses: the scene's and the session client's,
    // which the windows opened since listen to.
    void Frame() override;
};

} // namespace soultest
