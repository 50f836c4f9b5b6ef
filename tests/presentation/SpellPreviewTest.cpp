// The spell previews in windows on a stepped clock, with generated tables and "SFX/", model
// and texture bundles: the cast row texts read field by field (bad entries skipped); the
// private scene and its render texture; the hero's parts; one preview's clip, effects,
// missiles and placed effects; a later spell dropping the earlier one's late effects; the
// texture released on close; the creature view framed by its "Top" node, reusing its model,
// logging a model without a bundle, and hiding on close; the simpler window's cast.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppGame.h"
#include "combat/CombatModule.h"
#include "combat/model/SpellMgr.h"
#include "data/MoreRowChecks.h"
#include "data/ObjectProperties.h"
#include "data/rows/CreatureRows.h"
#include "fixtures/BundleTrees.h"
#include "platform/Camera.h"
#include "platform/DeviceInfo.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/LegacyAnimation.h"
#include "platform/Light.h"
#include "platform/RenderRecorder.h"
#include "platform/RenderTexture.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextureData.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "presentation/LoaderTest.h"
#include "presentation/appearance/FashionComponet.h"
#include "presentation/effects/EffectProxy.h"
#include "presentation/window_models/SpellPreviewText.h"
#include "presentation/window_models/WindowModels.h"
#include "presentation/window_models/yurk_DrawCreatureRT.h"
#include "presentation/window_models/yurk_DrawPlayer.h"
#include "presentation/window_models/yurk_DrawPlayerRT.h"
#include "world/Hero.h"
#include "world/LocatableController.h"

