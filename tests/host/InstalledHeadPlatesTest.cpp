// The installed client's head plates: the window "UnitIcon2DView" that the program loads
// carries the plate manager, so the hero, a team mate and a creature made in the world by the
// game server get their plates from their create messages: names, the team mate's and the
// creature's health bars, placed over their heads as they walk; health changes move the bars
// and removing the creature takes its plate off the window.
#include <cmath>
#include <cstdint>
#include <string>

#include "app/AppGame.h"
#include "data/StringTextType.h"
#include "data/TextKey.h"
#include "host/InstalledClient.h"
#include "platform/Transform.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/WindowDump.h"
#include "world/CharFlagsFixture.h"
#include "world/LocatableController.h"
#include "world/UnitIcon2D.h"
#include "world/UnitIcon2DManager.h"

namespace hosttest::headplates {
namespace {

using nlohmann::json;

constexpr uint64_t kHeroGuid = 281517926383625;  // the road's hero, Ann
constexpr uint64_t kBoGuid = 281517926383628;
constexpr uint64_t kWolfGuid = 281513631416352;
constexpr uint32_t kWolfProto = 9304;

json Send(int opcode, json fields) { return {{"step", "send"}, {"opcode", opcode}, {"fields", std::move(fields)}}; }
json Sleep(double seconds) { return {{"step", "sleep"}, {"seconds", seconds}}; }
json F32(float v) { return json::array({"f32", v}); }

// Bo's movement sync (40): from (14, 0, z) one unit north, walking at 2.
json BoStep(float z) {
    json fields = json::array({json::array({"u64", kBoGuid}), json::array({"u32", 0}), F32(14), F32(0), F32(z), F32(14), F32(0),
                               F32(z + 1), F32(0), F32(0), F32(0), F32(2), F32(0), json::array({"i32", 0}),
                               json::array({"i32", 0}), json::array({"bool", true}), json::array({"bool", false}),
                               json::array({"i32", 0}), json::array({"bool", true})});
    return Send(40, fields);
}

// The team of Bo (at 90 % health) and the hero, then Bo and a wolf at full health; once the
// test has seen their plates (its go-ahead 1), Bo walks north, then the wolf drops to 40 % and
// Bo to 50 % (the member sync), and once the test has seen the bars move (2) the wolf goes.
json Steps() {
    json team = {{"team", 3}, {"leader", kBoGuid},
                 {"members", json::array({{{"guid", kBoGuid}, {"name", "Bo"}, {"level", 35}, {"hp", 0.9}},
                                          {{"guid", kHeroGuid}, {"name", "Ann"}, {"level", 30}, {"hp", 1.0},
                                           {"pos", {10.0, 0.0, 20.0}}}})}};
    json bo = {{"step", "player_create"}, {"guid", kBoGuid}, {"name", "Bo"}, {"position", {14.0, 0.0, 24.0}},
               {"cells32", {{"31", 4}}}};
    json wolf = {{"step", "creature_create"}, {"guid", kWolfGuid}, {"prototype", kWolfProto},
                 {"position", {12.0, 0.0, 22.0}}, {"cells32", {{"31", 2}}},  // the hostile race
                 {"cells64", {{"3", 1000}, {"4", 1000}}}};                    // HP, max HP
    json boHurt = {{"guid", kBoGuid}, {"level", 35}, {"hp", 0.5}, {"pos", {14.0, 0.0, 26.0}}};
    return json::array({
        Send(221, json::array({json::array({"team_info", team})})), bo, wolf, InstalledClient::AwaitGoAhead(1),
        BoStep(24), Sleep(0.5), BoStep(25), Sleep(0.5), BoStep(26), Sleep(1),
        // the wolf's HP alone (64-bit mask bit 3)
        Send(65, json::array({json::array({"u64", kWolfGuid}), json::array({"raw", "0800"}), json::array({"i64", 400})})),
        Send(222, json::array({json::array({"team_member_sync", boHurt})})), InstalledClient::AwaitGoAhead(2),
        Send(63, json::array({json::array({"u64", kWolfGuid})})),
    });
}

class InstalledHeadPlatesTest : public InstalledClient {
protected:
    // The plate of the world object with that id, or none.
    static UnitIcon2D* Plate(uint64_t guid) {
        UnitIcon2DManager* plates = UnitIcon2DManager::Instance();
        AppGame* app = AppGame::Instance();
        LocatableController* controller = app ? app->GetLocatableController(ObjGUID(guid)) : nullptr;
        return plates && controller ? plates->GetUnitIcon2D(controller) : nullptr;
    }
    static std::string Text(const plaf::Ref<plaf::Label>& label) { return label ? label->Text() : "<no label>"; }
    static float Value(const plaf::Ref<plaf::Slider>& bar) { return bar ? bar->Value() : -1; }
    // The head-plate window's lines of the window dump.
    static std::string PlateLines() {
        const std::string dump = CodeShare::WindowDump::Dump();
        const size_t at = dump.find(" UnitIcon2DView kind=504 ");
        if (at == std::string::npos) return "<no UnitIcon2DView>";
        const size_t from = dump.find('\n', at);
        const size_t to = dump.find("\n#", from);
        return dump.substr(from + 1, to == std::string::npos ? std::string::npos : to - from);
    }
};

TEST_F(InstalledHeadPlatesTest, UnitsMadeInTheWorldCarryPlatesThatFollowTheirHealthAndGoWithThem) {
    json wolfRow = {{"charTypeId", kWolfProto}, {"charRace", 2}, {"charFlags", unittest::CharFlagsOn({"isShowUIAlways"})}};
    json wolfName = {{"stringID", textkey::Make(STRING_TEXT_TYPE::CHAR_NAME, kWolfProto)},
                     {"stringEN", "Wolf"}, {"stringCN", "Wolf"}, {"stringVN", "Wolf"}};
    ASSERT_NO_FATAL_FAILURE(Start(InTheWorldThen(Steps()), {{"CharPrototype", json::array({wolfRow})},
                                                            {"string_text_list", json::array({wolfName})}}));
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NE(UnitIcon2DManager::Instance(), nullptr) << "the program's UnitIcon2DView carries the plate manager";
    ASSERT_TRUE(PumpUntil([] { return Plate(kBoGuid) && Plate(kWolfGuid); }, 10)) << PlateLines() << LogText();

    UnitIcon2D* hero = Plate(kHeroGuid);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(Text(hero->m_lblName), "Ann");
    UnitIcon2D* bo = Plate(kBoGuid);
    EXPECT_EQ(Text(bo->m_lblName), "Bo");
    ASSERT_TRUE(bo->hpExt && bo->hpExt->GetGameObject()->ActiveSelf()) << "a team mate's health bar\n" << PlateLines();
    EXPECT_FLOAT_EQ(Value(bo->hpExt), 0.9f);
    UnitIcon2D* wolf = Plate(kWolfGuid);
    EXPECT_EQ(Text(wolf->m_monsterName), "Wolf");
    EXPECT_FLOAT_EQ(Value(wolf->m_CreatureGO), 1.0f);
    const std::string shown = PlateLines();
    for (const char* line : {"Name [Label \"Ann\"]", "Name [Label \"Bo\"]", "Name [Label \"Wolf\"]", "TeamHp [Sprite bar_bg"})
        EXPECT_NE(shown.find(line), std::string::npos) << line << "\n" << shown;
    ASSERT_NO_FATAL_FAILURE(SendGoAhead(1));

    // Placed over Bo's head frame by frame: off its parking place, and moving as he walks.
    const float parked = UnitIcon2DManager::Instance()->posInValid.z;
    ASSERT_TRUE(PumpUntil([&] { return bo->GetTransform().Position().z != parked; }, 2));
    const plaf::Vector3 first = bo->GetTransform().Position();
    EXPECT_TRUE(PumpUntil([&] {
        const plaf::Vector3 now = bo->GetTransform().Position();
        return std::hypot(now.x - first.x, now.y - first.y) > 1e-4f;
    }, 5)) << "the plate follows Bo's walk";

    // The wolf's HP message and Bo's member sync move the bars.
    EXPECT_TRUE(PumpUntil([&] { return std::fabs(Value(wolf->m_CreatureGO) - 0.4f) < 1e-4f; }, 10)) << Value(wolf->m_CreatureGO);
    EXPECT_TRUE(PumpUntil([&] { return std::fabs(Value(bo->hpExt) - 0.5f) < 1e-4f; }, 5)) << Value(bo->hpExt);
    ASSERT_NO_FATAL_FAILURE(SendGoAhead(2));

    // Removing the wolf releases its plate: off the window, back to the free list.
    ASSERT_TRUE(PumpUntil([] { return !AppGame::Instance()->GetLocatableController(ObjGUID(kWolfGuid)); }, 10)) << LogText();
    const std::string left = PlateLines();
    EXPECT_EQ(left.find("Wolf"), std::string::npos) << left;
    EXPECT_NE(left.find("Name [Label \"Bo\"]"), std::string::npos) << left;
    UnitIcon2DManager* plates = UnitIcon2DManager::Instance();
    ASSERT_EQ(plates->m_ListUnitIconsFree.size(), 1u);
    EXPECT_EQ(plates->m_ListUnitIconsFree[0].Get(), wolf);
    EXPECT_EQ(wolf->MyLocatableController(), nullptr);
    EXPECT_EQ(wolf->GetTransform().LocalScale().x, 0);
}

} // namespace
} // namespace hosttest::headplates
