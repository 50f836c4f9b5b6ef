// The character select window on the login road: the list and the models of the account's
// characters, picking, entering (against the scripted game server), the forced download,
// deleting with the delete-reset check, and going to creation.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include <nlohmann/json.hpp>

#include "app/AppTime.h"
#include "data/DataRules.h"
#include "data/ports/ItemPort.h"
#include "data/rows/ItemSideRows.h"
#include "features/items/ItemsModule.h"
#include "features/items/records/ItemSuitManager.h"
#include "frontend/RoleItemData.h"
#include "frontend/FrontendHooks.h"
#include "frontend/FrontendModule.h"
#include "frontend/RoleModelShow.h"
#include "frontend/RoleSelectSlots.h"
#include "frontend/RoleSelectorForm.h"
#include "handlers/LoginSupport.h"
#include "net/PeerHarness.h"
#include "platform/Bundle.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "ui/GeneratedBundle.h"
#include "ui/UIMainLayer.h"
#include "ui/UiRootSetUp.h"
#include "ui/UiScript.h"
#include "app/MPEventManager.h"
#include "ui/ports/PresentationPort.h"
#include "update/DownLoadManager.h"
#include "resources/ResourceHooks.h"
#include "world/CharacterHandler.h"
#include "platform/SceneManager.h"

namespace handlertest {
namespace {

using nlohmann::json;

// The model assembly's stand-in: records the parts and reports "all loaded" one frame later.
class StandInFashion : public UiFashionComponet {
public:
    // The arguments of one SetModlePart call. The defaulted comparison lets a test check all four
    // at once.
    struct Part {
        int32_t part;
        uint32_t item, career, transfers;
        bool operator==(const Part&) const = default;
    };
    // In the order of the calls. The window sends the parts from 0 to 15, so the index here is
    // also the part's number.
    std::vector<Part> parts;
    // One entry for each SetPartForgeLv call, null where the part has no item. The pointers are
    // borrowed, so they can be read only while the window's items live.
    std::vector<const RuleItem*> forged;
    uint32_t cls = 0;
    // Set by LoadModleParts and used up by the next OnFrame.
    bool pending = false;
    bool shadow = true;
    plaf::GameObject* mesh = nullptr;