namespace spellpreviewtest {
namespace {

using nlohmann::json;
using fixturegen::Node;
using CodeShare::yurk_DrawPlayerRT;
using Bullet = yurk_DrawPlayerRT::ShowBulletEffectType;
using PP = ObjectDef::PLAYER_PROPERTIES;

// Feeds generated spell, cast, missile and model rows, with bundles to match, to the preview
// windows, then steps a frame clock and inspects the scenes, clips and effects that result. The
// fixture's constructor lays this out in order: modules, tables, app, bundles, first step. Helpers
// then create a view and step until its model or effect is loaded, because loading takes frames.
// The row texts are also read directly, without a window. The creature view keeps its scene,
// camera, model and texture in static members, so what one view does shows in another.
constexpr uint32_t kWhirl = 5001, kSlam = 5002, kBall = 5003, kRoar = 5004, kHowl = 5005, kNoCast = 5006;
// These three differ in their models: 2000 has a bundle with a "Top" node, 2001 has neither a
// resource row nor a bundle, and 2002 has a bundle without "Top".
constexpr uint32_t kBoss = 800, kLostBoss = 801, kOtherBoss = 802;

bool Near(const plaf::Vector3& a, const plaf::Vector3& b, float eps = 1e-4f) { return (a - b).Magnitude() <= eps; }
// A quaternion and its negation are the same turn, so the dot product counts as equal at 1 and at
// -1. This holds for unit quaternions; other lengths would shift the result.
bool SameTurn(const plaf::Quaternion& a, const plaf::Quaternion& b) {
    return std::fabs(std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) - 1) < 1e-4f;
}

json Comp(const std::string& cls, json fields = json::object()) { return json{{"class", cls}, {"fields", fields}}; }
// The clips do not start by themselves, so a clip found playing was started by the view under
// test.
json ClipPlayer(const std::vector<std::string>& clips) {
    json list = json::array();
    for (const std::string& clip : clips) list.push_back({{"name", clip}, {"length", 0.5}});
    return Comp("Animation", {{"playAutomatically", false}, {"clips", list}});
}
json Spell(uint32_t id) { return {{"spellID", id}}; }

// The placed effects' argument texts by missile key: 900 has two groups up to ";;" (the group
// after it is not read); 910 to 914 end early.
const std::vector<std::pair<uint32_t, const char*>> kMissileArgs = {
    {900, "100,0,1,2;300,0,0,1;;500,0,9,9"}, {910, "100,0,1,2"}, {911, "100,0,1,2;300,0,0,1"},
    {912, "100,0,1,2;300,0"},                {913, ""},          {914, "100,0,1,2;"}};
// Puts each argument text into one missile of its own, with "ring|3" as its effect: that is where
// the name "ring" and the duration 3 in the tests come from. The row ids are the keys named in
// UiXianJin, not the ids of cast rows.
json MissileRows() {
    json rows = json::array();
    for (const auto& [key, args] : kMissileArgs) {
        json missile = {{"instType", 0},   {"instArgs", args},   {"instSfx", "ring|3"},  {"attachName", ""},  {"deferTime", 0},
                        {"delayTime", 0}, {"effectIndex", 0}, {"geometryType", 0}, {"isSync", false}};
        rows.push_back({{"spellCastID", key}, {"spellMissiles", json::array({{{"instMissiles", json::array({missile})}}})}});
    }
    return rows;
}
// Links a spell to its cast row through the level row. kNoCast gets cast id 0, for which no cast
// row exists.
json Level(uint32_t id, uint32_t spell, uint32_t cast) { return {{"spellLevelID", id}, {"spellID", spell}, {"spellCastID", cast}}; }

// The hero's controller in the world.
class HeroWorldController : public LocatableController {};

// The members app, db, driver and log come from the base fixture. Setup sits in the constructor
// and teardown in the destructor, so a derived step runs after the base is built and before it is
// taken down.
class SpellPreviewTest : public effecttest::AppLoaderTest {
protected:
    SpellPreviewTest() {
        CombatModule::Install();
        WindowModels::Register();
        // The load task goes on db before the rows below are loaded into it; keep this order.
        SpellMgr::RegisterLoadTask(db);
        // The cast rows share out the cases. 77 has effects at once, at 0.1, 0.2 and 0.3 s; 78 has
        // a single one after 0.5 s; 79 is a missile. 80 and 81 serve the creature and window casts
        // and differ in the length of sfxGo: three fields against two.
        json casts = json::array({
            {{"id", 77},
             {"animIdGo", "whirl-2|other"},
             {"sfxGo", "aura|true|self:mark|false|tgt|a|b|NoRotation|c:flat|false|tgt|a|b|NoRotation"},
             {"UiSfxAction", "act|200|self|500|10|20"},
             {"UiXianJin", "180,1,0,900"}},
            {{"id", 78}, {"animIdGo", "slam"}, {"UiSfxAction", "late|500|self|0"}},
            {{"id", 79}, {"animIdGo", "ball"}, {"UiSfxMisse", "2,ball,1000,4,0,0,0,200,500,0,0,0,0,1"}},
            {{"id", 80}, {"animIdGo", "roar&x-1|y"}, {"sfxGo", "roarfx|true|hand"}, {"sfxMissile", "roarmiss"},
             {"spellHintType", 2}},
            {{"id", 81}, {"animIdGo", "howl"}, {"sfxGo", "howlfx|true"}},
        });
        // The text row's id packs 1 above the low 32 bits and 6275 into them; the 64-bit literal
        // is needed because shifting a 32-bit int by 32 is undefined. Model ids find their bundle
        // in two steps: BundleDir gives the folder by id range and ResourceModel the file name, so
        // 2000 leads to "Creature/boss_01". The bundles written below must keep to these names.
        morerows::LoadGenerated(
            db, {"system_tables.layout", "spells.layout", "resources.layout", "creatures.layout"},
            {{"string_text_list", json::array({{{"stringID", (uint64_t{1} << 32) | 6275}, {"stringEN", "No model: "},
                                                {"stringCN", "No model: "}, {"stringVN", "No model: "}}})},
             {"SpellInfo", json::array({Spell(kWhirl), Spell(kSlam), Spell(kBall), Spell(kRoar), Spell(kHowl), Spell(kNoCast)})},
             {"SpellLevelInfo", json::array({Level(1, kWhirl, 77), Level(2, kSlam, 78), Level(3, kBall, 79),
                                             Level(4, kRoar, 80), Level(5, kHowl, 81), Level(6, kNoCast, 0)})},
             {"Spell_Cast", casts},
             {"SpellMissileInfo", MissileRows()},
             {"BundleDir", json::array({{{"minid", 1000}, {"maxid", 1999}, {"dir", "Role/"}},
                                        {{"minid", 2000}, {"maxid", 2999}, {"dir", "Creature/"}}})},
             {"ResourceModel", json::array({{{"Id", 1000}, {"strFile", "Models/body_1000.prefab"}},
                                            {{"Id", 2000}, {"strFile", "Models/boss_01.prefab"}},
                                            {{"Id", 2002}, {"strFile", "Models/boss_02.prefab"}}})},
             {"CharPrototype", json::array({{{"charTypeId", kBoss}, {"modelId", 2000}},
                                            {{"charTypeId", kLostBoss}, {"modelId", 2001}},
                                            {{"charTypeId", kOtherBoss}, {"modelId", 2002}}})}});
        MakeApp();
        effecttest::WriteEffects({"aura", "mark", "flat", "act", "ring", "late", "ball", "roarfx", "roarmiss", "howlfx"});
        // "Top" at height 2 is what the camera framing is measured by, and "hand" is the node the
        // roar effect hangs on.
        json boss = Node("Boss", json::array({ClipPlayer({"idle", "spell_roar_go", "spell_howl_go"})}),
                         json::array({json{{"name", "Top"}, {"position", {0, 2, 0}}}, Node("hand")}));
        // This body has no "combatidle" clip, which the last test relies on.
        json body = Node("Body", json::array({ClipPlayer({"idle_1000", "spell_whirl_go", "spell_slam_go", "spell_ball_go"})}));
        effecttest::WriteBundles(
            {{"Role/body_1000", fixturegen::SingleAssetBundle("body_1000", body)},
             {"Creature/boss_01", fixturegen::SingleAssetBundle("boss_01", boss)},
             {"Creature/boss_02", fixturegen::SingleAssetBundle("boss_02", Node("Other"))},
             {"Texture/menpaibeijing", fixturegen::SingleAssetBundle("menpaibeijing", {{"width", 8}, {"height", 4}}, "texture")}});
        driver.Step(0.1);
    }
    // The app goes first, while the hero and the combat module its objects may use are still in
    // place. The screen size is put back because one test changes it for the whole process.
    ~SpellPreviewTest() override {
        DropApp();
        plaf::DeviceInfo::ResetToDefaults();
        Hero::ResetInstanceForTests();
        CombatModule::Uninstall();
    }
    // At the default step, ten frames are 0.5 s; the waits in the cast rows are checked against
    // this.
    void Frames(int count, double dt = 0.05) {
        for (int i = 0; i < count; ++i) driver.Step(dt);
    }
    // A preview on a texture widget, showing body 1000 (not the hero), loaded.
    yurk_DrawPlayerRT* Preview() {
        plaf::GameObject* object = plaf::GameObject::Create("model", app->GetGameObject());
        auto* view = object->AddComponent<yurk_DrawPlayerRT>();
        object->AddComponent<plaf::UITextureData>();
        // Set before any frame is stepped: a view left as it is takes its parts from the hero on
        // its first step, as the gender test shows.
        view->m_isHero = false;
        view->SetModelData(1000, 0);
        // The limit of ten frames turns a load that never ends into a failed check instead of an
        // endless loop.
        for (int i = 0; i < 10 && !view->IsLoadComplete(); ++i) Frames(1);
        // EXPECT rather than ASSERT, because gtest's fatal checks need a function that returns
        // void.
        EXPECT_TRUE(view->IsLoadComplete());
        EXPECT_TRUE(view->m_animation) << "the body's clip player";
        return view;
    }
    yurk_DrawCreatureRT* CreatureView(const std::string& name = "boss view") {
        plaf::GameObject* object = plaf::GameObject::Create(name, app->GetGameObject());
        // The widget goes on before the view, which hands it the shared render texture on
        // creation: the framing test finds it there without stepping a frame.
        object->AddComponent<plaf::UITextureData>();
        return object->AddComponent<yurk_DrawCreatureRT>();
    }
    const CharPrototype* Proto(uint32_t id) const { return db.tblCharPrototype->GetEntry(id); }
    // The newest effect of that name once its template is in, stepping a few frames for it.
    EffectProxy* Loaded(const std::string& name) {
        // The newest effect is looked up again on every pass, as it may appear only after some
        // frames. The steps move the clock, up to 0.3 s in all, so a test that measures an
        // effect's life must take its start time after this returns.
        for (int i = 0; i < 6; ++i) {
            EffectProxy* effect = effecttest::LastLive(name);
            if (effect && effect->m_bLoadFinish) return effect;
            Frames(1);
        }
        return nullptr;
    }
    // Steps until `seconds` have passed since `from` (scaled time).
    void Until(double from, double seconds) {
        while (plaf::Time::Now() - from < seconds - 1e-6) Frames(1);
    }

};

TEST_F(SpellPreviewTest, TheCastRowTextsReadAsTheirFieldsSay) {
    using namespace SpellPreviewText;
    // The name is the text before "|" with the "-" part cut off: "whirl-2|other" gives "whirl",
    // set between "spell_" and "_go". With the flag true it is cut at "&" as well, so "roar&x"
    // becomes "roar".
    EXPECT_EQ(CastClipName("whirl-2|other", false), "spell_whirl_go");
    EXPECT_EQ(CastClipName("roar&x-1|y", false), "spell_roar&x_go");
    EXPECT_EQ(CastClipName("roar&x-1|y", true), "spell_roar_go");

    // "NoRotation" counts only at [5] of an entry with 7 or more fields; short entries go.
    const auto go = ReadSfxGo("a|true|self:b|false|t|x|y|NoRotation:c|TRUE|t|x|y|NoRotation|z:d|true");
    ASSERT_EQ(go.size(), 3u);
    EXPECT_TRUE(go[0].onPlayer && go[0].follow);
    EXPECT_EQ(go[1].yRotation, 0);
    EXPECT_FALSE(go[1].onPlayer || go[1].follow);
    EXPECT_EQ(go[2].yRotation, -134);
    EXPECT_TRUE(go[2].follow);
    // These entries hold no duration, and -1 stands for that.
    EXPECT_EQ(go[2].duration, -1);

    // Times are in milliseconds in the text and in seconds once read: 200 becomes 0.2. Entry b
    // adds the two optional turns, 15 about x and 25 about y. Entry c has "x" for its delay and d
    // has only three fields, so each is skipped with a warning, two in all.
    const auto action = ReadUiSfxAction("a|200|self|500:b|0|t|0|15|25:c|x|self|5:d|1|self");
    ASSERT_EQ(action.size(), 2u) << "a delay that is no number and a short entry are skipped";
    EXPECT_FLOAT_EQ(action[0].delay, 0.2f);
    EXPECT_FLOAT_EQ(action[0].duration, 0.5f);
    EXPECT_TRUE(action[0].onPlayer && action[0].follow);
    EXPECT_EQ(action[1].xRotation, 15);
    EXPECT_EQ(action[1].yRotation, 25);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "Spell preview: skipped the UiSfxAction entry"), 2u);

    // Field i holds 100 + i; the type picks the positions.
    auto missile = [](int type, const char* flag) {
        // Builds fourteen fields: the type, the name "m", then 102 to 112 for fields 2 to 12, and
        // the flag as field 13. A value read back thus names the field it came from.
        std::string text = std::to_string(type) + ",m";
        for (int i = 2; i < 13; ++i) text += "," + std::to_string(100 + i);
        return text + "," + flag;
    };
    // The offset's parts are not in x, y, z order: type 0 takes x from field 10, y from field 12
    // and z from field 11. Type 1 starts one field earlier and has no rotation; type 2 starts two
    // earlier, and its field 9 serves as both z and rotation.
    struct Case {
        int type;
        plaf::Vector3 offset;
        float rotation;
        bool fromPlayer;
    } cases[] = {{0, {110, 112, 111}, 109, true}, {1, {109, 111, 110}, 0, true}, {2, {108, 110, 109}, 109, true}};
    for (const Case& c : cases) {
        const auto read = ReadUiSfxMisse(missile(c.type, "113"));
        ASSERT_EQ(read.size(), 1u) << c.type;
        const BulletEntry& b = read[0];
        EXPECT_EQ(b.type, c.type);
        EXPECT_EQ(b.name, "m");
        EXPECT_TRUE(Near(b.offset, c.offset)) << c.type;
        EXPECT_EQ(b.rotation, c.rotation) << c.type;
        EXPECT_EQ(b.fromPlayer, c.fromPlayer) << c.type;
        // Duration, speed, delay and start time sit in fields 2, 3, 7 and 8 whatever the type;
        // speed is taken as it stands, while the times go from milliseconds to seconds.
        EXPECT_FLOAT_EQ(b.duration, 0.102f);
        EXPECT_EQ(b.speed, 103);
        EXPECT_FLOAT_EQ(b.delay, 0.107f);
        EXPECT_FLOAT_EQ(b.startTime, 0.108f);
    }
    // The flag of type 1 is field 12; of the others field 13. Type 3 and short entries go.
    EXPECT_FALSE(ReadUiSfxMisse(missile(0, "0"))[0].fromPlayer);
    EXPECT_TRUE(ReadUiSfxMisse(missile(1, "0"))[0].fromPlayer) << "field 12 is 112";
    EXPECT_TRUE(ReadUiSfxMisse(missile(3, "1") + ":2,m,1,2").empty());

    // Rotated by the yaw: (0, 180, 0) x ((1, 0, 0) + (px, 0, pz)); the group after ";;" is not read.
    const auto placed = ReadUiXianJin("180,1,0,900");
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].name, "ring");
    EXPECT_EQ(placed[0].duration, 3);
    EXPECT_FLOAT_EQ(placed[0].delay, 0.1f);
    EXPECT_TRUE(Near(placed[0].offset, {-2, 0, -2}));
    EXPECT_FLOAT_EQ(placed[1].delay, 0.3f);
    EXPECT_TRUE(Near(placed[1].offset, {-1, 0, -1}));
    EXPECT_TRUE(ReadUiXianJin("0,0,0,999").empty()) << "no missile row for the key";
    EXPECT_TRUE(ReadUiXianJin("").empty());
}

