// The player model assembly with bundles written by the fixture generator: choosing the body
// parts (transfer and create rows, a head item's extra slot, the "+15" overlays), the pass
// counting and its completions (at once, after late loads, after a late skeleton, with a part
// that fails), the enhancement lighting, the attachments phase on the stepped clock and the
// loading hooks of window models and statues.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/GameConfig.h"
#include "data/MoreRowChecks.h"
#include "data/rows/ItemKindRows.h"
#include "data/rows/ItemRows.h"
#include "fixtures/BundleTrees.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/SkinnedMeshRenderer.h"
#include "presentation/LoaderTest.h"
#include "presentation/appearance/FashionComponet.h"
#include "presentation/appearance/FashionFills.h"
#include "presentation/appearance/MeshHelper.h"
#include "presentation/appearance/ModleColor.h"
#include "resources/AssetBundleRefHolder.h"
#include "resources/ResourcePath.h"
#include "world/SceneObjectHooks.h"
#include "world/StatueFashionComponet.h"
#include "world/WorldItem.h"

namespace fashiontest {
namespace {

using nlohmann::json;
using IMP = FashionComponet::ItemModelPart;
using FP = FashionComponet::FashionPart;

// Career id shared by the HeroCreateInfo row, the PlayerTransfer row id (2 * 1000 + 3 = 2003) and
// every SetModlePart call.
constexpr uint32_t kCls = 2;
// Equipment: a helmet (sub class 2), a chest piece with an overlay model, one without.
constexpr uint32_t kHelmet = 700, kChest = 701, kPlainChest = 702, kRightSword = 710, kLeftAxe = 711;
// Ids 300 to 308 lie inside the BundleDir range 300..399, so their files resolve under "Equip/". A
// new model id outside that range would not get this directory.
constexpr uint32_t kHelmetModel = 300, kChestModel = 301, kPlainChestModel = 302, kOverlayModel = 303;
// kMissingModel and kMissingWing have model rows but SetUp writes no bundle for them, so a load of
// either one fails.
constexpr uint32_t kMissingModel = 304, kHookBody = 305, kHookWeapon = 306, kWingModel = 307, kMissingWing = 308;
constexpr uint32_t kWing = 720, kBadWing = 721;

// A worn item as the world objects see it.
class TestItem : public WorldItem {
public:
    TestItem(uint32_t type, uint32_t forge, bool suit = false, bool excellent = false)
        : mType(type), mForge(forge), mSuit(suit), mExcellent(excellent) {}
    uint32_t GetItemTypeID() const override { return mType; }
    uint32_t GetItemModelID() const override { return 0; }
    EquipWeaponType GetItemWeaponType() const override { return EquipWeaponType::none; }
    ItemModelSfxInfo GetItemModelSfxInfo() const override { return {}; }
    // The prototype is looked up on each call, so a test item needs a row in the item table for
    // its type id before it is handed to the component.
    const ItemPrototype* GetItemProto() const override { return DBMgr::Instance().tblItemPrototype->GetEntry(mType); }
    uint32_t GetItemEquipForgeLevel() const override { return mForge; }
    bool IsSuit() const override { return mSuit; }
    bool IsExcellent() const override { return mExcellent; }

private:
    uint32_t mType, mForge;
    bool mSuit, mExcellent;
};

// Builds one node of a bundle tree. The component list stays empty, so an instance made from it
// has a name and children but no renderer or material of its own.
json Node(const std::string& name, json children = json::array()) {
    return json{{"name", name}, {"components", json::array()}, {"children", std::move(children)}};
}


// Fixture that gives each test a fresh component on generated rows and real bundles on disk. A
// typical test calls ConfigureComponent, then Pass to name the wanted parts, then LoadModleParts
// to start loading, then Frames to let the loads and the attachments phase run.
class FashionComponetTest : public effecttest::LoaderTest {
protected:
    // The rows, the root and the bundles are all in place before the component is created, so
    // anything it looks up already exists.
    void SetUp() override {
        json equipRows = json::array();
        // All four itemModel entries get the same model, so the result does not depend on which
        // entry is picked. An overlay of 0 means the item has no "+15" model, whatever its forge
        // level.
        auto equip = [&](uint32_t id, uint32_t model, uint32_t overlay, uint32_t action) {
            equipRows.push_back({{"itemTypeID", id}, {"itemModel", {model, model, model, model}}, {"ModelID", overlay},
                                 {"ActionType", action}});
        };
        equip(kHelmet, kHelmetModel, 0, 0);
        equip(kChest, kChestModel, kOverlayModel, 0);
        equip(kPlainChest, kPlainChestModel, 0, 0);
        equip(kRightSword, kHookWeapon, 0, 2);
        equip(kLeftAxe, kHookWeapon, 0, 3);
        json items = json::array();
        // The third class is what CheckWeapon tests against its bit mask: the sword below has 5
        // and the axe has 7.
        auto item = [&](uint32_t id, uint32_t cls, uint32_t sub, uint32_t third) {
            items.push_back({{"itemTypeID", id}, {"itemClass", cls}, {"itemSubClass", sub}, {"item3rdClass", third}});
        };
        item(kHelmet, 2, 2, 0);
        item(kChest, 2, 3, 0);
        item(kPlainChest, 2, 3, 0);
        item(kRightSword, 2, 1, 5);
        item(kLeftAxe, 2, 1, 7);
        json models = json::array();
        // The row stores a prefab path, while the tests expect a bundle path:
        // "Models/helmet_01.prefab" with id 300 becomes "Equip/helmet_01" through the BundleDir
        // row.
        auto model = [&](uint32_t id, const std::string& file) {
            models.push_back({{"Id", id}, {"strFile", "Models/" + file + ".prefab"}});
        };
        model(kHelmetModel, "helmet_01");
        model(kChestModel, "chest_01");
        model(kPlainChestModel, "chest_02");
        model(kOverlayModel, "chest_15");
        model(kMissingModel, "missing_01");
        model(kHookBody, "fashion_01");
        model(kHookWeapon, "sword_01");
        model(kWingModel, "wing_01");
        model(kMissingWing, "wing_09");
        morerows::LoadGenerated(
            db, {"system_tables.layout", "resources.layout", "items.layout", "item_kinds.layout", "levels.layout",
                 "creatures.layout", "wings.layout"},
            {{"BundleDir", json::array({{{"minid", 300}, {"maxid", 399}, {"dir", "Equip/"}}})},
             {"ResourceModel", models},
             {"ItemPrototype", items},
             {"ItemEquipPrototype", equipRows},
             {"ItemWingPrototype", json::array({{{"itemTypeID", kWing}, {"itemModel", kWingModel}},
                                                {{"itemTypeID", kBadWing}, {"itemModel", kMissingWing}}})},
             {"HeroCreateInfo", json::array({{{"Career", kCls}, {"HeadName", "head_c"}, {"ChestName", "chest_c"},
                                              {"HandName", "hand_c"}, {"LegName", "leg_c"}, {"FootName", "foot_c"},
                                              {"Hair", 0}}})},
             {"PlayerTransfer", json::array({{{"id", kCls * 1000 + 3}, {"HeadName", "head_t"}, {"ChestName", "chest_t"},
                                              {"HandName", "hand_t"}, {"LegName", "leg_t"}, {"FootName", "foot_t"},
                                              {"Hair", 0}}})}});
        MakeRoot();
        json bundles = json::object();
        // The skeleton has to hold the named points that attachments hang on; the wing test
        // expects its instance below the node "Wing".
        bundles["Role/skeleton"] = fixturegen::SingleAssetBundle(
            "skeleton",
            Node("skeleton", json::array({Node("Bip01", json::array({Node("toufa"), Node("Wing"), Node("BW_01"), Node("BW_02")}))})));
        // Two sets of five default parts, for example "Equip/head_c" for the create row and
        // "Equip/head_t" for the transfer row. The suffix tells a test which row was used.
        for (const char* set : {"_c", "_t"})
            for (const char* part : {"head", "chest", "hand", "leg", "foot"}) {
                const std::string name = std::string(part) + set;
                bundles["Equip/" + name] = fixturegen::SingleAssetBundle(name, Node(name));
            }
        // The overlay has one quad on the skeleton's first bone.
        bundles["Equip/chest_15"] = json{{"assets", json::array({json{
                                             {"name", "chest_15"}, {"kind", "template"},
                                             {"part", {{"bones", {"Bip01"}}, {"renderers", json::array({{{"quads", {1}}}})}}}}})}};
        // The names "missing_01" and "wing_09" are absent from this list although model rows point
        // at them; the failure tests depend on that.
        for (const char* name : {"helmet_01", "chest_01", "chest_02", "fashion_01", "sword_01", "wing_01"})
            bundles[std::string("Equip/") + name] = fixturegen::SingleAssetBundle(name, Node(name));
        effecttest::WriteBundles(bundles);
        holder = plaf::GameObject::Create("model");
        fashion = holder->AddComponent<FashionComponet>();
        fashion->SetFashionCls(kCls);
        // Counts the completion reports. A test that needs more than the count replaces this
        // callback, and callbacks then stays 0.
        fashion->m_CallbackAll = [this] { ++callbacks; };
    }
    // The model goes first, while the loader of the base fixture still exists, so its bundle
    // references are released into a working loader. The mesh caches outlive a component and are
    // emptied last to keep the tests independent.
    void TearDown() override {
        plaf::GameObject::DestroyImmediate(holder);
        LoaderTest::TearDown();
        MeshHelper::ClearCaches();
    }
    // The defaults advance 6 * 0.05 = 0.3 s, which is less than the half second the attachments
    // phase waits. A test that completes within them has therefore not completed through the
    // timeout.
    void Frames(int count = 6, double dt = 0.05) {
        for (int i = 0; i < count; ++i) driver.Step(dt);
    }
    // One pass over the body slots and the attachment records, as the owners make it.
    void Pass(const std::vector<std::pair<IMP, uint32_t>>& worn, uint32_t transfer = 0) {
        // Each slot is set on every pass, with id 0 when nothing is worn there. That is how an
        // item taken off since the last pass is noticed and how the default parts get chosen.
        for (int32_t slot = 0; slot <= static_cast<int32_t>(IMP::ItemAttachTypeEnd) - 1; ++slot) {
            uint32_t id = 0;
            // There is no break, so if a part is listed twice the last entry wins.
            for (const auto& [part, item] : worn)
                if (static_cast<int32_t>(part) == slot) id = item;
            fashion->SetModlePart(static_cast<IMP>(slot), uint64_t{id}, static_cast<int32_t>(kCls),
                                  static_cast<int32_t>(transfer));
        }
        // The mount gets its own call after the loop, here always with id 0. Pass itself does not
        // load the parts; LoadModleParts has to follow.
        fashion->SetModlePart(IMP::Mount, uint64_t{0}, static_cast<int32_t>(kCls), static_cast<int32_t>(transfer));
    }
    // The names of the instances held in the body slots ("" for an empty slot).
    std::vector<std::string> Slots() const {
        // The result has one entry per body slot, in slot order, so an index into it equals the
        // index into mDefaultPartNames. A slot whose load failed also reads as "".
        std::vector<std::string> names;
        for (size_t slot = 0; slot < FashionComponet::kBodySlots; ++slot) {
            // This local is the bundle reference of the slot and hides the fixture's game object
            // of the same name.
            const AssetBundleRefHolder* holder = fashion->mDefaultPartNames[slot].refHolder.Get();
            const plaf::GameObject* instance = holder ? holder->AssetInsGameObject.Get() : nullptr;
            names.push_back(instance ? instance->Name() : "");
        }
        return names;
    }
    // With wait set this gives the path the last pass asked for, which may not be loaded yet;
    // otherwise it gives the path recorded as in place.
    std::string Res(IMP part, bool wait = false) const {
        const auto& info = fashion->mDefaultPartNames[static_cast<size_t>(part)];
        return wait ? info.waitRes : info.res;
    }