    void ConfigureComponent(LocatableController*) override {}
    void SetFashionCls(uint32_t c) override { cls = c; }
    void SetModlePart(int32_t part, uint32_t id, uint32_t career, uint32_t transfers) override {
        parts.push_back({part, id, career, transfers});
    }
    void SetPartForgeLv(int32_t, const RuleItem* equip, bool) override { forged.push_back(equip); }
    // The call itself reports nothing. The callback comes from a later frame, as it would after
    // real loading, so the window cannot rely on a model that is ready when this returns.
    void LoadModleParts(UiAnimationComponent*) override { pending = true; }
    void DestoryAll() override {}
    void SetPlayerController(LocatableController*) override {}
    LocatableController* playerController() const override { return nullptr; }
    uint32_t GetLoadId(int) const override { return 0; }
    plaf::GameObject* MeshParent() const override { return mesh; }
    void SetShadowShow(bool show) override { shadow = show; }
    // The mesh hangs below the component's own object and exists from creation on, so MeshParent
    // has something to return before any load.
    void OnCreated() override { mesh = plaf::GameObject::Create("mesh", GetGameObject()); }
    void OnFrame() override {
        if (!pending) return;
        // Cleared before the callback runs: if the callback starts another load, that request
        // stays pending for the next frame instead of being wiped.
        pending = false;
        if (m_CallbackAll) m_CallbackAll();
    }
};

// Records what the window asks of a model's animation, without playing anything.
class StandInAnimation : public UiAnimationComponent {
public:
    std::vector<int32_t> states;
    // Empty until SetSafeArea is called, so a test can tell "never set" from "set to false".
    std::optional<bool> safeArea;
    // 99 is a value no test expects, so a call that never came shows up as a wrong number.
    uint32_t career = 99, gender = 99;
    bool ReInit() override { return true; }
    void EnterState(int32_t state, const std::string&, bool, float) override { states.push_back(state); }
    void SetCareerAndGender(uint32_t c, uint32_t g) override {
        career = c;
        gender = g;
    }
    void SetSafeArea(bool on) override { safeArea = on; }
};

// One PlayEffect call. Its position in the effects list plus one is the id the fixture's port
// returned for it.
struct Effect {
    std::string name;
    plaf::Vector3 pos;
    plaf::Vector3 scale;
};

// Puts the select window on code-built templates, five code-built model places and a presentation
// port that only records. The derived bundle fixture later exchanges the templates and the places
// but keeps the port.
class RoleSelectorTest : public LoginTest {
protected:
    RoleSelectorTest() {
        using uitest::ClientText;
        using uitest::TextRow;
        tables.reset();
        std::vector<json> texts;
        for (auto [id, text] : std::vector<std::pair<uint32_t, std::string>>{
                 {16104, "Waiting Login..."}, {16105, "Login failed"}, {7631, "No character"},
                 {16701, "Choose one"}, {16703, "No free place"}, {18213, "Reborn above {0}: delete?"},
                 {1131, "Delete?"}, {2226, "Yes"}, {2225, "No"}})
            texts.push_back(TextRow(ClientText(id), text));
        // The rows depend on each other: the reborn threshold is 2, suit effect 302 leads to the
        // gold suit prefab, and career 3 has a creation row that supplies its gender.
        tables = std::make_unique<uitest::UiTables>(std::vector<fixtures::TableValues>{
            {"string_text_list", json(texts)},
            {"GlobalValue", json::array({{{"Id", RoleSelectorForm::kGlobalDeleteResetReborn}, {"key", 2}}})},
            {"ResourceModel", json::array({{{"Id", 302}, {"strFile", "SFX/Suit/sfx_suit_gold.prefab"}}})},
            {"HeroCreateInfo", json::array({{{"Career", 3}, {"Gender", 1}}})},
            // Two pieces of one two-piece suit, for the items module's suit choice.
            {"ItemPrototype", json::array({{{"itemTypeID", kSuitTop}, {"itemClass", 1}}, {{"itemTypeID", kSuitBoots}, {"itemClass", 1}}})},
            {"ItemEquipSuit", json::array({{{"pieceSetID", 1}, {"itemTypeID", {kSuitTop, kSuitBoots}}, {"numOfSets", 2},
                                            {"StrengLevel", {5, 10, 15}}, {"effects", {301, 302, 303}}}})}});
        FrontendModule::Install();
        // places[i] is the object named "pos" plus i + 1. They have to stand before the window
        // opens, because it puts the models under them.
        for (int i = 1; i <= 5; ++i) places.push_back(plaf::GameObject::Create("pos" + std::to_string(i)));
        // Each place gets its own x (0, 2, 4, 6, 8), so the position of an effect tells which
        // place it was played at.
        for (size_t i = 0; i < places.size(); ++i)
            places[i]->GetTransform().SetLocalPosition({static_cast<float>(i) * 2, 0, 1});
        PresentationPort& port = PresentationPort::Get();
        port.AddFashionComponet = [](plaf::GameObject& holder) -> UiFashionComponet* {
            return holder.AddComponent<StandInFashion>();
        };
        port.AddAnimationComponent = [](plaf::GameObject& holder) -> UiAnimationComponent* {
            return holder.AddComponent<StandInAnimation>();
        };
        // The id is the list's size after adding, so the first effect has id 1. A test that finds
        // 1 in removed knows that the first effect was taken away.
        port.PlayEffect = [this](const std::string& name, plaf::GameObject*, bool, const plaf::Vector3& pos,
                                 const plaf::Quaternion&, const plaf::Vector3& scale, bool) -> int64_t {
            effects.push_back({name, pos, scale});
            return static_cast<int64_t>(effects.size());
        };
        port.RemoveEffect = [this](int64_t id) { removed.push_back(id); };
        FrontendHooks::Get().CharacterList = [this]() -> const CharacterHandler::CharacterList* {
            return &legacy->m_CharacterHandler->Characters();
        };
        AddTemplate("RoleSelectorForm", MakeTemplate());
        // Creation needs just a bare window here; these tests look at whether it is pushed, not at
        // what it shows.
        AddTestTemplate("RoleCreatorForm", 1);
    }
    // The port's functions and the list hook capture this fixture, so they are taken out before
    // its members are destroyed.
    ~RoleSelectorTest() override {
        PresentationPort::Get().Clear();
        FrontendModule::Uninstall();
    }

    // The same numbers are written out in the packed item text of the test with the suited
    // character; change both together.
    static constexpr uint32_t kSuitTop = 5101, kSuitBoots = 5102;

    // Builds the least the window needs: a panel, the grid with its cell pattern, and five compact
    // cells.
    plaf::GameObject* MakeTemplate() {
        auto* root = plaf::GameObject::Create("RoleSelectorForm", templates);
        root->AddComponent<plaf::Panel>();
        auto* form = root->AddComponent<RoleSelectorForm>();
        auto* gridObject = plaf::GameObject::Create("grid", root);
        auto* grid = gridObject->AddComponent<CodeShare::UIItemGrid>();
        auto* cell = plaf::GameObject::Create("cell", gridObject);
        auto* slot = cell->AddComponent<RoleSelectItemSlot>();
        slot->createObj = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("create", cell));
        slot->infoObj = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("info", cell));
        slot->nameLabel = plaf::Ref<plaf::Label>(plaf::GameObject::Create("name", cell)->AddComponent<plaf::Label>());
        // The single cell is the pattern of all grid entries, so its create and info objects and
        // its name label are wired up before it is assigned.
        grid->m_template = plaf::Ref<plaf::GameObject>(cell);
        form->itemGrid = plaf::Ref<CodeShare::UIItemGrid>(grid);
        for (int i = 0; i < 5; ++i) {
            auto* compact = plaf::GameObject::Create("solt" + std::to_string(i), root);
            auto* s = compact->AddComponent<RoleSelectListSlot>();
            s->nameLabel = plaf::Ref<plaf::Label>(plaf::GameObject::Create("name", compact)->AddComponent<plaf::Label>());
            // The order of adding counts: solt[i] shows the character of entry i.
            form->solt.emplace_back(s);
        }
        return root;
    }

