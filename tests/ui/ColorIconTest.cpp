// Colour kinds and their mark-up; the icon set over atlases written by the bundle
// generator, and icons found by sprite name through it.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/ports/IconSetPort.h"
#include "platform/ui/Widget.h"
#include "resources/ResourceTestSupport.h"
#include "ui/UiModule.h"
#include "ui/text/ColorTools.h"
#include "ui/text/IconSet.h"

namespace {

using restest::Asset;
using restest::BundleSpec;
using restest::json;

// The table is indexed by the numeric value of CommonColorType, and the digits are compared
// exactly, upper and lower case included. Entry 18 has only six digits, yet its colour must still
// have alpha 1. Values outside the enum, 19 above and -1 below, fall back to dfdfdfff.
TEST(ColorTools, EveryKindGivesItsColourTextAndMarkup) {
    const char* texts[] = {"dfdfdfff", "4ba2fbff", "ad63f7ff", "d06d03ff", "ed1616ff", "40c475ff", "00c64fff",
                           "ffd700ff", "e22fe2ff", "a9a9a9ff", "0194c9ff", "dfdfdfff", "5B5A59FF", "00C64FFF",
                           "78A9F1FF", "ffba00ff", "C61E00FF", "e22fe2ff", "C91610",   "dfdfdfff"};
    for (int kind = 0; kind <= 19; ++kind) {  // 19: no such kind
        auto type = static_cast<CommonColorType>(kind);
        EXPECT_EQ(ColorTools::GetColorStrByColorType(type), texts[kind]) << kind;
        EXPECT_EQ(ColorTools::GetStringWithColorByColorType("x", type), std::string("[") + texts[kind] + "]x[-]") << kind;
        plaf::UiColor c = ColorTools::GetColorByColorType(type);
        EXPECT_EQ(c.a, 1.0f) << kind;
        // Reads the first two hex digits as the red byte and compares them with the parsed colour:
        // "4ba2fbff" starts with 4b, so red is 75.
        EXPECT_EQ(plaf::UiColor32::From(c).r, std::stoi(std::string(texts[kind]).substr(0, 2), nullptr, 16)) << kind;
    }
    EXPECT_EQ(ColorTools::GetColorStrByColorType(static_cast<CommonColorType>(-1)), "dfdfdfff");

    plaf::UiColor red = ColorTools::GetColorByColorType(CommonColorType::Text_Red);
    // C61E00FF split into bytes is 198, 30, 0 and 255, and each is divided by 255 for the float
    // colour.
    EXPECT_EQ(red, (plaf::UiColor{198 / 255.0f, 30 / 255.0f, 0, 1}));
    EXPECT_EQ(ColorTools::GetMonsterColor(), (plaf::UiColor32{198, 30, 0, 255}));
    EXPECT_EQ(ColorTools::GetStringColorGreenOrRed("low", false), "[C61E00FF]low[-]");
    EXPECT_EQ(ColorTools::GetStringColorWhiteOrRed("ok", true), "[dfdfdfff]ok[-]");
    std::string s = "n";
    ColorTools::SetStringGreenOrRedColor(s, true);
    ColorTools::SetStringColorByColorType(s, CommonColorType::Quality_Blue);
    // Each call wraps the string as it stands, so the colour set last is the outermost pair and
    // the earlier mark-up stays inside it.
    EXPECT_EQ(s, "[4ba2fbff][00C64FFF]n[-][-]");
    EXPECT_EQ(ColorTools::GetButonColor(true), ColorTools::GetColorByColorType(CommonColorType::Text_Orange));

    plaf::FrameDriver driver;
    plaf::GameObject* o = plaf::GameObject::Create("label");
    auto* label = o->AddComponent<plaf::Label>();
    // A starting alpha other than 1 shows that setting a colour replaces the label's alpha too and
    // does not keep the old one.
    label->color.a = 0.25f;
    ColorTools::SetLabelColorByColorType(label, CommonColorType::Text_Grey);
    EXPECT_EQ(label->color, ColorTools::GetColorByColorType(CommonColorType::Text_Grey)) << "alpha 1 whatever the digits";
    ColorTools::SetLabelColorGreenOrRed(label, true);
    EXPECT_EQ(label->color, ColorTools::GetColorByColorType(CommonColorType::Text_Green));
    ColorTools::SetLabelColorWhiteOrRed(label, false);
    EXPECT_EQ(label->color, red);
    ColorTools::SetLabelColorGreenOrRed(nullptr, true);  // nothing to colour
}

// Most of these names do not depend on the career given. The gender overload tells Female (04) and
// Male (02) apart and uses 01 for None and Max, while the check names end in the number passed in.
TEST(IconSetNames, FixedHeadAndCareerSprites) {
    plaf::LogCapture log;
    EXPECT_EQ(IconSet::GetPlayerHeadIconByCareer(PlayerCareer::Archer), "head_b_01");
    EXPECT_EQ(IconSet::GetPlayerSmallHeadIconByCareer(PlayerCareer::None), "head_b_01");
    EXPECT_EQ(IconSet::GetPlayerNormalHeadIconByCareer(PlayerCareer::Gunner), "head_normal_01");
    EXPECT_EQ(IconSet::GetPlayerNewHeadIconByCareer(PlayerCareer::Gunner), "head_normal_01");
    EXPECT_EQ(IconSet::GetPlayerNewHeadIconByCareer2(PlayerCareer::Gunner), "head_01");
    EXPECT_EQ(IconSet::GetLoginMenPaiIconStr(3u), "head_normal_01");
    EXPECT_EQ(IconSet::GetLoginMenPaiIconStr(PlayerGender::Female), "head_normal_04");
    EXPECT_EQ(IconSet::GetLoginMenPaiIconStr(PlayerGender::Male), "head_normal_02");
    EXPECT_EQ(IconSet::GetLoginMenPaiIconStr(PlayerGender::None), "head_normal_01");
    EXPECT_EQ(IconSet::GetLoginMenPaiIconStr(PlayerGender::Max), "head_normal_01");
    EXPECT_EQ(IconSet::GetLoginMenPaiIconCheckStr(1), "menpai_check1");
    EXPECT_EQ(IconSet::GetNewMenPaiIconCheckStr(1), "nv1");
    // The obsolete function still answers, with an empty name, and leaves one warning in the log.
    EXPECT_EQ(IconSet::GetPlayerRealHeadIconByGender(PlayerGender::Male), "");
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "ThisFunctionIsObsolete:GetPlayerRealHeadIconByGender"), 1u);
}