    // Created in SetUp and destroyed by hand in TearDown. The component in fashion belongs to it,
    // so that pointer must not be used once this object is gone.
    plaf::GameObject* holder = nullptr;
    FashionComponet* fashion = nullptr;
    int callbacks = 0;
};

// --- choosing the parts ---

TEST_F(FashionComponetTest, TheTransferRowOrTheCreateRowNamesTheDefaultParts) {
    // Transfer 3 looks up row 2 * 1000 + 3 = 2003, which exists and names chest_t. Transfer 0
    // means none, and 5 would need row 2005, which does not exist, so both fall back to chest_c of
    // the create row.
    struct Case {
        uint32_t transfer;
        std::string chest;
    } cases[] = {{3, "Equip/chest_t"}, {0, "Equip/chest_c"}, {5, "Equip/chest_c"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transfer);
        // Nothing is loaded between the cases; each pass overwrites the wanted paths of the one
        // before.
        Pass({}, c.transfer);
        EXPECT_EQ(Res(IMP::Armorclass, true), c.chest);
    }
}

// Without a helmet the default head sits in the Topclass slot and slot 0 is empty. A helmet takes
// the Topclass slot, and the head must still be drawn, so it moves to slot 0.
TEST_F(FashionComponetTest, AHelmetMovesTheDefaultHeadIntoSlotZeroAndWornItemsUseTheirModel) {
    Pass({{IMP::Topclass, kHelmet}, {IMP::Armorclass, kPlainChest}});
    EXPECT_EQ(Res(IMP::None, true), "Equip/head_c");
    EXPECT_EQ(Res(IMP::Topclass, true), "Equip/helmet_01");
    EXPECT_EQ(Res(IMP::Armorclass, true), "Equip/chest_02");
    EXPECT_EQ(Res(IMP::Gloveclass, true), "Equip/hand_c");
    EXPECT_EQ(fashion->mLoadCompletePartNum, 0) << "slot 0 counted, then taken back for the head";
}

// The cases sit on both sides of the limit: the chest with overlay model 303 gets none at 14 and
// one at 15, and the plain chest gets none even at 15.
TEST_F(FashionComponetTest, TheOverlayStartsAtForgeFifteenOfAnItemWithAnOverlayModel) {
    struct Case {
        uint32_t item, forge;
        std::string overlay;
    } cases[] = {{kChest, 14, ""}, {kChest, 15, "Equip/chest_15"}, {kPlainChest, 15, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forge);
        // Emptied before each case, so that the path set by the second case cannot be what the
        // third case reads.
        fashion->mDefaultPartNames[2].waitRes15.clear();
        TestItem item(c.item, c.forge);
        fashion->SetPartForgeLv(IMP::Armorclass, &item, false);
        EXPECT_EQ(fashion->mDefaultPartNames[2].waitRes15, c.overlay);
        // The forge level is recorded whether or not an overlay follows from it, since the
        // lighting uses it too.
        EXPECT_EQ(fashion->mDefaultPartNames[2].strengthenLv, c.forge);
    }
}

// --- the pass and its completions ---

TEST_F(FashionComponetTest, LateLoadsMergeAfterTheLastOneAndAnUnchangedPassFinishesAtOnce) {
    // Storing the flag rather than a count shows at which stage each report came: true while the
    // pass is still marked as loading, false once the attachments phase has ended.
    std::vector<bool> loading;  // doLoadingModlePart at each report
    fashion->m_CallbackAll = [&] { loading.push_back(fashion->doLoadingModlePart); };
    fashion->ConfigureComponent(nullptr);
    ASSERT_NE(holder->FindChild("MeshUI"), nullptr);
    Pass({{IMP::Armorclass, kPlainChest}});
    fashion->LoadModleParts(static_cast<presentation::AnimationComponent*>(nullptr));
    EXPECT_TRUE(fashion->doLoadingModlePart);
    EXPECT_TRUE(loading.empty());
    Frames();
    EXPECT_FALSE(fashion->doLoadingModlePart);
    ASSERT_NE(fashion->Skeleton(), nullptr);
    // Slot 0 is empty because no helmet is worn, so the default head stays in slot 1.
    EXPECT_EQ(Slots(), (std::vector<std::string>{"", "head_c", "chest_02", "hand_c", "leg_c", "foot_c"}));
    EXPECT_NE(fashion->Skeleton()->GetComponent<ModleColorCtr>(), nullptr) << "merged and lit";
    EXPECT_EQ(loading, std::vector<bool>{false}) << "once, when the attachments phase ended";

    loading.clear();
    Pass({{IMP::Armorclass, kPlainChest}});
    // All six slots count: five hold the part that is wanted again, and slot 0 wants nothing.
    EXPECT_EQ(fashion->mLoadCompletePartNum, 6);
    fashion->LoadModleParts(static_cast<presentation::AnimationComponent*>(nullptr));
    // Inside LoadModleParts, then again from the attachments phase, whose first step ends it
    // (nothing to attach).
    EXPECT_EQ(loading, (std::vector<bool>{true, false}));
    // No frame was stepped since LoadModleParts, so a pass with nothing to load starts and ends
    // inside that one call.
    EXPECT_FALSE(fashion->doLoadingModlePart);
}

// Covers the order in which the parts are ready before the skeleton. The body must then stay
// unmerged, without a completion report, until the skeleton arrives.
TEST_F(FashionComponetTest, ALateSkeletonMergesFromItsOwnCompletion) {
    const std::string skeletonFile = ResourcePath::PersistentPath() + "/Role/skeleton.plaf3d";
    std::string bytes;
    {
        // The inner scope closes the stream before the file is removed, since some platforms
        // refuse to delete an open file.
        std::ifstream in(skeletonFile, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Stops the test if nothing was read; otherwise an empty file would be written back later and
    // the second load would fail for the wrong reason.
    ASSERT_FALSE(bytes.empty());
    std::remove(skeletonFile.c_str());
    fashion->ConfigureComponent(nullptr);
    Pass({});
    fashion->LoadModleParts(static_cast<presentation::AnimationComponent*>(nullptr));
    Frames();
    EXPECT_FALSE(fashion->doLoadingModlePart) << "the parts are in";
    // Two separate states: the loading flag covers the parts, while mWaitMerge remembers that a
    // merge is owed once a skeleton exists.
    EXPECT_TRUE(fashion->mWaitMerge) << "the body waits for the skeleton";
    EXPECT_EQ(fashion->Skeleton(), nullptr);
    EXPECT_EQ(callbacks, 0);

    // The temporary stream is flushed and closed at the end of this statement, so the bundle is
    // complete on disk before the next load reads it.
    std::ofstream(skeletonFile, std::ios::binary) << bytes;
    // ConfigureComponent is not called again: a new pass and LoadModleParts are enough to get the
    // skeleton after its first load failed.
    Pass({{IMP::Armorclass, kPlainChest}});
    fashion->LoadModleParts(static_cast<presentation::AnimationComponent*>(nullptr));
    Frames();
    ASSERT_NE(fashion->Skeleton(), nullptr);
    EXPECT_NE(fashion->Skeleton()->GetComponent<ModleColorCtr>(), nullptr) << "merged when it arrived";
    EXPECT_EQ(Slots()[2], "chest_02");
    // One report for both passes together, because the first pass never reached its merge.
    EXPECT_EQ(callbacks, 1);
}

TEST_F(FashionComponetTest, AFailingPartIsLoggedCountsAsInPlaceAndTheNextReloadWorks) {
    fashion->ConfigureComponent(nullptr);
    // A chest whose model has no bundle.
    DBMgr::Instance().tblItemEquipPrototype->GetEntry(kPlainChest);
    Pass({});
    // Has to stand between Pass and LoadModleParts: a pass rewrites waitRes, and the load reads
    // it.
    fashion->mDefaultPartNames[2].waitRes = "Equip/missing_01";
    fashion->LoadModleParts(static_cast<presentation::AnimationComponent*>(nullptr));
    Frames();
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "Load Failed : Equip/missing_01"), 1u);
    // A failed part still counts towards the pass. If it did not, the loading flag would stay set
    // and the completion would never be reported.
    EXPECT_FALSE(fashion->doLoadingModlePart);
    EXPECT_EQ(Slots()[2], "");
    EXPECT_EQ(callbacks, 1);

    Pass({{IMP::Armorclass, kPlainChest}});
    fashion->LoadModleParts(static_cast<presentation::AnimationComponent*>(nullptr));
    Frames();
    EXPECT_EQ(Slots()[2], "chest_02");
    EXPECT_EQ(callbacks, 2);
}

TEST_F(FashionComponetTest, TakingOffTheLastForgedItemRebuildsTheOverlayMesh) {
    fashion->ConfigureComponent(nullptr);
    TestItem forged(kChest, 15);
    Pass({{IMP::Armorclass, kChest}});
    // Called after Pass and before LoadModleParts, so that the overlay path belongs to the same
    // load as the chest. Level 15 is the lowest that gives one.
    fashion->SetPartForgeLv(IMP::Armorclass, &forged, false);
    fashion->LoadModleParts(static_cast<presentation::AnimationComponent*>(nullptr));
    Frames();
    ASSERT_NE(fashion->mSkeleton15.Get(), nullptr);
    EXPECT_EQ(fashion->mSkeleton15->GetGameObject()->Name(), "+15 Skinned");
    EXPECT_TRUE(fashion->mSkeleton15->Enabled()) << "the overlay's quad";
    EXPECT_EQ(fashion->mDefaultPartNames[2].res15, "Equip/chest_15");

    // The pass alone, without a SetPartForgeLv call, drops the overlay path and asks for a new
    // overlay merge; the mesh itself changes only with the load that follows.
    Pass({});
    EXPECT_TRUE(fashion->mAdd15ReMerge);
    EXPECT_EQ(fashion->mDefaultPartNames[2].res15, "");
    fashion->LoadModleParts(static_cast<presentation::AnimationComponent*>(nullptr));
    Frames();
    // The overlay renderer is kept and only switched off when no overlay is left, so check Enabled
    // rather than whether it exists.
    EXPECT_FALSE(fashion->mSkeleton15->Enabled()) << "rebuilt without overlays";
}

// --- lighting ---

TEST_F(FashionComponetTest, TheFlowLightFollowsTheForgeLevelAndTheExcellentMarkComesFirst) {
    fashion->ConfigureComponent(nullptr);
    Pass({});
    fashion->LoadModleParts(static_cast<presentation::AnimationComponent*>(nullptr));
    Frames();
    ASSERT_NE(fashion->mModleColorCtr.Get(), nullptr);
    // Levels 3 to 6 are shown by flags on the part's colour component, and from 7 on by shader
    // values: 7 sets only _LG7, while 13 sets _LG7, _LG9, _LG11 and _LG13. The excellent mark is
    // added to the level flag, as level 4 shows. The cases share one part, so the step from 13 to
    // 4 also proves that old values are reset to 0.
    struct Case {
        uint32_t level;
        bool excellent;
        float lg7, lg9, lg11, lg13;
        uint32_t flags;
    } cases[] = {
        {2, false, 0, 0, 0, 0, 0},
        {3, false, 0, 0, 0, 0, ModleColor::kLevel3To4},
        {6, false, 0, 0, 0, 0, ModleColor::kLevel5To6},
        {7, false, 1, 0, 0, 0, 0},
        {13, false, 1, 1, 1, 1, 0},
        {4, true, 0, 0, 0, 0, ModleColor::kExcellent | ModleColor::kLevel3To4},
    };
    auto& info = fashion->mDefaultPartNames[3];
    // The hand bundle is a bare node without a renderer, so the material is put in by hand, after
    // the load has finished.
    info.material = std::make_shared<plaf::Material>("hand", "Character/Part");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        info.strengthenLv = c.level;
        info.IsExcellent = c.excellent;
        // Only the level 13 case is marked as a suit, which is why _LGTz is expected to be 1 there
        // and 0 elsewhere.
        info.IsSuit = c.level == 13;
        fashion->RefreshFlowLight();
        EXPECT_EQ(info.material->GetFloat("_LG7"), c.lg7);
        EXPECT_EQ(info.material->GetFloat("_LG9"), c.lg9);
        EXPECT_EQ(info.material->GetFloat("_LG11"), c.lg11);
        EXPECT_EQ(info.material->GetFloat("_LG13"), c.lg13);
        EXPECT_EQ(info.material->GetFloat("_LGTz"), c.level == 13 ? 1.0f : 0.0f);
        const auto& dic = fashion->mModleColorCtr->mDic;
        // The dictionary is keyed by body slot, and a part that needs no flags may have no entry,
        // which counts as 0.
        const ModleColor* part = dic.count(3) ? dic.at(3).Get() : nullptr;
        EXPECT_EQ(part ? part->mTypeFlag : 0u, c.flags);
    }
}

TEST_F(FashionComponetTest, ThePoisonedTintTurnsThePartsGreenAndGivesTheirColourBackTheShadowFollows) {
    fashion->ConfigureComponent(nullptr);
    Pass({});
    fashion->LoadModleParts(static_cast<presentation::AnimationComponent*>(nullptr));
    Frames();
    auto& info = fashion->mDefaultPartNames[4];
    ASSERT_NE(info.refHolder.Get(), nullptr);
    info.material = std::make_shared<plaf::Material>("leg", "Character/Part");
    // A colour that is neither white nor the green tint, so the check after the tint is lifted
    // proves that this part's own colour was kept and put back, not a default.
    info.material->SetVector("_MainColor", {0.5f, 0.25f, 1, 1});
    fashion->SetMethysisState(true);
    EXPECT_EQ(info.material->GetFloat("_ColorAdd"), 1.0f);
    EXPECT_EQ(info.material->GetVector("_MainColor"), (plaf::Vector4{0, 1, 0, 1}));
    fashion->SetMethysisState(false);
    EXPECT_EQ(info.material->GetFloat("_ColorAdd"), 0.0f);
    EXPECT_EQ(info.material->GetVector("_MainColor"), (plaf::Vector4{0.5f, 0.25f, 1, 1}));

    auto shadow = std::make_shared<plaf::Material>("shadow", "Character/Shadow");
    fashion->mShadowMaterial = shadow;
    // Away from the origin the two matrices differ, one moving by (1, 2, 3) and the other by (-1,
    // -2, -3), so swapping them would be caught.
    holder->GetTransform().SetPosition({1, 2, 3});
    fashion->SetShadowMatrix(holder->GetTransform());
    EXPECT_EQ(shadow->GetMatrix("_Ground2World"), holder->GetTransform().LocalToWorldMatrix());
    EXPECT_EQ(shadow->GetMatrix("_World2Ground"), holder->GetTransform().WorldToLocalMatrix());
}

// The mode is set before the component is configured and loaded. The body is still merged, but no
// colour controller is made, so code working with this mode must expect mModleColorCtr to be null.
TEST_F(FashionComponetTest, MergeTextureModeSetsNoFlowLightAndNoShadowMatrix) {
    fashion->MergeTexture(true);
    fashion->ConfigureComponent(nullptr);
    Pass({});
    fashion->LoadModleParts(static_cast<presentation::AnimationComponent*>(nullptr));
    Frames();
    ASSERT_NE(fashion->Skeleton(), nullptr);
    EXPECT_EQ(fashion->mModleColorCtr.Get(), nullptr);
    auto shadow = std::make_shared<plaf::Material>("shadow", "Character/Shadow");
    fashion->mShadowMaterial = shadow;
    fashion->SetShadowMatrix(holder->GetTransform());
    // Tests that the property was never written, which a comparison of matrix values could not
    // tell apart from a default.
    EXPECT_FALSE(shadow->HasProperty("_World2Ground"));
}

// --- the attachments phase ---

TEST_F(FashionComponetTest, TheAttachmentsPhaseWaitsHalfASecondOfRealTimeForAMissingWing) {
    fashion->ConfigureComponent(nullptr);
    // The wing item exists and its model row names wing_09, but that has no bundle, so the
    // attachment can never arrive.
    Pass({{IMP::Wing, kBadWing}});
    fashion->LoadModleParts(static_cast<presentation::AnimationComponent*>(nullptr));
    // Steps of 1/8 s; the phase starts in the frame of the merge.
    int frames = 0;
    while (!fashion->mModleColorCtr.Get() && frames++ < 20) driver.Step(0.125);
    // The controller appears in the frame of the merge, which makes it the mark for time zero of
    // the wait. The loop gives up after 20 steps, and this check then ends the test.
    ASSERT_NE(fashion->mModleColorCtr.Get(), nullptr);
    const std::string timeOut = "Load other part timeOut : ";
    // 1/8 is exact in binary, so four steps add up to 0.5 without rounding. The wait ends only
    // beyond the limit, with the fifth step at 0.625 s.
    for (int i = 0; i < 4; ++i) driver.Step(0.125);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, timeOut), 0u) << "0.5 s exactly still waits";
    EXPECT_EQ(callbacks, 0);
    driver.Step(0.125);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, timeOut + "Wing"), 1u);
    // The total is also 1, so the wing is the only attachment reported; slots that want nothing
    // are not waited for.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, timeOut), 1u);
    // The timeout ends the phase like a success does: the model is reported as complete, just
    // without its wing.
    EXPECT_EQ(callbacks, 1);
}