    // Replaces the account's characters in the existing list, so the pointer given out by the hook
    // stays valid. A window that is already open is not told about it.
    void SetCharacters(const std::vector<InstPlayerPreviewInfo>& records) {
        auto& list = legacy->m_CharacterHandler->Characters();
        list.clear();
        for (const auto& r : records) {
            auto item = std::make_shared<GC_CharacterItem>();
            item->LoadFromInstPlayerPreviewInfo(r);
            list.push_back(item);
        }
    }
    // Career 1 and transfer number 2 are the defaults that come back in the recorded parts. A test
    // overwrites the fields that it varies.
    static InstPlayerPreviewInfo Record(uint32_t id, const std::string& name, uint32_t level = 10, uint32_t reborn = 0) {
        InstPlayerPreviewInfo r;
        r.ipcInstID = id;
        r.ipcNickName = name;
        r.ipcCareer = 1;
        r.ipcLevel = level;
        r.ipcRebornNum = reborn;
        r.ipcTransferNum = 2;
        return r;
    }
    // The ids count up from 100 and the names from Hero0, so the third character is 102, "Hero2".
    RoleSelectorForm* Open(size_t characters) {
        std::vector<InstPlayerPreviewInfo> records;
        for (size_t i = 0; i < characters; ++i)
            records.push_back(Record(static_cast<uint32_t>(100 + i), "Hero" + std::to_string(i)));
        return Open(records);
    }
    // The list is filled before the push, because the window builds its entries from it on
    // opening. The result is null if the window could not be made.
    RoleSelectorForm* Open(const std::vector<InstPlayerPreviewInfo>& records) {
        SetCharacters(records);
        auto* form = dynamic_cast<RoleSelectorForm*>(Push("RoleSelectorForm"));
        Step(2);
        return form;
    }
    // A failed ASSERT returns from this helper only; the test goes on and fails at its next
    // expectation.
    void Connect(nettest::ScriptedPeer& peer) {
        session->ConnectServer("127.0.0.1", peer.Port());
        ASSERT_TRUE(PumpUntil([&] { return session->IsRunning(); }));
        // The login reply and the list request go by before the window acts.
        PumpUntil([] { return false; }, 0.5);
    }
    // The exchange each scripted connection begins with: the login request, its reply, and the
    // request for the character list.
    static json LoginSteps() {
        return {{{"step", "expect"}, {"opcode", 9}},
                {{"step", "login_reply"}, {"kind", "login"}, {"err", 0}},
                {{"step", "expect"}, {"opcode", 18}}};
    }
    // Puts the common login steps in front, so a test writes down just what its own actions send.
    static json Script(json steps) {
        json all = LoginSteps();
        for (auto& s : steps) all.push_back(s);
        return {{"steps", all}};
    }
    // The window creates the "Fashion" child itself. Null means that it put no model holder at
    // this place; a holder without parts means that the place belongs to no character.
    StandInFashion* FashionAt(size_t place) const {
        plaf::GameObject* holder = places[place]->FindChild("Fashion");
        return holder ? holder->GetComponent<StandInFashion>() : nullptr;
    }

    std::vector<plaf::GameObject*> places;
    std::vector<Effect> effects;
    std::vector<int64_t> removed;
};

