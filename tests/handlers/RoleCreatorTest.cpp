// The character create window from the gui bundle's template: the careers of the hero
// creation table, selecting one (name, attributes, description, model, random name, voice),
// the name pools, the server's creation check, the create request against the scripted game
// server, and the way back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/AppGame.h"
#include "data/StringTextType.h"
#include "data/TextKey.h"
#include "frontend/FrontendHooks.h"
#include "frontend/GC_CharacterItem.h"
#include "frontend/FrontendModule.h"
#include "frontend/RoleCreateSlots.h"
#include "frontend/RoleCreatorForm.h"
#include "handlers/LoginSupport.h"
#include "net/PeerHarness.h"
#include "platform/Audio.h"
#include "platform/Bundle.h"
#include "platform/BundleAssets.h"
#include "platform/LegacyAnimation.h"
#include "platform/Random.h"
#include "platform/Storage.h"
#include "presentation/SoundGateScope.h"
#include "resources/ResourceManager.h"
#include "resources/ResourcePath.h"
#include "ui/GeneratedBundle.h"
#include "ui/UiRootSetUp.h"
#include "ui/text/AttrToStringTools.h"
#include "ui/text/ColorTools.h"
#include "world/CharacterHandler.h"

namespace handlertest {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Builds the text key under which an item's name is looked up. The fixture's row for item 5001,
// "Jade token", is stored under it so that the creation check can name the item.
uint64_t ItemNameKey(uint32_t id) { return textkey::Make(STRING_TEXT_TYPE::ITEM_NAME, id); }

// The entries of more are merged in last and win over the defaults, so a test states just the
// fields it cares about. Career(2, 1, 0) keeps all three lists empty.
json Career(uint32_t career, uint32_t gender, uint32_t type, json more = json::object()) {
    // The generator gives every field left out a value of its own: the lists start empty.
    json row = {{"Career", career},         {"Gender", gender},
                {"Type", type},             {"soundName", "voice_" + std::to_string(career)},
                {"createCondition", json::array()}, {"disAttrID", json::array()},
                {"disAttrValue", json::array()}};
    // update replaces a key's value as a whole: a disAttrID given in more takes the place of the
    // empty list instead of being appended to it.
    row.update(more);
    return row;
}

// kind chooses the pool the name belongs to. In the rows used here 1 and 2 are the male first and
// second names, 3 and 4 the female ones.
json Name(uint32_t id, const std::string& text, uint32_t kind) { return {{"INT", id}, {"STRING", text}, {"INT1", kind}}; }

class RoleCreatorTest : public LoginTest {
protected:
    // As a member it is built before the constructor's body starts the audio, and it is destroyed
    // after the destructor's body has reset it.
    effecttest::SoundGateScope soundGate;  // the core's sounds reach the sound gate
    RoleCreatorTest() {
        using uitest::ClientText;
        using uitest::TextRow;
        std::vector<json> texts = {TextRow(ClientText(18210), "Level too low"), TextRow(ClientText(18211), "Needs {0}"),
                                   TextRow(ItemNameKey(5001), "Jade token"), TextRow(2000001, "Attack"),
                                   TextRow(2000003, "Attack"), TextRow(2000002, "Defence"), TextRow(2000004, "Defence")};
        // Each career finds its texts by number: career 3 is named by row 3000003 and described by
        // row 3100103.
        for (uint32_t c : {1u, 2u, 3u, 4u}) {
            texts.push_back(TextRow(3000000 + c, "Career" + std::to_string(c)));
            texts.push_back(TextRow(3100100 + c, "About" + std::to_string(c)));
        }
        // Table order differs from key order: 4 comes before 3.
        json careers = json::array(
            {Career(1, 1, 1, {{"disAttrID", {1, 2}}, {"disAttrValue", {12.5, 100.0}}}), Career(2, 1, 0),
             Career(4, 1, 1, {{"createCondition", {5001, 40}}}), Career(3, 2, 1, {{"createCondition", {5001, 30}}})});
        // A pool's last name is never drawn unless it is the only one. "Mc", "Fb" and "Mei" are
        // here to show that, while "Son" stands alone in pool 2 and always comes.
        json names = json::array({Name(1, "Ma", 1), Name(2, "Mb", 1), Name(3, "Mc", 1), Name(4, "Son", 2),
                                  Name(5, "Fa", 3), Name(6, "Fb", 3), Name(7, "Lin", 4), Name(8, "Mei", 4)});
        // The old tables go first. A plain assignment would build the new set while the old one
        // still exists and run the old destructor afterwards.
        tables.reset();
        tables = std::make_unique<uitest::UiTables>(std::vector<fixtures::TableValues>{
            {"string_text_list", json(texts)}, {"HeroCreateInfo", careers}, {"randomname", names}});
        FrontendModule::Install();
        // The hook hands out the live list, not a copy, so a character added in the middle of a
        // test is seen by the window's next call.
        FrontendHooks::Get().CharacterList = [this]() -> const CharacterHandler::CharacterList* {
            return &legacy->m_CharacterHandler->Characters();
        };
        UseGuiBundle();
        WriteModelBundles();
        resources = plaf::GameObject::Create("Resources")->AddComponent<ResourceManager>();
        // The audio object outlives a single test; without the reset the plays and stops of an
        // earlier test would be counted in this one.
        plaf::Audio::Instance().Reset();
        app->StartAudio();
        // A fixed seed makes the drawn names the same in every run.
        plaf::Random::InitState(42);
    }
    // This body runs before the members are destroyed, so the template source is dropped while the
    // gui bundle is still held.
    ~RoleCreatorTest() override {
        FrontendModule::Uninstall();
        plaf::Audio::Instance().Reset();
        CodeShare::FormManager::SetTemplateSource(nullptr);
        // The overload with an error code does not throw, which matters inside a destructor; a
        // directory that is already gone is no failure either.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // The window templates of the gui bundle; the fixture's own templates for the rest.
    void UseGuiBundle() {
        // A failed ASSERT leaves just this helper. The constructor that called it goes on, so
        // later failures may follow from a bundle that did not load.
        gui = uitest::GuiBundle();
        ASSERT_NE(gui, nullptr);
        uitest::UseTemplates({uitest::BundleTemplates(gui), uitest::CodeTemplates(templateByName)});
    }
    // The order matters: the storage path is set first, then the cached resource path is reset and
    // worked out again, and only then is the Role directory made below it. The files therefore
    // land where the window's model loading looks for them.
    void WriteModelBundles() {
        dir = (fs::temp_directory_path() / "rolecreator").string();
        fs::create_directories(dir + "/data");
        plaf::Storage::SetPersistentDataPath(dir + "/data");
        ResourcePath::ResetForTests();
        ResourcePath::InitPersistentPath();
        fs::create_directories(ResourcePath::PersistentPath() + "Role");
        // These are the careers of Type 1, the ones the window offers. Career 2 is never shown and
        // needs no model.
        for (int career : {1, 3, 4})
            Generate("create_role " + ResourcePath::PersistentPath() + "Role/create_role_" + std::to_string(career) +
                     ".plaf3d " + std::to_string(career));
    }
    static void Generate(const std::string& args) {
        // The command is kept in a string so that a failing generator run shows it in the test's
        // message.
        const std::string cmd = std::string("/usr/bin/python3 ") + CLIENT_SOURCE_DIR + "/tests/fixtures/gen_bundle.py " + args;
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }

    // Gives null when the pushed window is missing or of another type, so a test checks the result
    // before using it. The three frames let the window fill its cells before anything is read.
    RoleCreatorForm* Open() {
        auto* form = dynamic_cast<RoleCreatorForm*>(Push("RoleCreatorForm"));
        Step(3);
        return form;
    }
    // Cells that carry no data are left out, so the size of the result is the number of careers
    // offered. The pointers belong to the grid and are not to be kept once it is gone.
    std::vector<RoleCreateItemSlot*> Cells(RoleCreatorForm& form) const {
        std::vector<RoleCreateItemSlot*> out;
        for (CodeShare::UIItemSlot* cell : form.itemGrid.Get()->getComponentsInChildren(false))
            if (auto* c = dynamic_cast<RoleCreateItemSlot*>(cell); c && c->nItemData) out.push_back(c);
        return out;
    }
    // Goes through the grid as a click would, so the cell colours and the form's own reaction are
    // both tested.
    void Select(RoleCreatorForm& form, int index) {
        form.itemGrid.Get()->SelectItemSlot(index);
        Step(3);
    }
    // The names come in the order of playing, which lets a test compare the whole history and
    // notice an extra play.
    static std::vector<std::string> PlayedSounds() {
        std::vector<std::string> out;
        for (const auto& play : plaf::Audio::Instance().Plays()) out.push_back(play.name);
        return out;
    }
    // The model is loaded over several frames. Until then the result can be null, and after a
    // change of career it can still be the old model, so callers wait for the one they expect.
    static plaf::GameObject* Model(RoleCreatorForm& form) { return form.rolePos.Get()->Child(0); }
    // The three lists run in parallel: level[i] and item[i] belong to careers[i]. The event is
    // queued first and reaches the window in the frames stepped after it.
    void CheckEvent(std::vector<uint32_t> careers, std::vector<bool> level, std::vector<bool> item) {
        bus->AddNewEvent(MPEventArgs(MPETypes::CREATEROLE, 0, {careers, level, item}));
        Step(2);
    }

    std::string dir;
    // Held for the whole test because the window templates come out of this bundle.
    std::shared_ptr<plaf::AssetBundle> gui;
    ResourceManager* resources = nullptr;
};

TEST_F(RoleCreatorTest, SelectingACareerShowsItsNameAttributesModelNameAndVoiceOnce) {
    RoleCreatorForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(RoleCreatorForm::mInstance(), form);
    // Only the rows of Type 1, in the table's order.
    std::vector<uint32_t> shown;
    // Career 2 has Type 0 and drops out; 4 stays before 3 because the rows are not sorted by
    // career.
    for (const auto& data : form->roleDataList) shown.push_back(std::dynamic_pointer_cast<HeroCreateData>(data)->BaseData().Career);
    EXPECT_EQ(shown, (std::vector<uint32_t>{1, 4, 3}));
    ASSERT_EQ(Cells(*form).size(), 3u);
    EXPECT_EQ(Cells(*form)[1]->nameLabel.Get()->Text(), "Career4");
    EXPECT_EQ(Cells(*form)[0]->nameLabel.Get()->color, ColorTools::GetColorByColorType(CommonColorType::Text_Orange));
    EXPECT_EQ(Cells(*form)[1]->nameLabel.Get()->color, ColorTools::GetColorByColorType(CommonColorType::Text_White));

    // Career 1 is chosen on opening: its name, attributes and plain description.
    ASSERT_NE(form->currRoleData, nullptr);
    EXPECT_EQ(form->careerName.Get()->Text(), "Career1");
    EXPECT_EQ(form->miaosu.Get()->Text(), "About1");
    std::string stack = MainStack();
    EXPECT_NE(stack.find("Career1"), std::string::npos) << stack;
    EXPECT_NE(stack.find("About1"), std::string::npos) << stack;
    EXPECT_NE(stack.find(AttrToStringTools::GetAttrTypeNameById(1)), std::string::npos) << stack;
    EXPECT_NE(stack.find("12.5"), std::string::npos) << stack;
    // The quotes belong to the dumped label, so this asks for exactly 100: a text such as "100.0"
    // would not match, while 12.5 above keeps its fraction.
    EXPECT_NE(stack.find("\"100\""), std::string::npos) << stack;
    ASSERT_EQ(form->attDataList.size(), 2u);

    // The model, loaded under the model's place: scale 30, turned round, idle1 then idle2.
    ASSERT_TRUE(PumpUntil([&] { return Model(*form) && Model(*form)->GetTransform().LocalScale().x == 30; }));
    plaf::GameObject* model = Model(*form);
    // rfind with position 0 is a test for the beginning of the name, so a suffix added on
    // instantiation does no harm.
    EXPECT_EQ(model->Name().rfind("create_role_1", 0), 0u) << model->Name();
    EXPECT_EQ(model->GetTransform().LocalScale(), (plaf::Vector3{30, 30, 30}));
    plaf::Vector3 angles = model->GetTransform().LocalEulerAngles();
    EXPECT_NEAR(angles.y, 180, 0.01);
    EXPECT_NEAR(angles.x, 0, 0.01);
    auto* animation = model->FindChild("body")->GetComponent<plaf::Animation>();
    EXPECT_TRUE(animation->IsPlaying("idle1"));
    // A little over two seconds takes the model past the end of idle1, after which idle2 has to
    // follow by itself.
    StepSeconds(2.1);
    EXPECT_TRUE(animation->IsPlaying("idle2"));

    // A male career: first name from pool 1, second from pool 2.
    const std::string name = form->nameInput.Get()->Value();
    // Both results are accepted, as this test is not about the draw. "McSon" would be wrong
    // because "Mc" is the last of its pool.
    EXPECT_TRUE(name == "MaSon" || name == "MbSon") << name;
    EXPECT_EQ(PlayedSounds(), (std::vector<std::string>{"voice_1"}));
    EXPECT_TRUE(plaf::Audio::Instance().Stops().empty());

    // The same career again changes nothing.
    form->nameInput.Get()->SetValue("Typed");
    Select(*form, 0);
    EXPECT_EQ(form->nameInput.Get()->Value(), "Typed");
    EXPECT_EQ(PlayedSounds().size(), 1u);
    EXPECT_EQ(Model(*form), model);

    // Another career: the old voice stops, the new one plays, the model is replaced.
    Select(*form, 2);
    EXPECT_EQ(form->careerName.Get()->Text(), "Career3");
    EXPECT_EQ(plaf::Audio::Instance().Stops(), (std::vector<std::string>{"voice_1"}));
    EXPECT_EQ(PlayedSounds(), (std::vector<std::string>{"voice_1", "voice_3"}));
    EXPECT_EQ(Cells(*form)[2]->nameLabel.Get()->color, ColorTools::GetColorByColorType(CommonColorType::Text_Orange));
    EXPECT_EQ(Cells(*form)[0]->nameLabel.Get()->color, ColorTools::GetColorByColorType(CommonColorType::Text_White));
    // The name alone is not enough. Waiting for a single child also proves that career 1's model
    // was removed and not left standing beside the new one.
    ASSERT_TRUE(PumpUntil([&] {
        plaf::GameObject* m = Model(*form);
        return m && m->Name().rfind("create_role_3", 0) == 0 && form->rolePos.Get()->ChildCount() == 1;
    }));
    // Career 3 has no attributes in its row, so the two lines of career 1 must have been cleared.
    EXPECT_TRUE(form->attDataList.empty());
}

TEST_F(RoleCreatorTest, NamePoolsNeverGiveTheirLastNameAndAFemaleCareerDrawsFromTheFemalePools) {
    struct Case {
        std::vector<std::string> pool;
        std::set<std::string> drawn;
    };
    // Three names give the first two, a single name gives itself, and an empty pool gives the
    // empty string instead of failing.
    for (const Case& c : std::vector<Case>{{{"a", "b", "c"}, {"a", "b"}}, {{"solo"}, {"solo"}}, {{}, {""}}}) {
        std::set<std::string> drawn;
        // Sixty draws are plenty for both allowed names to turn up, and for the last one to show
        // if it could be drawn.
        for (int i = 0; i < 60; ++i) drawn.insert(RandomNamePools::Draw(c.pool));
        EXPECT_EQ(drawn, c.drawn) << c.pool.size();
    }

    RoleCreatorForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->namePools[RandomNamePools::MaleFirst], (std::vector<std::string>{"Ma", "Mb", "Mc"}));
    // The fixture's name rows have the kinds 1 to 4 only, so the symbol pool has nothing in it.
    EXPECT_TRUE(form->namePools[RandomNamePools::Symbols].empty());
    std::set<std::string> male, female;
    for (int i = 0; i < 40; ++i) {
        form->OnClickRandomName();
        male.insert(form->nameInput.Get()->Value());
    }
    EXPECT_EQ(male, (std::set<std::string>{"MaSon", "MbSon"}));
    Select(*form, 2);  // career 3, Gender 2
    for (int i = 0; i < 20; ++i) {
        form->OnClickRandomName();
        // The two parts are taken apart by a bar so that the pool of each is visible. "Fb" and
        // "Mei" are the last of their pools, which leaves one possible pair.
        female.insert(form->firstName + "|" + form->secName);
    }
    EXPECT_EQ(female, (std::set<std::string>{"Fa|Lin"}));
    EXPECT_EQ(form->GetNameFomular2("X", true), "X") << "an empty symbol pool adds nothing";
    EXPECT_EQ(form->GetNameFomular2("Xy", true), "Xy");
}

TEST_F(RoleCreatorTest, TheCreationCheckMarksCellsAndDescriptionsAndGuardsTheCreate) {
    // The peer works through the steps in order, so the two create requests must arrive as
    // written: first Hero One with career 3, then Ann with career 4, the latter compared as a raw
    // payload.
    json script = {{"steps",
                    {{{"step", "expect"}, {"opcode", 9}},
                     {{"step", "login_reply"}, {"kind", "login"}, {"err", 0}},
                     {{"step", "expect"}, {"opcode", 18}},
                     {{"step", "expect"},
                      {"opcode", 14},
                      {"layout", json::array({json::array({"name", "string"}), json::array({"career", "u8"})})},
                      {"checks", {{"name", "Hero One"}, {"career", 3}}}},
                     {{"step", "expect"}, {"opcode", 14}, {"checks", {{"payload_hex", "0300416e6e04"}}}},
                     {{"step", "wait_close"}}}}};
    nettest::ScriptedPeer peer(script.dump());
    session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(PumpUntil([&] { return session->IsRunning(); }));
    // The condition is never true, so this simply runs frames for half a second while the login
    // exchange passes.
    PumpUntil([] { return false; }, 0.5);

    RoleCreatorForm* form = Open();
    ASSERT_NE(form, nullptr);
    // Career 3: level met, item not; career 1 (no condition in its row): both met.
    CheckEvent({3, 1}, {true, true}, {false, true});
    std::vector<RoleCreateItemSlot*> cells = Cells(*form);
    auto spriteOf = [](RoleCreateItemSlot* cell) { return cell->GetGameObject()->GetComponent<plaf::Sprite>()->spriteName; };
    EXPECT_EQ(spriteOf(cells[0]), "UnSelect");
    EXPECT_EQ(spriteOf(cells[2]), "NotSelect");
    EXPECT_EQ(spriteOf(cells[1]), "UnSelect") << "career 4 has no check entry: the template's sprite stays";

    Select(*form, 2);
    // The missing item is red and the level, which is met, is grey. Both come from the row's
    // createCondition {5001, 30}: the item's name and the level 30.
    EXPECT_EQ(form->miaosu.Get()->Text(), "About3\n\n[FF0000]Jade token[-]\n[DFDFDF]30[-][DFDFDF]LV[-]");
    form->OnClickCreateRole();
    EXPECT_EQ(prompts, (std::vector<std::string>{"Needs Jade token"}));

    // A new answer replaces the lists: now the level is short.
    CheckEvent({3}, {false}, {true});
    // Prompts pile up in the fixture, so they are cleared before each attempt to see that
    // attempt's own message.
    prompts.clear();
    form->OnClickCreateRole();
    EXPECT_EQ(prompts, (std::vector<std::string>{"Level too low"}));

    CheckEvent({3}, {true}, {true});
    prompts.clear();
    // The peer expects "Hero One": the blanks and the tab around the name are cut off, the blank
    // inside stays.
    form->nameInput.Get()->SetValue("  Hero One \t");
    form->OnClickCreateRole();
    EXPECT_TRUE(prompts.empty());

    // Career 4 has createCondition but no check entry: created without a test, its
    // description left as career 3's was.
    Select(*form, 1);
    EXPECT_EQ(form->miaosu.Get()->Text(), "About3\n\n[FF0000]Jade token[-]\n[DFDFDF]30[-][DFDFDF]LV[-]");
    form->nameInput.Get()->SetValue("Ann");
    form->OnClickCreateRole();
    EXPECT_TRUE(prompts.empty());
    // Gives the last request time to reach the peer before the session is shut down.
    PumpUntil([] { return false; }, 0.5);
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();

    // An event without its lists is logged and leaves no check behind.
    bus->AddNewEvent(MPEventArgs(MPETypes::CREATEROLE, 0, {std::string("bad")}));
    Step(2);
    EXPECT_TRUE(log.Contains("without its three lists"));
    EXPECT_TRUE(form->createableCharacter.empty());
}

TEST_F(RoleCreatorTest, ReturnGoesToTheLoginViewWithoutCharactersElseToTheSelectWindow) {
    RoleCreatorForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->OnClickReturn();
    Step(2);
    EXPECT_TRUE(log.Contains("Back to login view"));

    form = Open();
    ASSERT_NE(form, nullptr);
    InstPlayerPreviewInfo record;
    record.ipcInstID = 100;
    record.ipcNickName = "Old";
    auto item = std::make_shared<GC_CharacterItem>();
    item->LoadFromInstPlayerPreviewInfo(record);
    // The window reads this same list through the hook, so from now on the account has one
    // character and the way back changes.
    legacy->m_CharacterHandler->Characters().push_back(item);
    form->OnClickReturn();
    Step(3);
    const std::string stack = MainStack();
    EXPECT_NE(stack.find("RoleSelectorForm"), std::string::npos) << stack;
    EXPECT_EQ(stack.find("RoleCreatorForm #"), std::string::npos) << stack;
}

TEST_F(RoleCreatorTest, WithNoCareerOfferedTheCreateButtonOnlyWarns) {
    // The only career left has Type 0, so nothing is offered. The name table is absent as well,
    // which is why the random name at the end stays empty.
    tables.reset();
    tables = std::make_unique<uitest::UiTables>(std::vector<fixtures::TableValues>{
        {"HeroCreateInfo", json::array({Career(2, 1, 0)})}});
    RoleCreatorForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->roleDataList.empty());
    form->OnClickCreateRole();
    EXPECT_TRUE(log.Contains("no career to create"));
    form->OnClickRandomName();
    EXPECT_EQ(form->nameInput.Get()->Value(), "");
}

} // namespace
} // namespace handlertest