TEST_F(SpellPreviewTest, AnArgumentTextWithoutTheClosingMarksEndsWithTheText) {
    // Whole groups only, never past the end of the text.
    struct Case {
        uint32_t key;
        size_t groups;
    } cases[] = {{910, 1}, {911, 2}, {912, 1}, {913, 0}, {914, 1}};
    // Key 912 ends within its second group, so only the first counts. Key 914 ends with a single
    // ";", which closes the first group without adding an empty one. The empty text of 913 gives
    // no groups.
    for (const Case& c : cases)
        EXPECT_EQ(SpellPreviewText::ReadUiXianJin("0,0,0," + std::to_string(c.key)).size(), c.groups) << c.key;
}

TEST_F(SpellPreviewTest, TheSceneIsACameraRenderingIntoATextureOfTheScreensShape) {
    // Must come before Preview, as the texture takes its size when the scene is built. 1280 by 960
    // is 4 to 3, so at 1440 high the width is 1440 x 4 / 3 = 1920.
    plaf::DeviceInfo::SetScreenSize(1280, 960);  // narrower than the design: 1920 wide at 1440 high
    // The count runs on for the whole process, so the test compares the difference and not the
    // total.
    const int made = plaf::RenderTexture::MadeCount();
    yurk_DrawPlayerRT* view = Preview();
    ASSERT_TRUE(view->m_rt);
    EXPECT_EQ(plaf::RenderTexture::MadeCount() - made, 1);
    EXPECT_EQ(view->m_rt->width, 1920);
    EXPECT_EQ(view->m_rt->height, 1440);
    EXPECT_EQ(view->m_rt->depth, 16);
    EXPECT_EQ(view->m_rt->format, plaf::RenderTextureFormat::ARGB32);
    const auto* texture = view->GetGameObject()->GetComponent<plaf::UITextureData>();
    EXPECT_EQ(texture->renderTexture, view->m_rt);
    EXPECT_EQ(texture->width, 1920);
    EXPECT_EQ(texture->height, 1440);

    plaf::GameObject* scene = view->m_scene.Get();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->Name(), "schoolSkill scene");
    // The scene is a root object, not a child of the widget, so destroying the widget alone would
    // not take it along; Close does that.
    EXPECT_EQ(scene->Parent(), nullptr);
    EXPECT_TRUE(Near(view->m_player->GetTransform().LocalPosition(), {-0.5f, 0, 1}));
    EXPECT_TRUE(Near(view->m_player->GetTransform().LocalScale(), {0.6f, 0.6f, 0.6f}));
    EXPECT_TRUE(Near(view->m_target->GetTransform().LocalPosition(), {2.1f, 1.8f, -0.5f}));
    EXPECT_EQ(view->m_player->Layer(), plaf::LayerMask::NameToLayer("ModelLayer")) << "the loaded model";

    auto* camera = view->m_camera->GetComponent<plaf::Camera>();
    ASSERT_TRUE(camera);
    EXPECT_TRUE(Near(view->m_camera->GetTransform().LocalPosition(), {0.7f, 4, 0}));
    EXPECT_EQ(view->m_camera->Layer(), 14);
    EXPECT_EQ(camera->targetTexture, view->m_rt);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_EQ(camera->orthographicSize, 4);
    EXPECT_FLOAT_EQ(camera->aspect, 1920.0f / 1440.0f);
    // The camera draws this one layer, so models, effects and the background must be put on it to
    // be seen. The camera's own object may sit on another layer, here 14.
    EXPECT_EQ(camera->cullingMask, plaf::LayerMask::GetMask({"ModelLayer"}));
    EXPECT_EQ(camera->clearFlags, plaf::CameraClearFlags::SolidColor);
    // Alpha 0 together with a texture format that has an alpha channel leaves the area no model
    // covers transparent.
    EXPECT_EQ(camera->backgroundColor, (plaf::Vector4{0, 0, 0, 0}));
    EXPECT_FALSE(camera->allowMSAA || camera->allowHDR || camera->useOcclusionCulling);
    EXPECT_EQ(camera->nearClipPlane, -10);
    // Cleared after the loading frames, so that the two renders counted below belong to the two
    // frames stepped here.
    plaf::RenderRecorder::Clear();
    Frames(2);
    size_t renders = 0;
    for (const plaf::RenderEvent& e : plaf::RenderRecorder::Of(plaf::RenderEventKind::CameraRender))
        if (e.name == "cam" && e.target == "schoolSkill scene") ++renders;
    EXPECT_EQ(renders, 2u) << "rendered into the texture every frame";

    auto* light = view->m_light->GetComponent<plaf::Light>();
    ASSERT_TRUE(light);
    EXPECT_EQ(view->m_light->Name(), "CareerSelect Scene Light");
    EXPECT_EQ(light->type, plaf::LightType::Directional);
    EXPECT_EQ(light->intensity, 0.3f);
    EXPECT_EQ(light->shadows, plaf::LightShadows::Soft);
    EXPECT_EQ(light->color, (plaf::Vector4{1, 1, 1, 1}));

    plaf::GameObject* bg = view->m_bgObj.Get();
    ASSERT_TRUE(bg);
    EXPECT_TRUE(Near(bg->GetTransform().Position(), {0.7f, -10, 0}));
    EXPECT_EQ(bg->Layer(), plaf::LayerMask::NameToLayer("ModelLayer"));
    auto* sprite = bg->GetComponent<plaf::SpriteRenderer>();
    ASSERT_TRUE(sprite && sprite->sprite) << "the background texture loaded";
    // The sprite covers the whole 8 by 4 texture from the bundle, with its pivot in the middle.
    EXPECT_EQ(sprite->sprite->rect, (plaf::Rect{0, 0, 8, 4}));
    EXPECT_EQ(sprite->sprite->pivot, (plaf::Vector2{0.5f, 0.5f}));
}