TEST_F(RoleSelectorTest, ThreeCharactersFillFiveEntriesAndTheFirstIsSelected) {
    RoleSelectorForm* form = Open(3);
    ASSERT_NE(form, nullptr);
    // The list is filled up to five entries whatever the number of characters; currRoleCount keeps
    // the real number, 3.
    ASSERT_EQ(form->roleItemList.size(), 5u);
    auto entry = [&](size_t i) { return std::dynamic_pointer_cast<GC_CharacterItem>(form->roleItemList[i]); };
    EXPECT_FALSE(entry(2)->IsEmptyPlace());
    EXPECT_TRUE(entry(3)->IsEmptyPlace());
    EXPECT_EQ(entry(3), entry(4)) << "one shared empty place";
    EXPECT_EQ(form->currRoleCount, 3u);
    ASSERT_EQ(form->solt.size(), 5u);
    ASSERT_NE(form->solt[0].Get(), nullptr);
    // The reference must lead to the cell of the opened window. If it still pointed into the
    // template, the parent would be the template's root.
    EXPECT_EQ(form->solt[0].Get()->GetGameObject()->Parent(), form->GetGameObject());
    EXPECT_NE(form->solt[0].Get()->itemData, nullptr);
    int shown = 0;
    for (const auto& ref : form->solt) shown += ref.Get()->GetGameObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3);
    EXPECT_NE(MainStack().find("Hero2"), std::string::npos) << MainStack();

    // Places 4 and 5 are asked for nothing; 1 to 3 get the 16 parts with career and transfers.
    EXPECT_TRUE(FashionAt(3)->parts.empty());
    EXPECT_TRUE(FashionAt(4)->parts.empty());
    ASSERT_EQ(FashionAt(0)->parts.size(), 16u);
    // Part 6 is there with item 0 because the record has no items; 1 and 2 are the career and the
    // transfer number that Record sets.
    EXPECT_EQ(FashionAt(0)->parts[6], (StandInFashion::Part{6, 0, 1, 2}));

    // Entry 0 selected: the selection effect at place 1's model with scale 1.5.
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].name, "sfx_xjtx_01");
    EXPECT_EQ(effects[0].pos, places[0]->GetTransform().Position());
    EXPECT_EQ(effects[0].scale, (plaf::Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(form->currRoleItem, entry(0));

    // After "all loaded": mesh shown on the GUI layer, idle, no shadow; an unarmed model stands safe.
    StandInFashion* fashion = FashionAt(0);
    EXPECT_EQ(fashion->mesh->GetTransform().LocalScale(), (plaf::Vector3{1, 1, 1}));
    // The layer decides which camera draws the model, so the mesh has to be moved there once the
    // parts are loaded.
    EXPECT_EQ(fashion->mesh->Layer(), plaf::LayerMask::NameToLayer("GUILayer"));
    EXPECT_FALSE(fashion->shadow);
    auto* animation = fashion->GetGameObject()->GetComponent<StandInAnimation>();
    EXPECT_EQ(animation->states, (std::vector<int32_t>{UiAnimationComponent::ACTION_STATE_IDLE}));
    // Compared with an optional, so the check also fails if the stance was never set.
    EXPECT_EQ(animation->safeArea, std::optional<bool>(true));

    // Clicking the model at place 2 selects entry 1 and unselects place 1's model.
    plaf::GameObject* clickTarget = plaf::GameObject::Create("1", places[1]);
    // The index is read from the clicked object's name: "1" picks entry 1. Its parent, place 2, is
    // not what decides.
    form->OnClickPlayerModel(clickTarget);
    Step();
    EXPECT_EQ(form->currRoleItem, entry(1));
    EXPECT_EQ(removed, (std::vector<int64_t>{1}));
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[1].pos, places[1]->GetTransform().Position());

    // A place object that is not a number is refused with a log line.
    plaf::GameObject* stray = plaf::GameObject::Create("stray", places[1]);
    form->OnClickPlayerModel(stray);
    EXPECT_TRUE(log.Contains("is not an entry index"));
}

TEST_F(RoleSelectorTest, SuitEffectIndexIsTheLastThresholdNotAboveTheLevel) {
    struct Case {
        std::vector<uint32_t> thresholds;
        uint32_t level;
        size_t index;
    };
    // Level 12 lies between 10 and 15 and gives index 1; 15 is reached exactly and gives 2; 3 is
    // below the first threshold and still gives 0; 99 stays at the last index; an empty list gives
    // 0.
    for (const Case& c : std::vector<Case>{{{5, 10, 15}, 12, 1}, {{5, 10, 15}, 15, 2}, {{5, 10, 15}, 3, 0},
                                           {{5, 10, 15}, 99, 2}, {{}, 4, 0}})
        EXPECT_EQ(DataRules::SuitEffectIndex(c.thresholds, c.level), c.index) << c.level;
}

// A display-only item of the appearance-item slot's stand-in, with its forge level.
class AppearanceItem : public RuleItem {
public:
    AppearanceItem(uint32_t type, uint32_t forge) : type(type), forge(forge) {}
    uint32_t GetItemTypeID() const override { return type; }
    // The getters for the prototypes and the properties return null, so a model can be built from
    // the type and the forge level alone.
    const ItemPrototype* GetItemProto() const override { return nullptr; }
    const ItemEquipPrototype* GetEquipProto() const override { return nullptr; }
    const RuleItemProp* GetRuleItemProp() const override { return nullptr; }
    uint32_t type, forge;
};