// Gives each test a fresh icon set on top of the resource fixture. IconSet is a singleton, so it
// is reset before and after a test; otherwise atlas indices and sprite entries would carry over
// and the expected numbers would not hold. TearDown undoes the steps of SetUp in reverse order.
class IconSetTest : public restest::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        IconSet::ResetInstance();
        UiModule::Install();
    }
    void TearDown() override {
        UiModule::Uninstall();
        IconSet::ResetInstance();
        ResourceTest::TearDown();
    }
    static json AtlasAsset(const std::string& name, std::vector<std::string> sprites) {
        // The asset path is "UIAtlas/" plus the name the icon set uses: "UI_Map/UI_Map" is found
        // at UIAtlas/UI_Map/UI_Map.
        return Asset("UIAtlas/" + name + "/" + name, "atlas", json{{"sprites", sprites}, {"material", name + "_mat"}});
    }
    // Built-in atlases: "shared" is in the first and the sixth; UI_Skill is missing.
    void WriteCommonAtlases(bool withSkill) {
        json assets = json::array({AtlasAsset("UI_Common", {"item_1", "shared"}), AtlasAsset("UI_BackGround", {"bg"}),
                                   AtlasAsset("UI_Map", {"map_a", "map_b"}), AtlasAsset("UI_Money", {"gold"}),
                                   AtlasAsset("UI_Family", {"shared", "fam"})});
        // UI_Skill comes last in the bundle, but its index is 4: indices follow the order in which
        // the icon set registers its names, not the order of the assets.
        if (withSkill) assets.push_back(AtlasAsset("UI_Skill", {"skill_1"}));
        WriteBuiltIns(BundleSpec(assets));
    }
    // Counts the messages for duplicate sprite names, one for each sprite that is indexed while
    // its name is already taken.
    size_t DuplicateLogs() const { return log.CountContaining(plaf::LogLevel::Info, "重复的精灵名称:"); }
    IconSet& Icons() { return IconSet::Instance(); }
};

