// An item's quality over records from the test writer, the star scan of its rich value, its
// colours and coloured names, and the icon effect of equipment.
#include <cmath>
#include <limits>

#include "data/ports/ResourcePort.h"
#include "features/items/ItemTestTables.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "resources/ResourcesModule.h"
#include "resources/SfxUILoader.h"
#include "ui/text/ColorTools.h"

namespace itemtest {
namespace {

using itemwire::Bit;
using itemwire::ItemFields;

// A bare kPlainEquip record made here has quality 0, so in the tests below a higher quality comes
// from the fields a case adds.
ItemFields Equip(uint32_t type) {
    ItemFields r = itemwire::Plain(type, 1);
    r.itemStatus = Bit(3);
    return r;
}

class ItemQuality : public ItemTest {
protected:
    // A fresh item of that type whose record carries the rich value (no form carries it).
    std::shared_ptr<Item> WithRichValue(uint32_t type, float rich) {
        // The rich value has to be in the record before Load, because Load runs the star scan: the
        // tests read the stars straight afterwards without calling ResetItemQualityAndStar.
        std::shared_ptr<inst_item_prop> record = Record(Equip(type));
        record->itemRichValue = rich;
        auto item = std::make_shared<Item>();
        EXPECT_TRUE(item->Load(nullptr, record));
        return item;
    }

    plaf::FrameDriver driver;  // the scene of the widgets
};

// Keeps the calls in their order and never finishes a load by itself, so a test has to run
// _callBack to see what the completion does. Both ways of following set the same target, so the
// tests do not depend on which one is used.
struct FakeLoader : UiSfxLoader {
    std::vector<std::string> calls;
    plaf::Widget* target = nullptr;
    void FollowWidget(const Follow& follow) override { target = follow.target; }
    void FollowTarget(plaf::Widget* widget) override { target = widget; }
    void SetSfxName(const std::string& name) override { calls.push_back("show " + name); }
    void UnloadSFX() override { calls.push_back("unload"); }
};

TEST_F(ItemQuality, TheIconEffectLoadsThroughTheWidgetsUiEffectLoader) {
    // With the module installed the effect goes through the real SfxUILoader component; the last
    // test of the file puts a fake into the port instead. The uninstall at the end belongs to this
    // call.
    ResourcesModule::Install();
    plaf::GameObject* icon = plaf::GameObject::Create("icon");
    auto* widget = icon->AddComponent<plaf::Sprite>();
    widget->width = 100;
    widget->height = 60;
    plaf::GameObject* star = plaf::GameObject::Create("fx/sf_xingxing01_a", plaf::GameObject::Create("fx", icon));
    ItemFields gems = Equip(kPlainEquip);  // quality 2, forge 5
    gems.equipment.itemEquipInlayGems = {kGem};
    gems.equipment.itemEquipForgeLevel = 5;

    Loaded(gems)->LoadItemIconSfx2Widget(*widget);
    auto* loader = icon->GetComponent<SfxUILoader>();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->m_sfx_name, "sfx_q2_5");
    EXPECT_EQ(loader->Target(), widget);
    // The scale is 0.95 of the widget's size: 100 x 0.95 = 95.
    EXPECT_FLOAT_EQ(loader->m_scale.x, 95);
    // No asset loader here: the load ends at once as missing, and the completion still runs.
    EXPECT_FALSE(loader->_callBack);
    EXPECT_EQ(star->GetTransform().LocalScale(), (plaf::Vector3{1, 95, 1}));
    Loaded(gems)->LoadItemIconSfx2Widget(*widget);
    EXPECT_EQ(icon->GetComponents<SfxUILoader>().size(), 1u) << "the widget keeps its loader";
    ResourcesModule::Uninstall();
}

} // namespace