TEST_F(RoleSelectorTest, PackedItemsGiveTheSixteenPartsWithTheirForgeLevelsAndTheStance) {
    // Type 0 yields no item, which is how the parts without equipment come to a null in the forged
    // list.
    ItemPort::Get().MakeAppearenceItem = [](uint32_t type, uint32_t forge, bool) -> std::shared_ptr<const RuleItem> {
        return type ? std::make_shared<AppearanceItem>(type, forge) : nullptr;
    };
    // Entries: slot (attach type - 1), item type, forge level, extra. Slot 5 is the weapon, 13 the wing.
    InstPlayerPreviewInfo armed = Record(100, "Armed");
    armed.ipcCareer = 3;
    armed.ipcTransferNum = 1;
    // Read in groups of four: slot 0 is attach type 1 with item 5001 at forge level 2, slot 5 is
    // type 6 with 7001 at level 4, and slot 13 is type 14 with 8001 at level 6.
    armed.ipcEffectItems = "0,5001,2,0,5,7001,4,0,13,8001,6,1";
    InstPlayerPreviewInfo wingOnly = Record(101, "Wing");
    wingOnly.ipcEffectItems = "13,8002,0,0";
    InstPlayerPreviewInfo plain = Record(102, "Plain");
    plain.ipcEffectItems = "0,5001,1,0";
    RoleSelectorForm* form = Open({armed, wingOnly, plain});
    ASSERT_NE(form, nullptr);

    StandInFashion* fashion = FashionAt(0);
    ASSERT_EQ(fashion->parts.size(), 16u);
    EXPECT_EQ(fashion->cls, 3u);
    // All 16 parts are checked: the three with items and the thirteen that must be sent with item
    // 0. Each carries career 3 and transfer number 1 from the record.
    for (int32_t t = 0; t < 16; ++t) {
        const uint32_t item = t == 1 ? 5001 : t == 6 ? 7001 : t == 14 ? 8001 : 0;
        EXPECT_EQ(fashion->parts[t], (StandInFashion::Part{t, item, 3, 1})) << t;
    }
    // Minus one stands for "no item", which keeps it apart from an item whose forge level is 0.
    auto forgeOf = [&](int32_t t) {
        auto* item = dynamic_cast<const AppearanceItem*>(fashion->forged[t]);
        return item ? static_cast<int>(item->forge) : -1;
    };
    ASSERT_EQ(fashion->forged.size(), 16u);
    EXPECT_EQ(forgeOf(1), 2);
    EXPECT_EQ(forgeOf(6), 4);
    EXPECT_EQ(forgeOf(14), 6);
    EXPECT_EQ(forgeOf(0), -1);
    auto* animation = fashion->GetGameObject()->GetComponent<StandInAnimation>();
    EXPECT_EQ(animation->career, 3u);
    EXPECT_EQ(animation->gender, 1u) << "the gender of the career's creation row";
    EXPECT_EQ(animation->safeArea, std::optional<bool>(false)) << "armed";

    // A wing alone keeps the armed stance; a top alone does not.
    EXPECT_FALSE(form->m_characterFashion[1]->m_characterState);
    EXPECT_TRUE(form->m_characterFashion[2]->m_characterState);
    // The port outlives the test, so the function is taken out again for the tests that follow.
    ItemPort::Get().MakeAppearenceItem = nullptr;
}

TEST_F(RoleSelectorTest, AnAssembledModelPlaysTheEffectOfTheSuitLevelReachedOnItsPlace) {
    // The hook returns a pointer to this local, so it has to live until the hook is cleared at the
    // end of the test.
    ItemEquipSuit suit;
    suit.StrengLevel = {5, 10, 15};
    suit.effects = {301, 302, 303};
    // Answers with level 12 whatever the character wears, which leaves the choice of the effect as
    // the only thing tested.
    FrontendHooks::Get().GetBestForgeSuit = [&](const auto&) {
        return std::optional<FrontendHooks::ForgeSuit>(FrontendHooks::ForgeSuit{&suit, 12});
    };
    std::vector<plaf::GameObject*> targets;
    // Takes the place of the fixture's function and also notes the target, but only for effects
    // that follow it. The ids begin at 101, so the selection effect is 101 and the suit effect
    // 102.
    PresentationPort::Get().PlayEffect = [&](const std::string& name, plaf::GameObject* target, bool follow,
                                             const plaf::Vector3& pos, const plaf::Quaternion&,
                                             const plaf::Vector3& scale, bool) -> int64_t {
        effects.push_back({name, pos, scale});
        targets.push_back(follow ? target : nullptr);
        return static_cast<int64_t>(100 + effects.size());
    };
    RoleSelectorForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    std::vector<std::string> names;
    for (const Effect& e : effects) names.push_back(e.name);
    // The selection effect on opening, then the suit effect of level 10 (index 1) once assembled.
    EXPECT_EQ(names, (std::vector<std::string>{"sfx_xjtx_01", "sfx_suit_gold"}));
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[1], FashionAt(0)->GetGameObject()) << "follows the model";
    form->Close();
    Step(2);
    EXPECT_NE(std::find(removed.begin(), removed.end(), 102), removed.end()) << "closing drops the suit effect";
    FrontendHooks::Get().GetBestForgeSuit = nullptr;
}

TEST_F(RoleSelectorTest, TheItemsModuleChoosesTheSuitOfTheCharactersPieces) {
    ItemsModule::Install();
    // The suit configuration is read from the table rows that the fixture has put in place, so it
    // can be loaded only now.
    ItemSuitManager::Instance().LoadSuitCfg();
    // The top forged to 12 and the boots to 14 complete the suit at 12: the effect of level 10.
    InstPlayerPreviewInfo suited = Record(100, "Suited");
    // A suit counts at its weakest piece: the lower of 12 and 14 is 12, which again gives index 1
    // and effect 302.
    suited.ipcEffectItems = "0,5101,12,0,4,5102,14,0";
    RoleSelectorForm* form = Open({suited});
    ASSERT_NE(form, nullptr);
    std::vector<std::string> names;
    for (const Effect& e : effects) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"sfx_xjtx_01", "sfx_suit_gold"}));
    // The manager is shared by the whole process. Assigning a fresh one drops the suits of this
    // test's tables.
    ItemSuitManager::Instance() = ItemSuitManager();
    ItemsModule::Uninstall();
}