TEST_F(IconSetTest, TheCommonAtlasesAreIndexedInOrderAndTheLastOneWinsASharedName) {
    WriteCommonAtlases(false);
    Icons().LoadIconSet();
    EXPECT_EQ(Icons().GetAtlasIndex("UI_Common/UI_Common"), 1);
    EXPECT_EQ(Icons().GetAtlasIndex("UI_Map/UI_Map"), 3);
    EXPECT_EQ(Icons().GetAtlasIndex("UI_Family/UI_Family"), 6);
    // 0 means not registered, which is why the indices begin at 1.
    EXPECT_EQ(Icons().GetAtlasIndex("UI_tazo_Main"), 0);
    EXPECT_EQ(DuplicateLogs(), 1u);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, "重复的精灵名称:shared"), 1u);
    ASSERT_NE(Icons().FindAtlasBySpriteName("shared"), nullptr);
    // "shared" was first entered for UI_Common with index 1 and then overwritten by UI_Family with
    // index 6, which also caused the one duplicate message.
    EXPECT_EQ(Icons().FindAtlasBySpriteName("shared")->name, "UI_Family");
    EXPECT_EQ(Icons().FindAtlasBySpriteName("map_b")->name, "UI_Map");
    EXPECT_EQ(Icons().FindAtlasBySpriteName("nothing"), nullptr);
    EXPECT_EQ(Icons().FindAtlasBySpriteName("skill_1"), nullptr);
    EXPECT_EQ(Icons().GetUIAtlas(4), nullptr) << "UI_Skill failed to load: registered without an atlas";
    // The common set does not include the main and icon atlases; they stay null until they are
    // registered by name.
    EXPECT_EQ(Icons().GetMainAtlas(), nullptr);
    EXPECT_EQ(Icons().GetUIIconAtlas(), nullptr);
    EXPECT_EQ(Icons().GetActivityAtlas(3), nullptr);

    // Registering again loads nothing twice; the missing atlas is tried again.
    const UIAtlasRef* map = Icons().GetUIAtlas(3);
    // Replaces the built-in bundle with one that holds UI_Skill, so that the next LoadIconSet can
    // find it.
    WriteCommonAtlases(true);
    Icons().AddUIAtlasToIconSet("UI_Map/UI_Map");
    Icons().AddUIAtlasToIconSet("UI_Map/UI_Map");
    EXPECT_EQ(Icons().GetAtlasIndex("UI_Map/UI_Map"), 3);
    // The same pointer as before shows that the atlas already loaded was kept and not loaded anew.
    EXPECT_EQ(Icons().GetUIAtlas(3), map);
    EXPECT_EQ(DuplicateLogs(), 1u) << "no sprite was indexed again";
    Icons().LoadIconSet();
    EXPECT_EQ(Icons().FindAtlasBySpriteName("skill_1")->name, "UI_Skill");
    // The late atlas takes the index that was reserved for it when its first load failed, so the
    // indices after it do not move.
    EXPECT_EQ(Icons().GetAtlasIndex("UI_Skill/UI_Skill"), 4);

    // A dropped atlas keeps its index and sprite entries, and answers none.
    Icons().RemoveAtlasFromIconSet("UI_Map/UI_Map");
    // The look-up has two steps, from sprite name to index and from index to atlas. Removal
    // empties only the second, so the name still leads to 3 but no atlas is there.
    EXPECT_EQ(Icons().FindAtlasBySpriteName("map_a"), nullptr);
    EXPECT_EQ(Icons().m_dicIcon.at("map_a"), 3);
    Icons().AddUIAtlasToIconSet("UI_tazo_Main");
    // New atlases go on after the highest index; the 3 left by the dropped atlas is not used
    // again.
    EXPECT_EQ(Icons().GetAtlasIndex("UI_tazo_Main"), 7);
}