TEST_F(SpellPreviewTest, AHeroWithoutAFashionLoadsTheBodyOfItsGender) {
    // A fashion id of 0 lets the gender decide: male gives 1000, while female and None both give
    // 1001. A fashion that is set wins over the gender, as the last case shows with 1000 for a
    // female hero.
    struct Case {
        int32_t fashion;
        PlayerGender gender;
        uint32_t body;
    } cases[] = {{0, PlayerGender::Male, 1000}, {0, PlayerGender::Female, 1001}, {0, PlayerGender::None, 1001},
                 {1000, PlayerGender::Female, 1000}};
    Hero& hero = Hero::Instance();
    for (const Case& c : cases) {
        hero.SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_DISP_FASHION_ID), c.fashion);
        hero.SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_GENDER), static_cast<int32_t>(c.gender));
        hero.SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_DISP_FASHION_COLOR), 7);
        plaf::GameObject* object = plaf::GameObject::Create("model", app->GetGameObject());
        auto* view = object->AddComponent<yurk_DrawPlayerRT>();
        // The hero's fields are set before this step because the view reads them in it and asks
        // for its parts.
        Frames(1);
        ASSERT_TRUE(view->m_FashionComponent);
        using FP = FashionComponet::FashionPart;
        EXPECT_EQ(view->m_FashionComponent->GetLoadId(FP::E_FP_Body), c.body) << c.fashion;
        EXPECT_EQ(view->m_FashionComponent->GetLoadId(FP::E_FP_BodyColor), 7u);
        // Body 1001 has no bundle: its load fails, and the popup still sees the load end.
        for (int i = 0; i < 10 && !view->IsLoadComplete(); ++i) Frames(1);
        EXPECT_TRUE(view->IsLoadComplete()) << c.body;
        // Body 1000 is the one with a bundle, so it alone yields a clip player. Load completion
        // must therefore not be taken as a sign that a model is there.
        EXPECT_EQ(static_cast<bool>(view->m_animation), c.body == 1000);
        // Closed before its widget is destroyed, since the scene does not hang below the widget.
        view->Close();
        plaf::GameObject::DestroyImmediate(object);
    }
    // Redrawn with the same parts: nothing new loads and the model counts as complete.
    yurk_DrawPlayerRT* view = Preview();
    // No frame is stepped between this and the check, so the view must count as complete at once
    // and not wait for a load that will not come.
    view->Dirty(true);
    EXPECT_TRUE(view->IsLoadComplete());
}