TEST_F(ItemQuality, EquipmentRanksInOrderAboveItsPrototypesQuality) {
    struct Case {
        const char* name;
        ItemFields record;
        uint32_t quality;
    };
    ItemFields excellent = itemwire::Equipment(kPlainEquip, {1});
    ItemFields gemAndForge = Equip(kPlainEquip);
    gemAndForge.equipment.itemEquipInlayGems = {kGem};
    gemAndForge.equipment.itemEquipForgeLevel = 9;
    ItemFields forge7 = Equip(kPlainEquip);
    forge7.equipment.itemEquipForgeLevel = 7;
    ItemFields lucky = Equip(kPlainEquip);
    lucky.equipment.itemEquipLuckyAttrIdxs = {2};
    ItemFields suitForged = Equip(kSuitEquip);
    suitForged.equipment.itemEquipForgeLevel = 7;
    // Just the type differs from the lucky case, so the step from 1 to 3 comes from the
    // prototype's quality, which acts as a lower bound.
    ItemFields luckyQ3 = lucky;
    luckyQ3.itemTypeID = kQ3Equip;
    // The first matching rule wins, not the highest number. A suit piece forged to 7 stays at 6
    // although forge 7 alone gives 7, and a gem at forge 9 gives 2 for the same reason. Reordering
    // the checks would change these results.
    const Case cases[] = {
        {"one excellent index", excellent, 5},
        {"a gem before forge 9", gemAndForge, 2},
        {"forge 7 alone", forge7, 7},
        {"only a lucky index", lucky, 1},
        {"a suit piece", Equip(kSuitEquip), 6},
        {"a suit piece forged to 7", suitForged, 6},
        {"prototype 3 with a lucky index", luckyQ3, 3},
        {"bare", Equip(kPlainEquip), 0},
        {"not equipment: the prototype's", itemwire::Plain(kHerb, 1), 2},
    };
    for (const Case& c : cases) EXPECT_EQ(Loaded(c.record)->GetQuality(), c.quality) << c.name;

    EXPECT_EQ(Item::GetColorTypeByQuality(0), CommonColorType::Quality_White);
    // A quality without a colour of its own falls back to white, the same as 0.
    EXPECT_EQ(Item::GetColorTypeByQuality(9), CommonColorType::Quality_White);
    EXPECT_EQ(Item::GetColorTypeByQuality(5), CommonColorType::Quality_Green);
}

TEST_F(ItemQuality, TheStarScanTakesTheLastThresholdReachedForAttachTypes17To43) {
    struct Case {
        const char* name;
        uint32_t type;
        float rich;
        uint32_t star, quality;
        const char* effect;
    };
    // The two attach types just outside the range carry a rich value of 50, more than any scanned
    // case here, so their 0 comes from the type and not from a missed threshold. For attach 17 the
    // value 30 passes the first threshold too, and the scan goes on to the later one.
    const Case cases[] = {
        {"attach 16 is not scanned", kStar16, 50, 0, 0, ""},
        {"attach 44 is not scanned", kStar44, 50, 0, 0, ""},
        {"attach 17, first threshold", kStar17, 15, 1, 1, "fx_a"},
        {"attach 17, the last reached wins", kStar17, 30, 2, 2, "fx_b"},
        {"attach 43", kStar43, 6, 3, 3, "fx_c"},
        {"rich value 0: no scan", kStar17, 0, 0, 0, ""},
        {"phase 2 skips short rows, below 25", kStar17Phase2, 22, 0, 0, ""},
        {"phase 2 reads the second threshold", kStar17Phase2, 26, 2, 2, "fx_b"},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<Item> item = WithRichValue(c.type, c.rich);
        const auto& stars = item->GetItemProp()->starAndQuality;
        EXPECT_EQ(stars.star, c.star) << c.name;
        EXPECT_EQ(stars.quality, c.quality) << c.name;
        EXPECT_EQ(stars.qualityEffectName, c.effect) << c.name;
    }
}

TEST_F(ItemQuality, TheScanRunsOncePerRichValueAndAFallKeepsTheEffectName) {
    std::shared_ptr<Item> item = WithRichValue(kStar17, 15);
    inst_item_prop& record = *item->GetItemProp();
    EXPECT_EQ(record.starAndQuality.showSatrEffect, 3u);
    // The 99 is a marker written by hand: it survives as long as no scan runs, and a scan would
    // overwrite it.
    record.starAndQuality.star = 99;
    item->ResetItemQualityAndStar();
    EXPECT_EQ(record.starAndQuality.star, 99u) << "the same rich value is not scanned again";
    // A negative value and NaN are skipped too. NaN compares unequal even to itself, so a test for
    // a changed value alone would let it through to the scan.
    for (float skipped : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        record.itemRichValue = skipped;
        item->ResetItemQualityAndStar();
        EXPECT_EQ(record.starAndQuality.star, 99u) << skipped;
    }
    // The value 5 differs from the 15 scanned before, so the scan runs and puts star and quality
    // back to 0. The effect name is not reset with them, and GetEquipEffect goes on returning it.
    record.itemRichValue = 5;  // below every threshold
    item->ResetItemQualityAndStar();
    EXPECT_EQ(record.starAndQuality.star, 0u);
    EXPECT_EQ(record.starAndQuality.quality, 0u);
    EXPECT_EQ(record.starAndQuality.qualityEffectName, "fx_a");
    EXPECT_EQ(item->GetEquipEffect(), "fx_a");
}