TEST_F(RoleSelectorTest, EnteringSendsTheFirstCharacterAndATimeOutLeavesForTheLoginScene) {
    // The payload is the character's id, 100 or hexadecimal 64, as four bytes with the lowest
    // first.
    json script = Script({{{"step", "expect"}, {"opcode", 20}, {"checks", {{"payload_hex", "64000000"}}}},
                          {{"step", "wait_close"}}});
    nettest::ScriptedPeer peer(script.dump());
    Connect(peer);
    // Waits until the peer itself has reported the connection, so that the login is not sent to a
    // peer that is still starting.
    ASSERT_TRUE(PumpUntil([&] { return peer.Output().find("ACCEPT") != std::string::npos; }));
    RoleSelectorForm* form = Open(2);
    ASSERT_NE(form, nullptr);
    // With nothing chosen, entering falls back to the first character of the list, the one with id
    // 100.
    form->currRoleItem = nullptr;  // the list untouched
    form->EnterGame();
    ASSERT_TRUE(PumpUntil([&] { return reconnect->lastChoosePlayerId() == 100; })) << peer.Output();
    EXPECT_NE(MainStack().find("Waiting Login..."), std::string::npos) << MainStack();
    // The peer never answers the login. 31 stepped seconds run past the waiting time, and the
    // failure message must then come exactly once.
    StepSeconds(31);
    EXPECT_EQ(prompts, (std::vector<std::string>{"Login failed"}));
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(RoleSelectorTest, AnEmptyPlaceOrAForcedDownloadSendsNoLogin) {
    RoleSelectorForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    // With one character the entries from index 1 on are empty places, so entry 3 is one of them.
    form->currRoleItem = std::dynamic_pointer_cast<GC_CharacterItem>(form->roleItemList[3]);
    form->EnterGame();
    Step();
    EXPECT_EQ(MainStack().find("Waiting Login..."), std::string::npos);

    form->currRoleItem = nullptr;
    legacy->m_CharacterHandler->Characters().clear();
    // Both lists are emptied, the account's and the window's own copy; otherwise the fall-back to
    // the first character would still find one.
    form->characterItemList.clear();
    form->EnterGame();
    // The prompts were not cleared in between, so a count of one also says that the empty place
    // before gave no message.
    EXPECT_EQ(prompts.size(), 1u) << "no characters";
}

TEST_F(RoleSelectorTest, FilesLeftInTheSilentStepOfferTheForcedDownloadInsteadOfTheLogin) {
    auto* downloads = plaf::GameObject::Create("downloads")->AddComponent<DownLoadManager>();
    // One file waits in the silent step, which is enough to hold the login back.
    downloads->AddNeedDownLoadFiles(DownLoadStep::DLS_Silence, "late.bundle", 10);
    RoleSelectorForm* form = Open({Record(100, "Ann", 12), Record(101, "Bob", 25)});
    ASSERT_NE(form, nullptr);
    form->EnterGame();  // entry 0, chosen on opening: any file up to level 12 forces the download
    Step();
    EXPECT_TRUE(downloads->popForceDown);
    // The level comes from the chosen character Ann, 12, and not from Bob's 25.
    EXPECT_EQ(downloads->m_nCurForceDownLoadLevel.load(), 12);
    EXPECT_EQ(MainStack().find("Waiting Login..."), std::string::npos) << MainStack();
}

TEST_F(RoleSelectorTest, CreateNeedsAFreePlaceAndTheNewListSelectsItsIndex) {
    // Five characters take all five entries, so there is no empty place to create in.
    RoleSelectorForm* form = Open(5);
    ASSERT_NE(form, nullptr);
    form->OnClickBtnCreatePlayer();
    EXPECT_EQ(prompts.size(), 1u) << "no free place";
    EXPECT_NE(MainStack().find("RoleSelectorForm"), std::string::npos);
}

TEST_F(RoleSelectorTest, CreateWithAFreePlaceSendsTheCheckAndPushesTheCreateWindow) {
    json script = Script({{{"step", "expect"}, {"opcode", 25}}, {{"step", "wait_close"}}});
    nettest::ScriptedPeer peer(script.dump());
    Connect(peer);
    RoleSelectorForm* form = Open(3);
    ASSERT_NE(form, nullptr);
    form->OnClickBtnCreatePlayer();
    Step(2);
    // Three characters occupy the indices 0 to 2, so the new one will stand at 3. The window
    // remembers this index to select it once the new list arrives.
    EXPECT_EQ(form->createPlayerIndex, 3);
    std::string stack = MainStack();
    EXPECT_NE(stack.find("RoleCreatorForm"), std::string::npos) << stack;
    EXPECT_EQ(stack.find("RoleSelectorForm #"), std::string::npos) << stack;
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(RoleSelectorTest, DeleteAsksTheResetStateOfACharacterRebornAboveTheThreshold) {
    // Taken from the server clock, since the reset times in the replies are compared with server
    // time and not with the local one.
    const int64_t now = AppTime::RealServerTime();
    // One question and its answer: the request must name character 200, and the reply carries the
    // reset time and an error code.
    auto rpc = [](int64_t time, int32_t err = 0) {
        return json::array({{{"step", "expect"},
                             {"opcode", 879},
                             {"rpc", true},
                             {"layout", json::array({json::array({"playerID", "u32"})})},
                             {"checks", {{"playerID", 200}}}},
                            {{"step", "reply_rpc"}, {"fields", json::array({json::array({"i64", time})})}, {"err", err}}});
    };
    json steps = json::array();
    // Adds the steps one by one, so that the script stays a flat list and not a list of lists.
    auto add = [&](json more) {
        for (auto& s : more) steps.push_back(s);
    };
    add(rpc(now + 3600));                                         // the reset time lies ahead: deleted at once
    add({{{"step", "expect"}, {"opcode", 16}, {"checks", {{"payload_hex", "c8000000"}}}}});
    add(rpc(0));                                                  // never reset: the box names the threshold
    add({{{"step", "expect"}, {"opcode", 16}, {"checks", {{"payload_hex", "c8000000"}}}}});
    add(rpc(now - 3600));                                         // a past time: the plain confirm box
    add(rpc(now + 3600, 5));                                      // an error reply: nothing
    add({{{"step", "expect"}, {"opcode", 18}}});                  // DELETEROLE asks for the list again
    add({{{"step", "wait_close"}}});
    nettest::ScriptedPeer peer(Script(steps).dump());
    Connect(peer);
    // The threshold is 2 and must be exceeded: Low with 2 is not asked about, High with 3 is. That
    // is why each scripted request names 200.
    RoleSelectorForm* form = Open({Record(100, "Low", 10, 2), Record(200, "High", 10, 3)});
    ASSERT_NE(form, nullptr);
    // Sets the marks on the compact cells directly. All are cleared first, since the deletion goes
    // by the marked cell and exactly one may be marked.
    auto mark = [&](size_t i) {
        for (const auto& ref : form->solt) ref.Get()->IsSelected(false);
        form->solt[i].Get()->IsSelected(true);
    };
    // Clicks through the real message box; the result is false if the button is not found, so
    // callers assert it.
    auto click = [&](const char* button) {
        CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
        return script.RunText(std::string("click MessageBox/ButtonPanel/") + button + "\n");
    };
    auto boxShows = [&](const std::string& text) { return MainStack().find(text) != std::string::npos; };

    // No compact cell is marked yet, so the window asks for a choice and sends nothing.
    form->OnClickDeleteRole();
    EXPECT_EQ(prompts, (std::vector<std::string>{"Choose one"}));

    // The replies are waited for with the fake clock still, so that the requests' time-out
    // does not run out in frames while a slow peer answers.
    mark(1);
    form->OnClickDeleteRole();
    // No visible sign tells that the reply has come, so the test waits until no request is open
    // and then makes sure that there is no box.
    ASSERT_TRUE(WaitReal([&] { return session->PendingRequestCount() == 0; })) << peer.Output();
    EXPECT_FALSE(boxShows("MessageBox #")) << "deleted without a box";
    mark(1);
    form->OnClickDeleteRole();
    ASSERT_TRUE(WaitReal([&] { return boxShows("Reborn above 2: delete?"); })) << peer.Output() << MainStack();
    ASSERT_TRUE(click("btn_confirm"));
    Step();
    // Later steps therefore have to mark the character again before the next deletion.
    EXPECT_FALSE(form->solt[1].Get()->IsSelected()) << "the confirm clears the mark";

    mark(1);
    form->OnClickDeleteRole();
    // The plain question must stand alone: the second condition rules out the box that names the
    // threshold.
    ASSERT_TRUE(WaitReal([&] { return boxShows("Delete?") && !boxShows("Reborn"); })) << MainStack();
    ASSERT_TRUE(click("btn_cancel"));
    Step();
    EXPECT_TRUE(form->solt[1].Get()->IsSelected());

    // The cancel left the mark in place, so character 200 is asked about once more, this time to
    // get the error reply.
    form->OnClickDeleteRole();
    PumpUntil([] { return false; }, 0.5);
    EXPECT_FALSE(boxShows("MessageBox #")) << MainStack();

    // Below the threshold the box comes at once; cancel sends nothing.
    mark(0);
    // Low is not above the threshold, so no request goes out and a single frame is enough for the
    // box. The script would fail on an extra question.
    form->OnClickDeleteRole();
    Step();
    EXPECT_TRUE(boxShows("Delete?")) << MainStack();
    ASSERT_TRUE(click("btn_cancel"));

    MPEventManager::Instance()->AddNewEvent(MPETypes::DELETEROLE);
    PumpUntil([] { return false; }, 0.5);
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(RoleSelectorTest, ANewListSelectsTheEntryWhereCreationStarted) {
    RoleSelectorForm* form = Open(3);
    ASSERT_NE(form, nullptr);
    // Set by hand in place of a trip through the create window. It differs from entry 0, which
    // opening selects, so the change can be seen.
    form->createPlayerIndex = 2;
    MPEventManager::Instance()->AddNewEvent(MPETypes::CREATOR_PLAYER_SUCCESSFUL);
    Step(2);
    EXPECT_EQ(form->currRoleItem, form->roleItemList[2]);
}


// The window and its cells from the gui bundle, on the login scene of its bundle.
class RoleSelectorBundleTest : public RoleSelectorTest {
protected:
    RoleSelectorBundleTest() {
        // The base constructor has already made objects with the names pos1 to pos5. They must be
        // gone at once, or the search by name below could find them instead of the scene's.
        for (plaf::GameObject* place : places) plaf::GameObject::DestroyImmediate(place);
        places.clear();
        gui = uitest::GuiBundle();
        scene = uitest::GeneratedBundle("login_scene", "Scene/xuanjue", json::object());
        auto load = plaf::SceneManager::LoadSceneAdditiveAsync("xuanjue");
        // At most ten frames are spent, so a load that never finishes fails at the check below
        // instead of hanging the test.
        for (int i = 0; i < 10 && !load->IsDone(); ++i) Step();
        EXPECT_TRUE(load->Succeeded());
        for (int i = 1; i <= 5; ++i) places.push_back(plaf::GameObject::Find("pos" + std::to_string(i)));
        // Without the code-built template the window can only come from the bundle.
        templateByName.erase("RoleSelectorForm");
        uitest::UseTemplates({uitest::BundleTemplates(gui), uitest::CodeTemplates(templateByName), uitest::BuiltInTemplates()});
    }
    // Runs before the base destructor, so the two bundles are let go while the port and the hooks
    // are still installed.
    ~RoleSelectorBundleTest() override {
        gui.reset();
        scene.reset();
    }
    // Sends one click line through the script runner; false means that the path did not lead to
    // something that can be clicked.
    static bool Click(const std::string& path) {
        CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
        return script.RunText("click " + path + "\n");
    }
    // Counting the places where a text occurs in the dump shows how many cells have it, which a
    // plain search could not tell.
    static size_t Count(const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    // Held while the test runs, as the window's templates and the login scene are loaded from
    // them.
    std::shared_ptr<plaf::AssetBundle> gui, scene;
};

TEST_F(RoleSelectorBundleTest, ThreeCharactersShowFiveEntriesThreeCompactCellsAndTheirModels) {
    ASSERT_EQ(places.size(), 5u);
    // A null here means that the scene lacks a place with that name; the test stops before the
    // pointers are used.
    for (plaf::GameObject* place : places) ASSERT_NE(place, nullptr);
    RoleSelectorForm* form = Open(3);
    ASSERT_NE(form, nullptr);
    const std::string dump = MainStack();
    EXPECT_EQ(Count(dump, "create [Sprite role_create"), 2u) << dump;  // the two empty places
    EXPECT_EQ(Count(dump, "close [Sprite btn_delete"), 3u) << dump;
    EXPECT_EQ(Count(dump, "[Sprite role_compact_bg"), 3u) << dump;   // compact cells 3 and 4 hidden
    EXPECT_EQ(Count(dump, "name [Label \"Hero2\"]"), 2u) << dump;   // list entry and compact cell
    EXPECT_TRUE(FashionAt(3)->parts.empty());
    EXPECT_TRUE(FashionAt(4)->parts.empty());
    EXPECT_EQ(FashionAt(2)->parts.size(), 16u);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].name, "sfx_xjtx_01");
    EXPECT_EQ(effects[0].pos, places[0]->GetTransform().Position());
    EXPECT_EQ(effects[0].scale, (plaf::Vector3{1.5f, 1.5f, 1.5f}));

    // The compact cell "1" names entry 1: it is selected, place 1's model unselected.
    ASSERT_TRUE(Click("RoleSelectorForm/Compact/1"));
    Step();
    EXPECT_EQ(form->currRoleItem, form->roleItemList[1]);
    EXPECT_EQ(removed, (std::vector<int64_t>{1}));
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[1].pos, places[1]->GetTransform().Position());
    EXPECT_TRUE(form->solt[1].Get()->IsSelected());
    EXPECT_FALSE(form->solt[0].Get()->IsSelected());

    // A list cell's delete object asks first; the create object of an empty place goes to creation.
    ASSERT_TRUE(Click("RoleSelectorForm/List/Grid/1000/info/close"));
    Step();
    EXPECT_NE(MainStack().find("Delete?"), std::string::npos) << MainStack();
    // The box is closed before the next click, so that it does not stand in front of the list.
    ASSERT_TRUE(Click("MessageBox/ButtonPanel/btn_cancel"));
    Step();
    ASSERT_TRUE(Click("RoleSelectorForm/List/Grid/1003/create"));
    Step(2);
    EXPECT_NE(MainStack().find("RoleCreatorForm"), std::string::npos) << MainStack();
    // Going to creation drops the selection, so the old character is not taken for the chosen one
    // afterwards.
    EXPECT_EQ(form->currRoleItem, nullptr);
}

TEST(RoleItemDataTest, FashionCompleteMarksTheModelLoadedAndResetsItsSpringBones) {
    // Counts the calls, so that a second reset would be noticed as well as a missing one.
    struct Bone : SpringBoneBase {
        int resets = 0;
        void ResetBone() override { ++resets; }
    };
    // There is no fixture here, so the test brings its own frame driver, made before the first
    // object and destroyed last.
    plaf::FrameDriver driver;
    plaf::GameObject* model = plaf::GameObject::Create("model");
    auto* data = model->AddComponent<RoleItemData>();
    // The bone sits on a child object, so the reset has to search below the model and not just on
    // it.
    auto* bone = plaf::GameObject::Create("bone", model)->AddComponent<Bone>();
    data->FashionComplete();
    EXPECT_TRUE(data->isLoaded);
    EXPECT_EQ(bone->resets, 1);
}

} // namespace
} // namespace handlertest