TEST_F(SpellPreviewTest, ThePreviewNamesTheHerosControllerAndStillLoadsItsOwnModel) {
    Hero& hero = Hero::Instance();
    // Set before the controller copies it below; the view finds the controller in m_Dir by this
    // id.
    hero.SetGuid(ObjGUID::MakeGuid(1, 10, 1));
    hero.SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_DISP_FASHION_ID), 1000);
    plaf::GameObject* world = plaf::GameObject::Create("HeroObject", app->_UnitRoot);
    auto* controller = world->AddComponent<HeroWorldController>();
    controller->Guid = hero.Guid();
    app->m_Dir[controller->Guid] = controller;
    // The world model, configured with the controller, only records what the hooks name.
    auto* worldModel = world->AddComponent<FashionComponet>();
    worldModel->ConfigureComponent(controller);
    worldModel->SetWaitLoadPart(FashionComponet::FashionPart::E_FP_Body, 1000, 0, nullptr);
    worldModel->StartAllLoad();

    // The view's m_isHero is left alone here, unlike in Preview, so it takes the hero's path and
    // picks up the hero's controller.
    auto* view = plaf::GameObject::Create("model", app->GetGameObject())->AddComponent<yurk_DrawPlayerRT>();
    for (int i = 0; i < 10 && !view->IsLoadComplete(); ++i) Frames(1);
    ASSERT_TRUE(view->IsLoadComplete());
    EXPECT_EQ(view->m_FashionComponent->playerController(), controller);
    EXPECT_TRUE(view->m_animation) << "the preview's body loaded";
    // Both components name the same controller and the same body, yet only the preview gets an
    // object. Sharing the controller must not send the preview's load to the world model or
    // suppress it.
    EXPECT_FALSE(worldModel->GetPartGameObject(FashionComponet::FashionPart::E_FP_Body));
    app->m_Dir.clear();
}