TEST_F(FashionComponetTest, AWingHangsOnItsPointAndTheCloakLoadsOnlyForTheSpellsword) {
    fashion->ConfigureComponent(nullptr);
    Pass({{IMP::Wing, kWing}});
    fashion->LoadModleParts(static_cast<presentation::AnimationComponent*>(nullptr));
    // Ten steps make 0.5 s in all, and the phase starts only after some of them, so the single
    // report comes from the wing being in place and not from the timeout.
    Frames(10);
    plaf::GameObject* wing = fashion->mWingAssetBundleRefHolder.Get()
                                 ? fashion->mWingAssetBundleRefHolder->AssetInsGameObject.Get()
                                 : nullptr;
    ASSERT_NE(wing, nullptr);
    EXPECT_EQ(wing->Parent()->Name(), "Wing");
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(fashion->LoadCloak()) << "career 2";
    // LoadCloak reads the career when it is called, so changing the field is enough and no new
    // pass is needed.
    fashion->m_playerCareer = 6;
    EXPECT_TRUE(fashion->LoadCloak());
}

// Weapon slots keep the item id as decimal text in res, not a bundle path. The mask has one bit
// per third class: 1 << 5 accepts the sword (5) but not the axe (7), so an axe on the right passes
// only with the sword on the left. With both hands empty the class is 0, which only bit 0 accepts.
TEST_F(FashionComponetTest, CheckWeaponFollowsTheRightWeaponThenTheLeft) {
    struct Case {
        std::string right, left;
        uint32_t limits;
        bool ok;
    } cases[] = {
        {std::to_string(kRightSword), "", 1u << 5, true},
        {std::to_string(kLeftAxe), std::to_string(kRightSword), 1u << 5, true},
        {std::to_string(kLeftAxe), "", 1u << 5, false},
        {"", "", 1u << 5, false},
        {"", "", 1u << 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right + "/" + c.left);
        fashion->mDefaultPartNames[static_cast<size_t>(IMP::WeaponR)].res = c.right;
        fashion->mDefaultPartNames[static_cast<size_t>(IMP::WeaponL)].res = c.left;
        EXPECT_EQ(fashion->CheckWeapon(c.limits), c.ok);
    }
    fashion->mDefaultPartNames[static_cast<size_t>(IMP::WeaponR)].res = "";
    EXPECT_EQ(fashion->GetWeaponClass(IMP::WeaponR), 0u);
}