TEST_F(ItemQuality, NamesTakeTheirColoursFromTheInstanceOrThePrototype) {
    std::shared_ptr<Item> suit = Loaded(Equip(kSuitEquip));
    EXPECT_EQ(suit->ItemName(), "Suit Helm");
    EXPECT_EQ(suit->GetItemNameWithQualityColor(), "[00c64fff]Suit Helm[-]") << "instance quality 6";
    // The lookup by type id has no record to judge, so the same helm is coloured by its prototype
    // here and by its suit quality above. Both results are right for their callers.
    EXPECT_EQ(Item::GetItemNameByColor(kSuitEquip), "[dfdfdfff]Suit Helm[-]") << "the prototype's quality 0";
    EXPECT_EQ(Item::GetItemNameByColor(kUnknown), "");
    EXPECT_EQ(Item::GetItemQualityColorStr(2), "ad63f7ff");
    plaf::GameObject* holder = plaf::GameObject::Create("frame");
    auto* frame = holder->AddComponent<plaf::Sprite>();
    suit->GetItemQualityIconSprite(*frame);
    EXPECT_EQ(frame->spriteName, "kuang_jin");
}

TEST_F(ItemQuality, TheIconEffectNameIsTheFoundRowOrThePreviousOneOfTheSameBand) {
    struct Case {
        uint32_t quality, forge;
        const char* name;
    };
    // A row serves its own forge level and those above it up to the next row, so 2/5 and 2/7 share
    // one name. Stepping back must stay within the quality, or 3/2 would show an effect meant for
    // quality 2.
    const Case cases[] = {
        {2, 0, ""},           // the key equals the first row's id: never chosen
        {1, 9, ""},           // below the first row
        {2, 5, "sfx_q2_5"},   // the row found
        {2, 7, "sfx_q2_5"},   // below the found row's level: the previous row, same band
        {3, 2, ""},           // the previous row is of another band
        {3, 9, "sfx_q3_7"},   // past the last row: the last one
    };
    for (const Case& c : cases)
        EXPECT_EQ(Item::GetItemIconSfxName(c.quality, c.forge), c.name) << c.quality << "/" << c.forge;
}

TEST_F(ItemQuality, TheIconEffectIsClearedForEveryItemAndLoadedScaledForEquipment) {
    FakeLoader loader;
    // The function refers to the local loader, so the port is emptied at the end of the test,
    // before the loader goes out of scope.
    ResourcePort::Get().GetOrAddSfxLoader = [&loader](plaf::GameObject&) -> UiSfxLoader* { return &loader; };
    plaf::GameObject* icon = plaf::GameObject::Create("icon");
    auto* widget = icon->AddComponent<plaf::Sprite>();
    widget->width = 100;
    widget->height = 60;
    plaf::GameObject* star = plaf::GameObject::Create("fx/sf_xingxing01_a", plaf::GameObject::Create("fx", icon));

    // A herb has no effect to show, yet the loader is still told to unload: a widget that showed
    // equipment before must not keep its effect.
    Loaded(itemwire::Plain(kHerb, 1))->LoadItemIconSfx2Widget(*widget);
    EXPECT_EQ(loader.calls, (std::vector<std::string>{"unload"}));

    ItemFields gems = Equip(kPlainEquip);  // quality 2, forge 5
    gems.equipment.itemEquipInlayGems = {kGem};
    gems.equipment.itemEquipForgeLevel = 5;
    Loaded(gems)->LoadItemIconSfx2Widget(*widget);
    // The first unload is the herb's. The equipment then unloads before it shows, so an old effect
    // is gone before the new name is set.
    EXPECT_EQ(loader.calls, (std::vector<std::string>{"unload", "unload", "show sfx_q2_5"}));
    EXPECT_EQ(loader.target, widget);
    // Width and height scale separately, 100 x 0.95 = 95 and 60 x 0.95 = 57, and the depth takes
    // the bare 0.95.
    EXPECT_FLOAT_EQ(loader.m_scale.x, 95);
    EXPECT_FLOAT_EQ(loader.m_scale.y, 57);
    EXPECT_FLOAT_EQ(loader.m_scale.z, 0.95f);
    ASSERT_TRUE(loader._callBack);
    // The star node changes when the load completes, and just in y, which takes the 95 from the
    // width and not the 57 from the height.
    loader._callBack();
    EXPECT_EQ(star->GetTransform().LocalScale(), (plaf::Vector3{1, 95, 1}));

    Loaded(Equip(kPlainEquip))->LoadItemIconSfx2Widget(*widget);  // quality 0, forge 0: no effect row
    EXPECT_EQ(loader.calls.back(), "unload");
    ResourcePort::Get().GetOrAddSfxLoader = nullptr;
}

} // namespace itemtest