TEST_F(SpellPreviewTest, APreviewPlaysTheClipAndEachEffectWhereItsRowPlacesIt) {
    yurk_DrawPlayerRT* view = Preview();
    // Taken before the spell is played, since the delays in the cast row run from that call.
    const double start = plaf::Time::Now();
    view->PlaySpellAnim(kWhirl);
    EXPECT_EQ(view->m_lastPlayedSpell, kWhirl);
    EXPECT_TRUE(view->m_animation->IsPlaying("spell_whirl_go"));
    // sfxGo: on the player following; on the target in world space, turned when the entry is long enough.
    EffectProxy* aura = Loaded("aura");
    EffectProxy* mark = Loaded("mark");
    EffectProxy* flat = Loaded("flat");
    ASSERT_TRUE(aura && mark && flat);
    EXPECT_EQ(aura->GetGameObject()->Parent(), view->m_player.Get());
    EXPECT_NE(mark->GetGameObject()->Parent(), view->m_target.Get());
    // The entry for mark has seven fields, which makes its "NoRotation" count and gives the turn
    // of -134.
    EXPECT_TRUE(SameTurn(mark->GetTransform().LocalRotation(), plaf::Euler(0, -134, 0)));
    EXPECT_TRUE(SameTurn(flat->GetTransform().LocalRotation(), plaf::Quaternion{})) << "6 fields: no turn";
    EXPECT_EQ(aura->GetGameObject()->Layer(), plaf::LayerMask::NameToLayer("ModelLayer"));
    EXPECT_EQ(effecttest::LiveCount("act"), 0u) << "waits 0.2 s";

    // The placed effects: 0.1 and 0.3 s, at their turned offsets on the player.
    Until(start, 0.15);
    EffectProxy* ring = Loaded("ring");
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->GetGameObject()->Parent(), view->m_player.Get());
    EXPECT_TRUE(Near(ring->GetTransform().LocalPosition(), {-2, 0, -2}));
    EXPECT_EQ(effecttest::LiveCount("ring"), 1u);

    Until(start, 0.2);
    EffectProxy* act = Loaded("act");
    ASSERT_TRUE(act);
    // The effect's 0.5 s are measured from its load, so the clock is read here and not at the play
    // call. The checks at 0.45 and 0.55 s lie on either side of the end.
    const double actLoaded = plaf::Time::Now();
    EXPECT_EQ(act->GetGameObject()->Parent(), view->m_player.Get());
    EXPECT_TRUE(SameTurn(act->GetTransform().LocalRotation(), plaf::Euler(10, 20, 0)));
    // Aura, mark, flat, the first ring and act; the second ring is still waiting.
    EXPECT_EQ(view->m_allEffect.size(), 5u);

    Until(start, 0.35);
    ASSERT_EQ(effecttest::LiveCount("ring"), 2u);
    EXPECT_TRUE(Near(effecttest::LastLive("ring")->GetTransform().LocalPosition(), {-1, 0, -1}));
    Until(actLoaded, 0.45);
    EXPECT_TRUE(effecttest::LastLive("act"));
    Until(actLoaded, 0.55);
    EXPECT_FALSE(effecttest::LastLive("act")) << "gone after its 0.5 s";
    EXPECT_TRUE(effecttest::LastLive("aura")) << "sfxGo effects stay until the next preview";

    // The next preview starts from nothing.
    view->PlaySpellAnim(kSlam);
    // Checked without stepping a frame: the earlier effects go within PlaySpellAnim itself. The
    // list is empty because the new spell's one effect waits 0.5 s.
    EXPECT_FALSE(effecttest::LastLive("aura"));
    EXPECT_FALSE(effecttest::LastLive("ring"));
    EXPECT_TRUE(view->m_allEffect.empty());
    EXPECT_TRUE(view->m_animation->IsPlaying("spell_slam_go"));

    // No cast row, or no prototype: the preview stops after clearing the last one.
    view->PlaySpellAnim(kNoCast);
    view->PlaySpellAnim(4242);
    EXPECT_FALSE(view->m_animation->IsPlaying());
    // Neither call found anything to play, so the last played spell keeps its old value although
    // the clip was stopped.
    EXPECT_EQ(view->m_lastPlayedSpell, kSlam);
}

TEST_F(SpellPreviewTest, ARoundMissileLivesTwiceItsDurationAndTurnsBackHalfwayThrough) {
    yurk_DrawPlayerRT* view = Preview();
    view->PlaySpellAnim(kBall);
    // Duration 1 s, delay 0.2 s, start 0.5 s: it lives 2 s and turns after (2 - 0.3) x 0.5 s.
    const double start = plaf::Time::Now();
    Until(start, 0.15);
    EXPECT_EQ(effecttest::LiveCount("ball"), 0u) << "waits 0.2 s";
    Until(start, 0.2);
    EffectProxy* ball = Loaded("ball");
    ASSERT_TRUE(ball);
    const double loaded = plaf::Time::Now();
    // A Ref turns false once its object is destroyed, which the end of this test depends on; a
    // plain pointer would dangle.
    plaf::Ref<plaf::GameObject> object = ball->GetGameObject();
    EXPECT_EQ(object->Parent(), view->m_scene.Get());
    EXPECT_EQ(object->Layer(), plaf::LayerMask::NameToLayer("ModelLayer"));
    const plaf::Quaternion out = object->GetTransform().LocalRotation();
    // The start time of 0.5 s includes the delay of 0.2 s, so movement begins 0.3 s after the
    // missile appears; 0.25 and 0.35 s lie on either side.
    Until(loaded, 0.25);
    EXPECT_TRUE(view->m_bulletEffect.empty()) << "moves from its start time";
    Until(loaded, 0.35);
    ASSERT_EQ(view->m_bulletEffect.size(), 1u);
    // Type 2 doubles the row's duration of 1 s, for the way out and the way back.
    EXPECT_EQ(view->m_bulletEffect[0]->m_duration, 2);
    const plaf::Vector3 before = object->GetTransform().Position();
    // One frame of 0.05 s at speed 4 covers 0.2 units.
    Frames(1);
    EXPECT_NEAR((object->GetTransform().Position() - before).Magnitude(), 4 * 0.05f, 1e-4f) << "4 units a second";
    // The turn is due at 0.85 s, so it is not there at 0.8 s and is there at 0.9 s.
    Until(loaded, 0.8);
    EXPECT_TRUE(SameTurn(object->GetTransform().LocalRotation(), out));
    Until(loaded, 0.9);
    // The half turn is multiplied on the right, so it is about the missile's own y axis and not
    // the world's.
    EXPECT_TRUE(SameTurn(object->GetTransform().LocalRotation(), plaf::Multiply(out, plaf::Euler(0, 180, 0))));
    Until(loaded, 1.95);
    EXPECT_TRUE(object);
    Until(loaded, 2.05);
    EXPECT_FALSE(object);
    EXPECT_TRUE(view->m_bulletEffect.empty());
    EXPECT_TRUE(view->m_allEffect.empty());
}