// --- the loading hooks ---

TEST_F(FashionComponetTest, TheLoadingHooksLoadABatchOnceAndTheSameIdsLoadNothing) {
    fashion->ConfigureComponent(nullptr);
    // These hooks take model ids directly, not item ids, and only note what is wanted; loading
    // begins with StartAllLoad, so several parts form one batch.
    fashion->SetWaitLoadPart(FP::E_FP_Body, kHookBody, 0, nullptr);
    fashion->SetWaitLoadPart(FP::E_FP_Weapon, kHookWeapon, 0, nullptr);
    fashion->SetWaitLoadPart(FP::E_FP_BodyColor, 9, 0, nullptr);
    fashion->StartAllLoad();
    EXPECT_TRUE(fashion->IsLoading());
    EXPECT_EQ(fashion->GetLoadId(FP::E_FP_BodyColor), 9u) << "a colour is only recorded";
    Frames();
    EXPECT_FALSE(fashion->IsLoading());
    ASSERT_NE(fashion->GetPartGameObject(FP::E_FP_Body), nullptr);
    EXPECT_EQ(fashion->GetPartGameObject(FP::E_FP_Body)->Name(), "fashion_01");
    EXPECT_EQ(fashion->GetPartGameObject(FP::E_FP_Weapon)->Name(), "sword_01");
    EXPECT_EQ(fashion->GetPartGameObject(FP::E_FP_Weapon)->Parent(), fashion->MeshParent());
    // One report for the whole batch, not one for each part.
    EXPECT_EQ(callbacks, 1);

    fashion->SetWaitLoadPart(FP::E_FP_Body, kHookBody, 0, nullptr);
    fashion->SetWaitLoadPart(FP::E_FP_Weapon, kHookWeapon, 0, nullptr);
    fashion->StartAllLoad();
    // Ids equal to those already loaded start nothing, so the component is idle at once and the
    // completion count below stays at 1.
    EXPECT_FALSE(fashion->IsLoading());
    Frames();
    EXPECT_EQ(callbacks, 1);

    // Id 0 clears a part. The weapon is gone as soon as StartAllLoad returns, without a frame
    // being stepped.
    fashion->SetWaitLoadPart(FP::E_FP_Weapon, 0, 0, nullptr);
    fashion->StartAllLoad();
    EXPECT_EQ(fashion->GetPartGameObject(FP::E_FP_Weapon), nullptr);
    EXPECT_EQ(fashion->GetLoadId(FP::E_FP_Weapon), 0u);
}

