// The head-plate manager with the window "UnitIcon2DView" from the generated bundle: panels
// of ten and Clean, the pool's order, the objects that get no plate, the map of type 5,
// re-binding, shop plates, queued redraws, the player set and the placement formula; the
// built-in window is the generated one.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "app/InstGUID.h"
#include "data/ObjectDef.h"
#include "platform/BuiltInArchive.h"
#include "platform/BundleTree.h"
#include "world/ClientShow_OfflinePlayerShop.h"
#include "world/Companion.h"
#include "world/ControllerHooks.h"
#include "world/Creature.h"
#include "world/Player.h"
#include "world/StaticObject.h"
#include "world/UnitIconTestSupport.h"

namespace uniticonmanagertest {

using nlohmann::json;
using platetest::CellOf;
using platetest::TestController;

namespace {

// Both ids exist as rows that AddPlateTables writes, so the race of a test object follows from the
// id handed to ChangePrototype and not from its C++ type.
constexpr uint32_t kPlayerProto = 7001;   // race Player
constexpr uint32_t kMonsterProto = 7002;  // race 2

class UnitIconManagerTest : public platetest::UnitIconTest {
protected:
    void AddPlateTables(std::vector<fixtures::TableValues>& tables, json& texts) override {
        (void)texts;
        tables.push_back({"CharPrototype", json::array({{{"charTypeId", kPlayerProto}, {"charRace", 0}},
                                                         {{"charTypeId", kMonsterProto}, {"charRace", 2}}})});
    }
    TestController* PetObject(uint32_t uid, const std::string& name = "pet") {
        auto pet = std::make_shared<Pet>();
        pet->SetName(name);
        return Bind(6, uid, pet);
    }
    // The id goes into ChangePrototype by hand because Bind sets the guid only afterwards. With
    // kMonsterProto the result is still a Player of type 10, but with race 2.
    TestController* PlayerObject(uint32_t uid, uint32_t proto = kPlayerProto) {
        auto player = std::make_shared<Player>();
        player->SetName("player" + std::to_string(uid));
        player->ChangePrototype(proto, Id(10, uid));
        return Bind(10, uid, player);
    }
    plaf::GameObject* PanelOf(UnitIcon2D* icon) { return icon->GetGameObject()->Parent(); }
};

TEST_F(UnitIconManagerTest, TenPlatesFillAPanelAndCleanStartsAgainFromTheFirst) {
    std::vector<UnitIcon2D*> icons;
    // With ten plates to a panel, uids 1 to 10 become icons[0] to icons[9] in the first panel, and
    // uid 11 is the one that opens the second.
    for (uint32_t uid = 1; uid <= 11; ++uid) icons.push_back(manager->AddUnitIcon(PetObject(uid)));
    ASSERT_EQ(manager->GroupPanel.size(), 2u);
    plaf::GameObject* first = manager->GroupPanel[0]->GetGameObject();
    plaf::GameObject* second = manager->GroupPanel[1]->GetGameObject();
    EXPECT_EQ(second->Name(), "NamePanel");
    EXPECT_EQ(second->Parent(), manager->GetGameObject());
    EXPECT_EQ(second->Layer(), manager->GetGameObject()->Layer());
    EXPECT_EQ(manager->GroupPanel[1]->sortingOrder, -1);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(PanelOf(icons[i]), first) << i;
    EXPECT_EQ(PanelOf(icons[10]), second);
    EXPECT_EQ(icons[10]->GetGameObject()->Name(), "11") << "named after the low id";
    EXPECT_EQ(manager->groupCount, 11);

    // After Clean the raw pointers in icons point at destroyed plates, so this Ref is what tells
    // whether the plate lives; the second loop overwrites all eleven before one is read.
    plaf::Ref<UnitIcon2D> kept(icons[0]);
    manager->Clean();
    EXPECT_FALSE(kept) << "Clean destroys the plates of world objects";
    // groupCount counts the plates made, not the panels, so it goes back to 0 although both panels
    // remain.
    EXPECT_EQ(manager->groupCount, 0);
    EXPECT_TRUE(manager->m_DicUnitIcons.empty());
    ASSERT_EQ(manager->GroupPanel.size(), 2u) << "the panels stay";
    for (uint32_t uid = 20; uid < 31; ++uid) icons[uid - 20] = manager->AddUnitIcon(PetObject(uid));
    EXPECT_EQ(PanelOf(icons[0]), first);
    EXPECT_EQ(PanelOf(icons[10]), second) << "the eleventh after a Clean goes into the second panel again";
    manager->Clean();
    EXPECT_EQ(PanelOf(manager->AddUnitIcon(PetObject(40))), first);
    EXPECT_EQ(manager->GroupPanel.size(), 2u);
}

TEST_F(UnitIconManagerTest, ReleasedPlatesAreReusedLastReleasedFirst) {
    TestController* a = PetObject(1);
    TestController* b = PetObject(2);
    UnitIcon2D* plateA = manager->AddUnitIcon(a);
    UnitIcon2D* plateB = manager->AddUnitIcon(b);
    // Releasing A and then B puts B's plate on top of the free list, so the next object gets B's
    // plate and the one after it A's.
    manager->RemoveUnitIcon(a);
    manager->RemoveUnitIcon(b);
    EXPECT_EQ(plateA->MyLocatableController(), nullptr);
    // A released plate is hidden by scale 0 and not by deactivation, so a reused one must get its
    // scale back to 1, which is checked below.
    EXPECT_EQ(plateA->GetGameObject()->GetTransform().LocalScale(), (plaf::Vector3{0, 0, 0}));
    EXPECT_TRUE(plateA->GetGameObject()->ActiveSelf()) << "a free plate stays active";
    EXPECT_EQ(manager->GetUnitIcon2D(a), nullptr);
    manager->RemoveUnitIcon(a);  // nothing: it has no plate any more
    EXPECT_EQ(manager->m_ListUnitIconsFree.size(), 2u);

    EXPECT_EQ(manager->AddUnitIcon(PetObject(3)), plateB);
    UnitIcon2D* again = manager->AddUnitIcon(PetObject(4));
    EXPECT_EQ(again, plateA);
    EXPECT_EQ(again->GetGameObject()->Name(), "4");
    EXPECT_EQ(again->GetGameObject()->GetTransform().LocalScale(), (plaf::Vector3{1, 1, 1}));
    EXPECT_EQ(manager->groupCount, 2) << "no new plate was made";
}

TEST_F(UnitIconManagerTest, TrapsAndElvesGetNoPlateAndKeepTheirNameFlag) {
    // Both objects use uid 5 without a clash because the type is part of the id. ShowUnitIconByOp
    // leaves m_bNameVisible false where no plate results; the pet below is the counterexample.
    for (uint16_t type : {uint16_t{33}, uint16_t{34}}) {
        TestController* c = Bind(type, 5, std::make_shared<Locatable>(static_cast<ObjectDef::OBJECT_TYPE>(type)));
        EXPECT_EQ(manager->AddUnitIcon(c), nullptr) << type;
        RunHook(ControllerHooks::Get().ShowUnitIconByOp, static_cast<LocatableController&>(*c));
        EXPECT_FALSE(c->m_bNameVisible) << type;
    }
    TestController* pet = PetObject(6);
    RunHook(ControllerHooks::Get().ShowUnitIconByOp, static_cast<LocatableController&>(*pet));
    EXPECT_TRUE(pet->m_bNameVisible);
    EXPECT_NE(manager->GetUnitIcon2D(pet), nullptr);
}

TEST_F(UnitIconManagerTest, InAMapOfType5OnlyStaticObjectsGetAPlate) {
    // Creatures and players do get plates in the other tests, so the refusals below come from this
    // guid alone.
    WorldHooks::Get().InstanceGuid = [] { return InstGUID::MakeInstGuid(5, 12, 1); };
    auto creature = std::make_shared<Creature>();
    EXPECT_EQ(manager->AddUnitIcon(Bind(9, 1, creature)), nullptr);
    EXPECT_EQ(manager->AddUnitIcon(PlayerObject(2)), nullptr);
    EXPECT_NE(manager->AddUnitIcon(Bind(2, 3, std::make_shared<StaticObject>())), nullptr);
}

TEST_F(UnitIconManagerTest, AnObjectWithAPlateGetsItBackRedrawnOnTheActiveLayer) {
    auto creature = std::make_shared<Creature>();
    creature->ChangePrototype(kMonsterProto, Id(9, 1));
    // HP 50 of 100 gives the bar 0.5; the later 20 of 100 gives 0.2, which the plate shows only
    // after a redraw.
    creature->SetS64Value(CellOf(ObjectDef::UNIT64_PROPERTIES::UNIT64_FIELD_HP_MAX), 100);
    creature->SetS64Value(CellOf(ObjectDef::UNIT64_PROPERTIES::UNIT64_FIELD_HP), 50);
    TestController* c = Bind(9, 1, creature);
    UnitIcon2D* plate = manager->AddUnitIcon(c);
    ASSERT_NE(plate, nullptr);
    EXPECT_FLOAT_EQ(plate->m_CreatureGO->Value(), 0.5f);

    creature->SetS64Value(CellOf(ObjectDef::UNIT64_PROPERTIES::UNIT64_FIELD_HP), 20);  // no notice
    creature->SetName("renamed");
    // Moved off its layer so that the later comparison shows AddUnitIcon setting the layer on a
    // plate that already exists.
    plaf::UiTools::SetLayerRecursively(*plate->GetGameObject(), plaf::LayerMask::NameToLayer("Default"));
    EXPECT_EQ(manager->AddUnitIcon(c), plate);
    EXPECT_FLOAT_EQ(plate->m_CreatureGO->Value(), 0.2f);
    EXPECT_EQ(plate->m_monsterName->Text(), "renamed");
    EXPECT_EQ(plate->GetGameObject()->Layer(), CodeShare::FormManager::Instance()->ActiveLayerMask());
    EXPECT_EQ(manager->groupCount, 1);

    // The plate is destroyed without a call to RemoveUnitIcon, so AddUnitIcon has to find out that
    // it is dead before handing it back.
    plaf::GameObject::DestroyImmediate(plate->GetGameObject());
    UnitIcon2D* replaced = manager->AddUnitIcon(c);
    ASSERT_NE(replaced, nullptr) << "a plate destroyed by something else is replaced";
    EXPECT_EQ(manager->GetUnitIcon2D(c), replaced);
}

TEST_F(UnitIconManagerTest, AnOfflineShopPlateSurvivesClean) {
    // No controller is bound here: the shop data itself is passed to add, find again and release
    // the plate. Its values are the shop's name, the player's name and the world position.
    auto shop = std::make_shared<ClientShow_OfflinePlayerShop>(ClientShow_OfflinePlayerShop{"Bazaar", "Ann", {1, 2, 3}});
    UnitIcon2D* plate = manager->AddUnitIcon(shop);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->GetGameObject()->Name(), "PlayerShop : Bazaar");
    EXPECT_EQ(plate->offlineShopName->Text(), "Bazaar");
    EXPECT_EQ(plate->offlineplayerName->Text(), "[FFEB04]Ann[-]");
    plaf::Ref<UnitIcon2D> kept(plate);
    manager->AddUnitIcon(PetObject(1));
    manager->Clean();
    EXPECT_TRUE(kept);
    EXPECT_EQ(manager->AddUnitIcon(shop), plate);
    manager->RemoveUnitIcon(shop);
    EXPECT_EQ(plate->m_offlineShop, nullptr);
    // Exactly one free plate: Clean destroyed the pet's plate instead of pooling it, so the list
    // holds just the released shop plate.
    EXPECT_EQ(manager->m_ListUnitIconsFree.size(), 1u);
}

TEST_F(UnitIconManagerTest, DestroyingTheWindowCleansAndLeavesNoInstance) {
    TestController* pet = PetObject(1);
    plaf::Ref<UnitIcon2D> plate(manager->AddUnitIcon(pet));
    manager->RemoveUnitIcon(PetObject(2));
    // From here on the fixture's manager pointer dangles; the rest of the test reaches the manager
    // only through Instance and the hooks.
    plaf::GameObject::DestroyImmediate(manager->GetGameObject());
    EXPECT_EQ(UnitIcon2DManager::Instance(), nullptr);
    EXPECT_FALSE(plate);
    RunHook(ControllerHooks::Get().ShowUnitIconByOp, static_cast<LocatableController&>(*pet));
    EXPECT_FALSE(pet->m_bNameVisible) << "no manager: no plate";
    plaf::GameObject::DestroyImmediate(pet->GetGameObject());  // its RemoveUnitIcon finds no manager
}

TEST_F(UnitIconManagerTest, AQueuedRedrawRunsOnceInThePlacementAfterThePlateExists) {
    TestController* pet = PetObject(1, "Rex");
    manager->AddRestIcon(pet->Guid);
    manager->AddRestIcon(pet->Guid);
    EXPECT_EQ(manager->mRestLocatable.size(), 1u);
    // An entry whose object has no plate is held over to the next frame instead of being dropped;
    // otherwise a redraw asked for early would be lost.
    Step();
    EXPECT_EQ(manager->mRestLocatable.size(), 1u) << "no plate yet: it stays queued";

    UnitIcon2D* plate = manager->AddUnitIcon(pet);
    EXPECT_EQ(plate->m_OtherName->Text(), "Rex");
    // The plate was drawn as Rex when it was added, while the early queue entry is still waiting;
    // Step then redraws from the data and removes the entry.
    Data<Pet>(pet)->ReName("Max");
    Step();
    EXPECT_EQ(plate->m_OtherName->Text(), "Max");
    EXPECT_TRUE(manager->mRestLocatable.empty());
}

TEST_F(UnitIconManagerTest, ThePlayerSetReleasesTheDroppedAndBindsTheNewPlayers) {
    TestController* a = PlayerObject(1);
    TestController* b = PlayerObject(2);
    // This is a Player object of type 10 too, so the prototype's race, not the object type, keeps
    // it out of the set.
    TestController* monster = PlayerObject(3, kMonsterProto);
    UnitIcon2D* plateA = manager->AddUnitIcon(a);
    EXPECT_EQ(manager->m_PlayerDirs, (std::set<LocatableController*>{a}));
    // A is not in the new set, so its plate is released first and B takes it from the pool.
    // Binding before releasing would give B a newly made plate.
    manager->ShowPlayerDir({b, monster});
    EXPECT_EQ(manager->GetUnitIcon2D(a), nullptr);
    EXPECT_EQ(manager->GetUnitIcon2D(b), plateA) << "A's released plate went to B";
    EXPECT_EQ(manager->GetUnitIcon2D(monster), nullptr) << "prototype race is not Player";
    EXPECT_EQ(manager->m_PlayerDirs, (std::set<LocatableController*>{b}));
    manager->ShowPlayerDir({b});
    EXPECT_EQ(manager->GetUnitIcon2D(b), plateA) << "a player of the set that holds a plate keeps it";
}

TEST_F(UnitIconManagerTest, PlacementProjectsFromTheGameCameraOntoTheUiCamera) {
    TestController* pet = PetObject(1);
    // The pet is at the camera's height of 1.7, so it projects onto the screen's middle line and y
    // shows only the added offsets.
    pet->GetGameObject()->GetTransform().SetLocalPosition({1, 1.7f, 10});
    UnitIcon2D* plate = manager->AddUnitIcon(pet);
    auto shop = std::make_shared<ClientShow_OfflinePlayerShop>(ClientShow_OfflinePlayerShop{"Bazaar", "Ann", {-2, 0, 20}});
    UnitIcon2D* shopPlate = manager->AddUnitIcon(shop);

    UnitIconHooks::Get().CameraController = nullptr;
    Step();
    EXPECT_NEAR(plate->GetTransform().Position().z, manager->posInValid.z, 1) << "no camera controller: nothing is placed";

    gameCamera->fieldOfView = 60;
    gameCamera->GetTransform().SetPosition({0, 1.7f, 0});
    // One pixel becomes 0.002 world units and the screen's centre (960, 540) lies at the origin,
    // hence the subtraction and the factor in the expected positions.
    uiRoot->GetTransform().SetLocalScale({0.002f, 0.002f, 0.002f});
    // Besides the camera, 8 and 4 enter k, and 10 and 3 enter d: (8 - 4) x 0.022 + 0.022 = 0.11
    // and (16 - 10) x 3 x 0.0001 = 0.0018.
    cameraView = {gameCamera, 8, 10, 4, 3};
    UnitIconHooks::Get().CameraController = [this] { return std::optional<UnitIconCameraView>(cameraView); };
    Step();

    // The point 1 right of the axis and 10 ahead: 1 / (2 x 10 x tan 30 x 16/9) of the width right of the centre.
    const double tanHalf = std::tan(30.0 * 3.14159265358979 / 180.0);
    const double screenX = (0.5 + 1.0 / (2 * 10 * tanHalf * (1920.0 / 1080.0))) * 1920;
    const double k = (8 - 4) * 0.022 + 0.022;
    const double d = (16 - 10) * 3 * 0.0001;
    plaf::Vector3 at = plate->GetTransform().Position();
    EXPECT_NEAR(at.x, (screenX - 960) * 0.002, 1e-4);
    EXPECT_NEAR(at.y, 0 + k + d + 0 + 0.3, 1e-4) << "on the camera's axis height: k + d + name offset + NameHeight";
    EXPECT_NEAR(at.z, 0, 1e-4);

    // A point 2 to the left and 20 ahead has the same ratio as 1 at 10, so the shop's x is the
    // pet's with the sign turned, about -0.187.
    const double shopX = (0.5 - 2.0 / (2 * 20 * tanHalf * (1920.0 / 1080.0))) * 1920;
    // The shop lies 1.7 below the camera. The field of view is vertical, so no aspect ratio
    // enters: shopY is about 460.5, which gives -0.159, and with k and d about -0.047.
    const double shopY = (0.5 - 1.7 / (2 * 20 * tanHalf)) * 1080;
    at = shopPlate->GetTransform().Position();
    EXPECT_NEAR(at.x, (shopX - 960) * 0.002, 1e-4);
    EXPECT_NEAR(at.y, (shopY - 540) * 0.002 + k + d, 1e-4) << "a shop plate's offset is 0";
}

// Two template trees alike: names, states, places, components with their fields, children.
void ExpectSameTree(const plaf::TemplateNode& a, const plaf::TemplateNode& b, const std::string& path) {
    // EXPECT lets the walk go on and report further differences; ASSERT on the sizes leaves only
    // the current node, so no index runs past the shorter list and the siblings are still
    // compared.
    EXPECT_EQ(a.name, b.name) << path;
    EXPECT_EQ(a.active, b.active) << path;
    EXPECT_EQ(a.layer, b.layer) << path;
    EXPECT_EQ(a.position, b.position) << path;
    ASSERT_EQ(a.components.size(), b.components.size()) << path;
    for (size_t i = 0; i < a.components.size(); ++i) {
        EXPECT_EQ(a.components[i].cls, b.components[i].cls) << path << " component " << i;
        EXPECT_EQ(static_cast<const json&>(a.components[i].fields), static_cast<const json&>(b.components[i].fields))
            << path << " component " << i;
    }
    ASSERT_EQ(a.children.size(), b.children.size()) << path;
    // Children are paired by index, so a changed order counts as a difference.
    for (size_t i = 0; i < a.children.size(); ++i) ExpectSameTree(a.children[i], b.children[i], path + "/" + a.children[i].name);
}

// The program's own plate window (the built-in template, used while the site serves none) is
// the one the site's window bundle holds.
TEST_F(UnitIconManagerTest, TheBuiltInPlateWindowIsTheOneTheSiteServes) {
    plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
    auto builtIn = plaf::BuiltInArchive::Load<plaf::Prefab>("BuiltIn/Game/UnitIcon2DView", plaf::AssetKind::Template);
    ASSERT_NE(builtIn, nullptr);
    auto served = std::dynamic_pointer_cast<plaf::Prefab>(plates->LoadAsset("UnitIcon2DView"));
    ASSERT_NE(served, nullptr);
    ExpectSameTree(builtIn->Root(), served->Root(), "UnitIcon2DView");
}

} // namespace

} // namespace uniticonmanagertest