TEST_F(SpellPreviewTest, ALaterSpellDropsTheEarlierOnesDelayedEffectsTheSameSpellDoesNot) {
    yurk_DrawPlayerRT* view = Preview();
    view->PlaySpellAnim(kSlam);
    Frames(2);
    view->PlaySpellAnim(kSlam);
    Frames(10);  // 0.6 s: both waits of 0.5 s ended
    // The replay clears effects already out but leaves the pending wait of the same spell alone.
    // The first wait ends at 0.5 s and the second at 0.6 s, so both effects are live.
    EXPECT_EQ(effecttest::LiveCount("late"), 2u) << "the replayed spell's late effect still comes";

    view->PlaySpellAnim(kSlam);
    Frames(2);
    view->PlaySpellAnim(kWhirl);
    // The slam's wait would have ended 0.4 s after the switch, within these 0.5 s. A count of 0
    // therefore means the effect was dropped and not that it is still waiting.
    Frames(10);
    EXPECT_EQ(effecttest::LiveCount("late"), 0u) << "cleared by the new preview, and the late one dropped";
}

TEST_F(SpellPreviewTest, ClosingTearsTheSceneDownAndReleasesTheTexture) {
    yurk_DrawPlayerRT* view = Preview();
    // Read while the preview's own texture exists, so a closed view must show one less and a
    // rebuilt one the same number.
    const int live = plaf::RenderTexture::LiveCount();
    view->PlaySpellAnim(kWhirl);
    Frames(2);
    plaf::Ref<plaf::GameObject> aura = effecttest::LastLive("aura")->GetGameObject();
    // Several rounds, because a texture left behind by Close would raise the live count a little
    // more each time.
    for (int round = 0; round < 3; ++round) {
        // This copy keeps the texture object alive past Close, so IsCreated can still be asked. It
        // also keeps its address taken, without which the later comparison with the new texture
        // could match by chance.
        std::shared_ptr<plaf::RenderTexture> texture = view->m_rt;
        plaf::Ref<plaf::GameObject> scene = view->m_scene;
        view->Close();
        EXPECT_FALSE(scene) << round;
        EXPECT_FALSE(view->m_player || view->m_target || view->m_light);
        EXPECT_FALSE(texture->IsCreated()) << round;
        EXPECT_EQ(plaf::RenderTexture::LiveCount(), live - 1) << round;
        EXPECT_FALSE(view->GetGameObject()->GetComponent<plaf::UITextureData>()->renderTexture);
        EXPECT_FALSE(view->IsLoadComplete());
        // With the scene gone this call must return without effect; it is Dirty that builds the
        // scene again, and the frames after it let the model load.
        view->PlaySpellAnim(kWhirl);  // nothing to play on
        view->Dirty(false);
        Frames(3);
        EXPECT_TRUE(view->m_scene) << "rebuilt";
        EXPECT_NE(view->m_rt, texture) << "with a new texture";
        EXPECT_EQ(plaf::RenderTexture::LiveCount(), live) << "textures do not pile up";
        EXPECT_TRUE(view->IsLoadComplete());
    }
    EXPECT_FALSE(aura) << "the effect followed the player, below the scene";
}

TEST_F(SpellPreviewTest, TheCreatureIsFramedByItsTopNodeAndItsModelIsKept) {
    const int made = plaf::RenderTexture::MadeCount();
    yurk_DrawCreatureRT* view = CreatureView();
    yurk_DrawCreatureRT* second = CreatureView("second view");
    ASSERT_TRUE(yurk_DrawCreatureRT::m_rt);
    // At most one and not exactly one: the static texture may still be there from an earlier test,
    // in which case none is made.
    EXPECT_LE(plaf::RenderTexture::MadeCount() - made, 1) << "one texture for every view";
    EXPECT_EQ(yurk_DrawCreatureRT::m_rt->width, 512);
    EXPECT_EQ(yurk_DrawCreatureRT::m_rt->height, 512);
    EXPECT_EQ(second->GetGameObject()->GetComponent<plaf::UITextureData>()->renderTexture, yurk_DrawCreatureRT::m_rt);

    view->LoadResource(Proto(kBoss));
    Frames(3);
    // A plain pointer will do while the model is kept; the checks below compare it to show that
    // the holder was not made anew.
    plaf::GameObject* holder = yurk_DrawCreatureRT::m_creature.Get();
    ASSERT_TRUE(holder);
    ASSERT_EQ(holder->ChildCount(), 1u);
    plaf::GameObject* model = holder->Child(0);
    EXPECT_EQ(model->Layer(), plaf::LayerMask::NameToLayer("ModelLayer"));
    EXPECT_TRUE(view->m_animation);
    EXPECT_TRUE(view->m_animation->IsPlaying("idle"));
    plaf::Camera* camera = yurk_DrawCreatureRT::m_cam.Get();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->targetTexture, yurk_DrawCreatureRT::m_rt);
    EXPECT_EQ(camera->GetGameObject()->Layer(), 14);
    // "Top" at height 2: the camera at (1.0, 1.6, -3.0), looking at (0, 1, 0), size 1.2.
    const plaf::Transform& cam = camera->GetTransform();
    EXPECT_TRUE(Near(cam.Position(), {1.0f, 1.6f, -3.0f}));
    // Scaled to length 1 because Forward is a unit vector.
    const plaf::Vector3 look = plaf::Vector3{0, 1, 0} - cam.Position();
    EXPECT_TRUE(Near(cam.Forward(), look * (1 / look.Magnitude())));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 1.2f);

    // The same prototype keeps the model; a second view shows it too; closing only hides.
    second->LoadResource(Proto(kBoss));
    EXPECT_EQ(yurk_DrawCreatureRT::m_creature.Get(), holder);
    EXPECT_EQ(holder->Child(0), model);
    // The scene is shared, so closing one view hides it for the second as well; the next
    // LoadResource makes it active again and finds the same model in it.
    view->OnClose();
    EXPECT_FALSE(yurk_DrawCreatureRT::m_scene->ActiveSelf());
    view->LoadResource(Proto(kBoss));
    EXPECT_TRUE(yurk_DrawCreatureRT::m_scene->ActiveSelf());
    EXPECT_EQ(holder->Child(0), model);

    // Another prototype replaces the model; one without a "Top" keeps the camera.
    plaf::Ref<plaf::GameObject> old = holder;
    second->LoadResource(Proto(kOtherBoss));
    Frames(3);
    EXPECT_FALSE(old);
    ASSERT_TRUE(yurk_DrawCreatureRT::m_creature);
    // The loaded object bears the asset's name, not "Other", the name of the node in the bundle.
    EXPECT_EQ(yurk_DrawCreatureRT::m_creature->Child(0)->Name(), "boss_02");
    EXPECT_TRUE(Near(cam.Position(), {1.0f, 1.6f, -3.0f}));
}