TEST_F(IconSetTest, AtlasTemplatesGiveTheirAtlasComponent) {
    // Three kinds of asset: a template with an atlas component, a template without one, and a bare
    // atlas that is no template. Only the first can give an atlas here.
    WritePersistentBundle("Gui/uiatlas",
                          BundleSpec(json::array({restest::TemplateAsset("UI_tazo_Main", restest::Node("UI_tazo_Main",
                                                      json::array({restest::Comp("UIAtlas", {{"sprites", {"head_b_01"}}})}))),
                                                  restest::TemplateAsset("UI_tazo_Icon", restest::Node("UI_tazo_Icon")),
                                                  Asset("Plain", "atlas", json{{"sprites", {"p"}}})})));
    rm->LoadObjectBundle("Gui/uiatlas", "", nullptr);
    // The bundle is not ready when the call returns, so some frames are run, and the ASSERT makes
    // sure it has arrived before names are registered from it.
    Steps(5);
    ASSERT_TRUE(rm->IsHasAssetbundle("Gui/uiatlas"));
    // The names get the indices 1, 2 and 3 in this order, which is why GetUIAtlas(3) below means
    // Plain.
    for (const char* name : {"UI_tazo_Main", "UI_tazo_Icon", "Plain"}) Icons().AddUIAtlasToIconSet(name);
    ASSERT_NE(Icons().GetMainAtlas(), nullptr);
    EXPECT_EQ(Icons().GetMainAtlas()->spriteNames, std::vector<std::string>{"head_b_01"});
    EXPECT_EQ(Icons().GetPlayerHeadIconAtlas(), Icons().GetMainAtlas());
    EXPECT_EQ(Icons().GetUIIconAtlas(), nullptr) << "a template without an atlas component";
    EXPECT_EQ(Icons().GetUIAtlas(3), nullptr) << "not a template";
}

TEST_F(IconSetTest, IconsByNameFindTheAtlasThatHoldsThem) {
    WriteCommonAtlases(true);
    plaf::GameObject* o = plaf::GameObject::Create("icon");
    auto* sprite = o->AddComponent<plaf::Sprite>();
    // The first look-up fails and loads the icon set.
    DataManager::GetIconPath("Icon/Map/map_b.png", sprite, false);
    EXPECT_EQ(sprite->spriteName, "map_b");
    EXPECT_EQ(sprite->atlasName, "UI_Map");
    // Shows that the failed look-up loaded the whole common set, as this test does not call
    // LoadIconSet itself.
    EXPECT_EQ(Icons().GetAtlasIndex("UI_Family/UI_Family"), 6);
    DataManager::GetIconPath("fam", sprite, false);
    EXPECT_EQ(sprite->atlasName, "UI_Family");
    // The index alone would give UI_Family for "shared". Setting UI_Common first shows that the
    // sprite's current atlas is tried before the index.
    sprite->atlasName = "UI_Common";
    DataManager::GetIconPath("shared", sprite, false);
    EXPECT_EQ(sprite->atlasName, "UI_Common") << "the current atlas holds it";
    DataManager::GetIconPath("unknown", sprite, false);
    // A name that is not found clears the atlas, so the sprite does not go on using the earlier
    // one.
    EXPECT_EQ(sprite->atlasName, "");
}

} // namespace