// Follows the way world code gets a statue model: it asks the hook and then works only through the
// StatueFashionComponet interface. The fills must be installed before the hook is asked.
TEST_F(FashionComponetTest, AStatueIsAssembledThroughItsFilledSlot) {
    plaf::HookFills fills;
    FashionFills::Install(fills);
    plaf::GameObject* statue = plaf::GameObject::Create("statue");
    StatueFashionComponet* model =
        AskHook<StatueFashionComponet*>(SceneObjectHooks::Get().AddStatueFashionComponet, nullptr, *statue);
    ASSERT_NE(model, nullptr);
    int done = 0;
    model->m_CallbackAll = [&] { ++done; };
    model->SetWaitLoadPart(StatueFashionComponet::E_FP_Body, kHookBody, 0);
    model->SetWaitLoadPart(StatueFashionComponet::E_FP_Weapon, kHookWeapon, 0);
    model->StartAllLoad();
    Frames();
    EXPECT_EQ(done, 1);
    // Shows that a FashionComponet stands behind the interface, and gives access to its loaded
    // parts.
    auto* assembled = dynamic_cast<FashionComponet*>(model);
    ASSERT_NE(assembled, nullptr);
    EXPECT_NE(assembled->GetPartGameObject(FP::E_FP_Body), nullptr);
    // The hooks are reached through a shared accessor, so the fills are taken out again before the
    // test ends and do not carry over into other tests.
    fills.ClearAll();
    plaf::GameObject::DestroyImmediate(statue);
}

} // namespace
} // namespace fashiontest