TEST_F(SpellPreviewTest, ACreatureWithoutAModelBundleIsLoggedByItsModelId) {
    yurk_DrawCreatureRT* view = CreatureView();
    view->LoadResource(Proto(kLostBoss));
    Frames(2);
    // The message is the text row's "No model: " followed by the model id 2001, not by the
    // creature's id 801.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "No model: 2001"), 1u);
    ASSERT_TRUE(yurk_DrawCreatureRT::m_creature);
    // The holder is made even when the load fails, so code that takes its first child must check
    // the count first.
    EXPECT_EQ(yurk_DrawCreatureRT::m_creature->ChildCount(), 0u);
    EXPECT_FALSE(view->m_animation);
    view->PlayerSpellAnim(kRoar);  // nothing to play on
    EXPECT_EQ(effecttest::LiveCount("roarfx"), 0u);
}

TEST_F(SpellPreviewTest, TheCreaturePlaysACastEffectOnlyWithMoreThanTwoFields) {
    yurk_DrawCreatureRT* view = CreatureView();
    view->LoadResource(Proto(kBoss));
    Frames(3);
    ASSERT_TRUE(view->m_animation);
    view->PlayerSpellAnim(kRoar);
    // The creature view uses the short form of the clip name: "roar&x-1|y" is cut at "&" and gives
    // "spell_roar_go". The idle clip is queued behind it, so the model does not stay in its last
    // cast pose.
    EXPECT_TRUE(view->m_animation->IsPlaying("spell_roar_go"));
    EXPECT_EQ(view->m_animation->LastQueued(), "idle");
    Frames(2);
    EffectProxy* cast = effecttest::LastLive("roarfx");
    ASSERT_TRUE(cast);
    // The third field of sfxGo, "hand", names the node of the model the effect is hung on.
    EXPECT_EQ(cast->GetGameObject()->Parent()->Name(), "hand");
    EXPECT_EQ(cast->GetGameObject()->Layer(), 14);
    // The missile effect comes from sfxMissile, and row 80 pairs it with spellHintType 2.
    EffectProxy* missile = effecttest::LastLive("roarmiss");
    ASSERT_TRUE(missile) << "hint type 2";
    EXPECT_EQ(missile->GetGameObject()->Layer(), 14);

    view->PlayerSpellAnim(kHowl);
    Frames(2);
    EXPECT_TRUE(view->m_animation->IsPlaying("spell_howl_go"));
    // The clip above still plays; a short sfxGo suppresses the effect alone.
    EXPECT_EQ(effecttest::LiveCount("howlfx"), 0u) << "sfxGo with exactly 2 fields";
}

TEST_F(SpellPreviewTest, TheWindowModelLoadsOnceAndCastsOnItsNode) {
    Hero::Instance().SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_DISP_FASHION_ID), 1000);
    plaf::GameObject* window = plaf::GameObject::Create("DrawPlayer", app->GetGameObject());
    plaf::GameObject* holder = plaf::GameObject::Create("player", window);
    auto* form = window->AddComponent<CodeShare::yurk_DrawPlayer>();
    // Set before the first step, since the form loads its body below this node.
    form->m_player = holder;
    // The loop is expected to use up all ten frames: the body loads but lacks "combatidle", so the
    // form does not take its clip player.
    for (int i = 0; i < 10 && !form->m_animation; ++i) Frames(1);
    ASSERT_FALSE(form->m_animation) << "no combat idle clip on this body";
    // A body with the clip: loaded once and kept.
    plaf::GameObject* body = plaf::GameObject::Create("body", holder);
    auto* clips = body->AddComponent<plaf::Animation>();
    for (const char* clip : {"combatidle", "spell_roar_go"}) clips->AddClip(plaf::AnimationClip(clip, 0.5f), clip);
    plaf::GameObject::Create("hand", body);
    // Called by hand because this body was built in place and no load will report it. The form
    // then searches for a clip player with the idle clip and starts it.
    form->LoadComplete();
    ASSERT_EQ(form->m_animation.Get(), clips);
    EXPECT_TRUE(clips->IsPlaying("combatidle"));
    // This form shows its model directly in the interface and not through a render texture, so the
    // model and its effects go on the GUI layer.
    EXPECT_EQ(holder->Layer(), plaf::LayerMask::NameToLayer("GUILayer"));
    form->PlayerSpellAnim(kRoar);
    EXPECT_TRUE(clips->IsPlaying("spell_roar_go"));
    EXPECT_EQ(clips->LastQueued(), "combatidle");
    Frames(2);
    EffectProxy* cast = effecttest::LastLive("roarfx");
    ASSERT_TRUE(cast);
    EXPECT_EQ(cast->GetGameObject()->Parent()->Name(), "hand");
    EXPECT_EQ(cast->GetGameObject()->Layer(), plaf::LayerMask::NameToLayer("GUILayer"));
    EXPECT_TRUE(effecttest::LastLive("roarmiss"));
    // Noted before Dirty(true) so that the checks after it can show that neither the requested
    // body nor the clip player changed.
    const uint32_t loads = form->m_FashionComponent->GetLoadId(FashionComponet::FashionPart::E_FP_Body);
    form->Dirty(true);
    EXPECT_EQ(form->m_FashionComponent->GetLoadId(FashionComponet::FashionPart::E_FP_Body), loads);
    EXPECT_EQ(form->m_animation.Get(), clips) << "kept";
}

} // namespace
} // namespace spellpreviewtest
