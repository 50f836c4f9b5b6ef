// The scene of the append, regenerate, evolution and restore windows: the items tests' hero
// and tables with the growth rows below, the windows on the gui bundle's templates (the
// built-in ones for the rest) played by UI scripts with their dumps, a session to the
// scripted game server whose item updates (82) and arranges (85) reach the hero's storage,
// and the prompts and flicker events recorded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/items/WindowsPeerScene.h"
#include "platform/ObjectRef.h"

namespace plaf {
class AssetBundle;
class GameObject;
class Label;
}

namespace equipgrowthtest {

// Item types of the scene besides the items fixture's: a rod (weapon of third class 7), the
// material of every growth row, and a wing type without an append row.
constexpr uint32_t kRod = 3000, kMaterial = 3001;
// The sword's append row (third class 1 + sub class 7 x 100) and the wing's.
constexpr uint32_t kSwordAppendRow = 701;
// Append: step 2.5 of attribute 31, at most 6 levels, 2 materials and 100 gold, rate 0.5.
// Regenerate rows 1000 + L, 2000 + L and 3000 + L for L = 2: the types' attribute lists
// (31, 51 | 32 | 33), the regenerate, evolution and restore costs and rates below.
constexpr uint32_t kForgeLevel = 2;
constexpr uint32_t kGold = 11;  // cheque type of every cost

// A record of equipment of that type with its growth fields.
itemwire::ItemFields Equip(uint32_t type, uint32_t forge = 0, uint32_t append = 0, float regenerateValue = 0,
                           uint32_t regenerateIdx = 0, uint32_t lastForge = 0);

// The wing (itemtest::kWing) at that append level.
itemwire::ItemFields Wing(uint32_t append = 0);

class EquipGrowthScene : public storagetest::WindowsPeerTest {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;
    void UninstallModules() override;
    std::vector<fixtures::TableValues> FixtureTables() const override;

    // Connects to a server playing `steps` after the login, then closing once the client does.
    ::testing::AssertionResult Serve(nlohmann::json steps);
    // Opens the window of that template on the main stack and runs a frame.
    void Open(const std::string& window);
    // The driver's frame, the session's, then the scene's event bus.
    void Frame() override;
    // Chooses the candidate at list position `index` of the window and presses the put-in
    // button of the tips window it opens.
    ::testing::AssertionResult PutIn(const std::string& window, int index, const std::string& tips = "EquipTips");
    // Taps the candidate at list position `index`.
    ::testing::AssertionResult Choose(const std::string& window, int index);
    // Frames (with the session) until `done` holds.
    bool Until(const std::function<bool()>& done);
    // The hero's gold.
    static void Gold(int64_t amount);
    // The peer step sending the item update (82) of the record at (kind, slot).
    static nlohmann::json UpdateStep(int32_t kind, uint32_t slot, const itemwire::ItemFields& record);
    // The peer step sending the arrange (85) of the container with these entries.
    static nlohmann::json ArrangeStep(int32_t kind, const storagetest::Entries& entries);
    // The RPC answer {u32 result, u8 code}.
    static nlohmann::json Reply(uint32_t result, int code);
    // The text a label shows.
    static std::string Text(const plaf::Ref<plaf::Label>& label);
    static bool Shown(const plaf::GameObject* object);
    // The flicker events delivered since the last call.
    int Flickers();

    static std::string sGuiPath;
    std::shared_ptr<plaf::AssetBundle> gui;
    int flickers = 0;
};

// A prompt of client text `id` as the scene's text table writes it.
std::string PromptOf(uint32_t id);

} // namespace equipgrowthtest
