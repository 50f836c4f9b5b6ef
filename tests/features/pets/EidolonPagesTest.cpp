// The eidolon hub and its info page against the scripted game server (127.0.0.1): the
// requests as declared, the shared records and cells, the hub's page switching and first-get
// mode, and the info page's reloads, fight, rename, wash and save. The game state behind the
// pages is the real one, reached through the slots player control fills.
#include <gtest/gtest.h>

#include "control/EidolonFills.h"
#include "control/GameState.h"
#include "data/ObjectDef.h"
#include "features/pets/PetTestScene.h"
#include "features/pets/eidolons/Actor.h"
#include "features/pets/eidolons/EidolonCells.h"
#include "features/pets/eidolons/EidolonData.h"
#include "features/pets/eidolons/EidolonMessages.h"
#include "features/pets/eidolons/EidolonSlotData.h"
#include "features/pets/eidolons/EidolonTableForm.h"
#include "features/pets/eidolons/zov_PetCultivateView.h"
#include "features/pets/eidolons/zov_PetFashionView.h"
#include "features/pets/eidolons/zov_PetInfoView.h"
#include "features/pets/eidolons/zov_PetPupsView.h"
#include "features/pets/eidolons/zov_PetSkillView.h"
#include "features/items/TipsTestText.h"
#include "net/MessageSamples.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "resources/SfxUILoader.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UiTables.h"
#include "ui/text/ColorTools.h"
#include "ui/ports/PetPort.h"
#include "ui/widgets/UINormal3DModel.h"
#include "world/Hero.h"

namespace eidolontest {
namespace {

using nlohmann::json;
using pettest::Answer;
using pettest::Result;

// Creature rows: the fox (named "Ember Fox") and, on the cat item's id, the "Cat Spirit".
constexpr uint32_t kFox = 60;
constexpr uint32_t kLife = 1, kAttack = 20;
// Global values 10082 (the switch price in gold) and 10303 (the kind never listed).
constexpr uint32_t kSwitchCheque = 11, kSwitchPrice = 100, kNeverShown = 8;

template <class M> class EidolonMessage : public ::testing::Test {};
template <class... M> ::testing::Types<M...> AsTypes(netmsg::TypeList<M...>);
using EidolonMessages = decltype(AsTypes(EidolonMessageTypes{}));
TYPED_TEST_SUITE(EidolonMessage, EidolonMessages);

TYPED_TEST(EidolonMessage, SampleRoundTripsAndEveryTruncationIsRefused) {
    nettest::CheckCodec(nettest::Sample<TypeParam>());
    nettest::CheckCodec(TypeParam{});
}

json F(const char* kind, json value) { return json::array({kind, std::move(value)}); }

// The 455 reply: the fox with that name, fight state and attributes, one skill, `cores` active
// inner cores (levels 1 to 4 each).
json ActorReply(const std::string& name, bool fighting, const std::vector<std::pair<uint32_t, double>>& attrs,
                uint8_t cores = 0) {
    json f = json::array({F("bool", true), F("u32", kFox), F("bool", false), F("u8", 0), F("u8", 1), F("u32", 7001),
                          F("u32", 1), F("string", name), F("bool", fighting), F("u8", attrs.size())});
    for (const auto& [id, value] : attrs) {
        f.push_back(F("u32", id));
        f.push_back(F("f64", value));
    }
    f.push_back(F("u8", 0));
    f.push_back(F("u8", cores));
    for (uint8_t core = 0; core < cores; ++core)
        for (uint32_t level = 1; level <= 4; ++level) f.push_back(F("u32", level));
    return f;
}

// The 456 reply: cells present (the fox with one cap and one skill), absent, present; the
// unlocked kinds (60 and 61 unless given).
json OffspringReply(const std::vector<uint32_t>& kinds = {kFox, kFox + 1}) {
    json f = json::array({F("u8", 3)});
    for (bool present : {true, false, true}) {
        f.push_back(F("bool", present));
        if (!present) continue;
        for (json field : {F("u32", kFox), F("bool", true), F("u8", 1), F("u32", kAttack), F("f64", 40.0), F("u8", 1),
                           F("u32", 7002), F("u32", 3)})
            f.push_back(std::move(field));
    }
    f.push_back(F("u16", kinds.size()));
    for (uint32_t kind : kinds) f.push_back(F("u32", kind));
    return f;
}

json Rich(double value) { return json::array({F("f64", value)}); }

json Steps(std::initializer_list<json> parts) {
    json all = json::array();
    for (const json& part : parts)
        for (const json& step : part) all.push_back(step);
    return all;
}

// What redraw steps the hub and its info page send when shown: 455 then 472.
json Reload(const std::string& name = "", bool fighting = false, double rich = 12.6, uint8_t cores = 0) {
    return Steps({Answer(455, ActorReply(name, fighting, {{kLife, 1200.0}, {kAttack, 0.0}}, cores)), Answer(472, Rich(rich))});
}

json Actor455(uint8_t cores = 0) { return Answer(455, ActorReply("", false, {{kLife, 1200.0}}, cores)); }

std::string Text(const plaf::Ref<plaf::Label>& label) { return label ? label->Text() : "(none)"; }

bool Active(const plaf::GameObject* object) { return object && object->ActiveSelf(); }

class EidolonTest : public pettest::PetScene {
protected:
    void SetUp() override {
        PetScene::SetUp();
        SfxUILoader::RegisterClass();  // the pages' one-shot effects
        GameState::NewInstance();
        EidolonFills::Install(fills);
    }
    void TearDown() override {
        fills.ClearAll();
        PetScene::TearDown();
    }

    std::vector<fixtures::TableValues> FixtureTables() const override {
        std::vector<fixtures::TableValues> tables = PetScene::FixtureTables();
        for (fixtures::TableValues& table : tables) {
            if (table.cls == "string_text_list") {
                table.rows.push_back(uitest::TextRow((uint64_t{8} << 32) | kFox, "Ember Fox"));
                table.rows.push_back(uitest::TextRow((uint64_t{8} << 32) | pettest::kCatItem, "Cat Spirit"));
                table.rows.push_back(uitest::TextRow(16000 + kLife, "Life"));
                table.rows.push_back(uitest::TextRow(16000 + kAttack, "Attack"));
                for (uint32_t id = 6175; id <= 6180; ++id)
                    table.rows.push_back(uitest::TextRow(uitest::ClientText(id), "text " + std::to_string(id)));
                table.rows.push_back(uitest::TextRow(uitest::ClientText(6181), "Costs {0} {1}"));
                for (uint32_t id : {6182u, 6183u})
                    table.rows.push_back(uitest::TextRow(uitest::ClientText(id), "text " + std::to_string(id)));
                for (uint32_t id : {6170u, 6171u, 6172u, 6173u, 6174u, 6185u, 6186u, 6189u, 6190u, 6191u})
                    table.rows.push_back(uitest::TextRow(uitest::ClientText(id), "text " + std::to_string(id)));
                table.rows.push_back(uitest::TextRow(23033, "Release"));
                table.rows.push_back(uitest::TextRow(23034, "Keep"));
            } else if (table.cls == "GlobalValue") {
                table.rows.push_back({{"Id", 10082}, {"key", kSwitchCheque}, {"value", kSwitchPrice}});
                table.rows.push_back({{"Id", 10083}, {"value", pettest::kStoneA}});
                table.rows.push_back({{"Id", 10303}, {"u32Vals", {kNeverShown}}});
            } else if (table.cls == "PetPrototype") {
                for (uint32_t id = 5; id <= 8; ++id) {
                    json row = table.rows.front();
                    row["Id"] = id;
                    table.rows.push_back(std::move(row));
                }
            }
        }
        auto creature = [](uint32_t id) { return json{{"charTypeId", id}, {"modelId", 0}, {"iconId", 0}}; };
        tables.push_back({"CharPrototype", json::array({creature(kFox), creature(pettest::kCatItem)})});
        return tables;
    }

    tazo_EidolonTableForm* OpenHub() {
        Run("open tazo_EidolonTableForm\nwait 0.1\n");
        return itemwindowtest::Window<tazo_EidolonTableForm>("tazo_EidolonTableForm");
    }
    zov_PetInfoView* Info(tazo_EidolonTableForm* hub) {
        return hub && !hub->mChildForm.empty() ? dynamic_cast<zov_PetInfoView*>(hub->mChildForm[0].Get()) : nullptr;
    }
    std::vector<bool> PagesShown(const tazo_EidolonTableForm& hub) const {
        std::vector<bool> shown;
        for (const auto& page : hub.mChildForm) shown.push_back(page && page->GetGameObject()->ActiveSelf());
        return shown;
    }
    // The labels of the bound attribute cells of a grid, in order.
    static std::vector<std::string> AttrNames(CodeShare::UIItemGrid* grid) {
        std::vector<std::string> names;
        if (!grid || !grid->DataProvider()) return names;
        for (size_t i = 0; i < grid->DataProvider()->size(); ++i)
            if (auto* cell = dynamic_cast<zov_PetInfoAttrSlot*>(grid->GetUIItemSlot(static_cast<int>(i))))
                names.push_back(Text(cell->mlblAttrName));
        return names;
    }

    // Shows hub page `index` and runs its first frame.
    template <class Page> Page* ShowPage(tazo_EidolonTableForm* hub, int index) {
        if (!hub) return nullptr;
        hub->mTabGrid->SelectItemSlot(index);
        Run("wait 0.1\n");
        return dynamic_cast<Page*>(hub->mChildForm[static_cast<size_t>(index)].Get());
    }
    // The item records bound to a grid (empty entries skipped).
    static std::vector<std::shared_ptr<PetItemSlotData>> Records(CodeShare::UIItemGrid* grid) {
        std::vector<std::shared_ptr<PetItemSlotData>> records;
        if (!grid || !grid->DataProvider()) return records;
        for (const auto& entry : *grid->DataProvider())
            if (auto data = std::dynamic_pointer_cast<PetItemSlotData>(entry)) records.push_back(data);
        return records;
    }
    static size_t Bound(CodeShare::UIItemGrid* grid) { return grid && grid->DataProvider() ? grid->DataProvider()->size() : 0; }
    // Collects the prompts shown until `count` have come.
    std::vector<std::string> PromptsUntil(size_t count) {
        std::vector<std::string> shown;
        Pump([&] {
            for (std::string& prompt : Prompts()) shown.push_back(std::move(prompt));
            return shown.size() >= count;
        });
        return shown;
    }

    plaf::HookFills fills;
};

// --- the shared records ---

TEST_F(EidolonTest, TheAttributeRecordAndItsNextValueTextAndTheCostTexts) {
    PetAttrSlotData zero(kLife, 0, 0, PetAttrSlotData::TextColorType::NoChange, false);
    EXPECT_EQ(zero.typeName, "Life") << "a value of 0: the name alone";
    EXPECT_FALSE(zero.bIsActivate);
    EXPECT_EQ(zov_PetInfoAttrSlot::GetHuzhuAttrStar(kLife, 0), 0u) << "and no star";
    PetAttrSlotData life(kLife, 1200, 0, PetAttrSlotData::TextColorType::QualityColor, false);
    EXPECT_EQ(life.typeName, "Life1200");
    EXPECT_TRUE(life.bIsActivate);
    EXPECT_TRUE(life.opt_sfxSkipStageup);

    struct Next {
        double val, next;
        std::string text;
    };
    const auto green = [](const char* text) { return ColorTools::GetStringColorGreenOrRed(text, true); };
    for (const Next& c : {Next{5.9, 7.5, green("+2.5")}, Next{5.9, 5.9, green("MAX")},
                          Next{5.9, 3, ColorTools::GetStringColorGreenOrRed("-2", false)}, Next{5.9, 0, ""}})
        EXPECT_EQ(zov_PetInfoAttrSlot::NextValueText(c.val, c.next), c.text) << c.val << " -> " << c.next;

    EXPECT_EQ(PetItemSlotData(7, 3, 5, false).costStr, "[c][59E159]5[-][/c]/3");
    EXPECT_EQ(PetItemSlotData(7, 3, 2, false).costStr, "[c][FF2D2D]2[-][/c]/3");
    EXPECT_EQ(PetItemSlotData(7, 0, 2, false).costStr, "");
    EXPECT_EQ(PetItemSlotData(7, 0, 2, false).slot, -1);
}

// --- the hub ---

TEST_F(EidolonTest, ARedrawShowsTheFirstPageAgainAndTheTabRedDotsStayHidden) {
    ASSERT_TRUE(ConnectWith(Steps({Reload(), Reload()})));
    tazo_EidolonTableForm* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->GetFormType(), CodeShare::FormType::FORM_TYPE_YURK_ELF_FORM);
    EXPECT_TRUE(hub->IsNeedSetLayer());
    ASSERT_EQ(hub->mChildForm.size(), 6u);
    EXPECT_EQ(PagesShown(*hub), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_EQ(hub->mCurSelectIndex, 0);
    ASSERT_FALSE(hub->gbRedDotList.empty());
    for (const auto& pair : hub->gbRedDotList) {
        EXPECT_TRUE(pair->nIds.empty());
        EXPECT_FALSE(Active(pair->gbRedDot.Get())) << "no node id lights a tab dot";
    }

    hub->mTabGrid->SelectItemSlot(2);
    EXPECT_EQ(PagesShown(*hub), (std::vector<bool>{false, false, true, false, false, false}));
    hub->OnReset();
    EXPECT_EQ(PagesShown(*hub), (std::vector<bool>{true, false, false, false, false, false})) << "page 2 hidden again";
}

TEST_F(EidolonTest, TheFirstSelectionPickingPageThreeHidesPageZero) {
    tazo_EidolonTableForm* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    hub->mCurSelectIndex = -1;
    hub->mTabGrid->SelectItemSlot(3);
    EXPECT_EQ(PagesShown(*hub), (std::vector<bool>{false, false, false, true, false, false}));
}

TEST_F(EidolonTest, FirstGetModeShowsTheRecordOnPageFiveAloneWithTenSkillPlacesAtLeast) {
    tazo_EidolonTableForm* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    auto* view = dynamic_cast<zov_GetPetView*>(hub->mChildForm[5].Get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetFormType(), CodeShare::FormType::FORM_TYPE_YURK_ELF_FORM);
    hub->mIsOpenGet = true;
    for (size_t skills : {size_t{0}, size_t{12}}) {
        auto record = std::make_shared<Enlivener>();
        record->Id = kFox;
        record->attrLimits = {{kAttack, 30.0}, {kLife, 900.0}};
        for (size_t i = 0; i < skills; ++i) record->spells.push_back({static_cast<uint32_t>(7000 + i), 1});
        hub->SetupArg(std::make_shared<CodeShare::FormParamter>(CodeShare::FUNC_FORM_ARG{}, std::shared_ptr<Enlivener>(record), true));
        EXPECT_TRUE(Active(hub->mChildForm[5]->GetGameObject()));
        EXPECT_FALSE(Active(hub->ChildContainer.Get())) << "the other pages' container hidden";
        EXPECT_TRUE(hub->mIsOpenSubview);
        EXPECT_EQ(Text(view->mLblName), "Ember Fox");
        ASSERT_NE(view->mSkillGrid->DataProvider(), nullptr);
        const auto& list = *view->mSkillGrid->DataProvider();
        EXPECT_EQ(list.size(), std::max<size_t>(10, skills));
        EXPECT_EQ(static_cast<size_t>(std::count(list.begin(), list.end(), nullptr)), skills == 0 ? 10u : 0u);
        EXPECT_EQ(AttrNames(view->mAttrGrid.Get()), (std::vector<std::string>{"Life900", "Attack30"}))
            << "the caps in the map's order";
    }
    const std::vector<bool> before = PagesShown(*hub);
    hub->OnReset();
    EXPECT_EQ(PagesShown(*hub), before) << "first-get mode does not rebind the tabs";
}

// --- the info page ---

TEST_F(EidolonTest, ShowingSendsTheTwoReloadsAndDrawsTheEidolonAndTheRoundedValue) {
    ASSERT_TRUE(ConnectWith(Reload("", true, 12.6)));
    zov_PetInfoView* info = Info(OpenHub());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetFormType(), CodeShare::FormType::FORM_TYPE_YURK_ELF_FORM);
    ASSERT_TRUE(Pump([&] { return Text(info->m_richValue) == "13"; })) << Frames();
    ASSERT_TRUE(Pump([&] { return Text(info->mLblName1) == "Ember Fox"; })) << Frames();
    EXPECT_EQ(Text(info->mLblName), "Ember Fox") << "no own name: the kind's name";
    EXPECT_EQ(info->mName, "Ember Fox");
    EXPECT_EQ(Text(info->mLblFightBtn), "text 6175");
    EXPECT_EQ(AttrNames(info->mAttrGrid.Get()), (std::vector<std::string>{"Life1200", "Attack"}));
    ASSERT_NE(info->mSkillGrid->DataProvider(), nullptr);
    EXPECT_EQ(info->mSkillGrid->DataProvider()->size(), 10u);
    EXPECT_EQ(All(455).size(), 1u);
    EXPECT_EQ(All(472).size(), 1u);
}

TEST_F(EidolonTest, AFightAnsweredZeroFlipsTheCaptionWithoutReloadAndAnyOtherResultChangesNothing) {
    ASSERT_TRUE(ConnectWith(Steps({Reload("Blaze", false), Answer(457, Result(3), {{"fight", true}}),
                                   Answer(457, Result(0), {{"fight", true}}), Answer(457, Result(0), {{"fight", false}})})));
    zov_PetInfoView* info = Info(OpenHub());
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(Pump([&] { return Text(info->mLblName) == "Blaze"; })) << Frames();
    EXPECT_EQ(Text(info->mLblFightBtn), "text 6176");
    Prompts();
    info->OnClickFight();
    ASSERT_TRUE(Pump([&] { return All(457).size() == 1; })) << Frames();
    EXPECT_EQ(Text(info->mLblFightBtn), "text 6176");
    info->OnClickFight();  // still asking for battle: the refusal changed nothing
    ASSERT_TRUE(Pump([&] { return Text(info->mLblFightBtn) == "text 6175"; })) << Frames();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 6177"})) << "the refused change prompted nothing";
    EXPECT_TRUE(EidolonData::Hero()->isFighting);
    info->OnClickFight();
    ASSERT_TRUE(Pump([&] { return Text(info->mLblFightBtn) == "text 6176"; })) << Frames();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 6178"}));
    EXPECT_EQ(All(455).size(), 1u) << "a fight change does not reload";
}

TEST_F(EidolonTest, ARenameToTheShownNameSendsNothingAndAGoodOneReloadsAndClosesThePanel) {
    ASSERT_TRUE(ConnectWith(Steps({Reload(), Answer(471, Result(0), {{"name", "Blaze"}}), Reload("Blaze")})));
    zov_PetInfoView* info = Info(OpenHub());
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(Pump([&] { return info->mName == "Ember Fox"; })) << Frames();
    info->OnOpenReNameForm();
    ASSERT_NE(info->mReNameForm.Get(), nullptr);
    EXPECT_TRUE(Active(info->mReNameForm->GetGameObject()));
    for (const char* refused : {"", "Ember Fox"}) {
        info->mInputName->SetValue(refused);
        info->OnClickName();
    }
    info->mInputName->SetValue("Blaze");
    info->OnClickName();
    ASSERT_TRUE(Pump([&] { return Text(info->mLblName) == "Blaze"; })) << Frames();
    EXPECT_EQ(All(471).size(), 1u) << "the empty and the shown name are refused locally";
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 6179"}));
    EXPECT_FALSE(Active(info->mReNameForm->GetGameObject()));
    EXPECT_EQ(Text(info->mLblName1), "Ember Fox");
}

TEST_F(EidolonTest, TheWashPanelSelectsTheFirstRowAndAWashOrSaveKeepsTheSelectedRow) {
    ASSERT_TRUE(ConnectWith(Steps({Reload(), Answer(458, Result(0), {{"attr_id", kAttack}}), Reload("", false, 20),
                                   Answer(459, Result(0), {{"attr_id", kAttack}}), Reload("", false, 30)})));
    zov_PetInfoView* info = Info(OpenHub());
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(Pump([&] { return info->mName == "Ember Fox"; })) << Frames();
    info->OnSelectWash();
    EXPECT_FALSE(Active(info->mInfoView.Get()));
    EXPECT_TRUE(Active(info->mWashView.Get()));
    EXPECT_EQ(info->mCurSelectAttrIndex, 0);
    EXPECT_EQ(info->mCurWashAttrIndex, kLife) << "the first row chosen by the binding";
    EXPECT_EQ(AttrNames(info->mWashAttrGrid.Get()), (std::vector<std::string>{"Life1200", "Attack"}));

    info->mWashAttrGrid->SelectItemSlot(1);
    EXPECT_EQ(info->mCurWashAttrIndex, kAttack);
    info->OnClickUpgrade();
    ASSERT_TRUE(Pump([&] { return Text(info->m_richValue) == "20"; })) << Frames();
    EXPECT_EQ(AttrNames(info->mWashAttrGrid.Get()).size(), 2u) << "the list drawn again";
    EXPECT_EQ(info->mCurSelectAttrIndex, 1) << "the reload keeps the row";
    EXPECT_EQ(info->mCurWashAttrIndex, kAttack);
    EXPECT_TRUE(Prompts().empty()) << "a wash shows no prompt";
    info->OnClickSave();
    ASSERT_TRUE(Pump([&] { return Text(info->m_richValue) == "30"; })) << Frames();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 6180"}));
    EXPECT_EQ(info->mCurSelectAttrIndex, 1);
}

// --- the offspring page ---

TEST_F(EidolonTest, TheOffspringPageDrawsAFilledCellAndAnEmptyOneAsKindZeroAndReleasesOnlyAChosenCell) {
    ASSERT_TRUE(ConnectWith(Steps({Reload(), Answer(456, OffspringReply()), Answer(469, Result(0), {{"cell", 2}}),
                                   Answer(456, OffspringReply())})));
    tazo_EidolonTableForm* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    auto* pups = dynamic_cast<zov_PetPupsView*>(hub->mChildForm[3].Get());
    ASSERT_NE(pups, nullptr);
    EXPECT_EQ(pups->GetFormType(), CodeShare::FormType::FORM_TYPE_NONE);
    hub->mTabGrid->SelectItemSlot(3);
    Run("wait 0.1\n");  // the page shown redraws in the next frame
    ASSERT_TRUE(Pump([&] { return EidolonData::OffspringCount() == 3; })) << Frames();
    EXPECT_NE(EidolonData::Offspring(0), nullptr);
    EXPECT_EQ(EidolonData::Offspring(1), nullptr);
    EXPECT_EQ(EidolonData::Offspring(3), nullptr);
    EXPECT_EQ(EidolonData::Unlocked(), (std::vector<uint32_t>{kFox, kFox + 1}));

    auto skillCount = [&] {
        const auto* list = pups->mSkillGrid->DataProvider();
        return list ? std::make_pair(list->size(), static_cast<size_t>(std::count(list->begin(), list->end(), nullptr)))
                    : std::make_pair(size_t{0}, size_t{0});
    };
    pups->RefreshPetInfo(kFox, 2);
    EXPECT_EQ(Text(pups->mLblName), "Ember Fox");
    EXPECT_TRUE(Active(pups->m3DModel->GetGameObject()));
    EXPECT_EQ(AttrNames(pups->mAttrGrid.Get()), (std::vector<std::string>{"Attack40"}));
    EXPECT_EQ(skillCount(), std::make_pair(size_t{10}, size_t{9}));
    for (auto [id, cell] : {std::pair<uint32_t, int32_t>{0, 0}, {kFox, 1}}) {
        pups->RefreshPetInfo(id, cell);
        EXPECT_FALSE(Active(pups->m3DModel->GetGameObject())) << id << " in " << cell;
        EXPECT_EQ(Text(pups->mLblName), "");
        EXPECT_TRUE(AttrNames(pups->mAttrGrid.Get()).empty());
        EXPECT_EQ(skillCount(), std::make_pair(size_t{10}, size_t{10}));
    }

    // The item cells of its list: a creature key wins over the item of the same id; slot 0
    // shows a display item; no record shows only the add mark.
    auto creature = std::make_shared<PetItemSlotData>(pettest::kCatItem, 0, 0, true);
    auto item = std::make_shared<PetItemSlotData>(pettest::kDogItem, 2, 1, false);
    item->slot = 0;
    item->isLock = true;
    CodeShare::UIItemDataList cells = {creature, item, nullptr};
    pups->mPetGrid->DataProvider(&cells);
    auto cell = [&](int i) { return dynamic_cast<zov_PetItemSlot*>(pups->mPetGrid->GetUIItemSlot(i)); };
    ASSERT_TRUE(cell(0) && cell(1) && cell(2));
    EXPECT_EQ(Text(cell(0)->_name), "Cat Spirit");
    EXPECT_TRUE(Active(cell(0)->_del.Get()));
    EXPECT_FALSE(Active(cell(0)->_sprAdd.Get()));
    EXPECT_EQ(Text(cell(1)->_costStr), item->costStr);
    EXPECT_TRUE(Active(cell(1)->_goLock.Get()));
    EXPECT_TRUE(Active(cell(1)->_sprIcon->GetGameObject()));
    EXPECT_TRUE(Active(cell(2)->_sprAdd.Get()));
    EXPECT_FALSE(Active(cell(2)->_goLock.Get()));
    EXPECT_FALSE(Active(cell(2)->_sprIcon->GetGameObject()));
    EXPECT_EQ(cell(2)->_sprQuality->spriteName, "kuang_wu");

    pups->OnClickRelease();
    EXPECT_EQ(Run("dump\n").find("MessageBox"), std::string::npos) << "no chosen cell: nothing";
    Prompts();
    pups->mSelectPetIndex = 2;
    pups->OnClickRelease();
    std::string box = Run("wait-window MessageBox 2\ndump\n");
    ASSERT_NE(box.find("text 6182"), std::string::npos) << box;
    Run("click " + tipstest::BoxButton(box, "Release") + "\nwait 0.1\n");
    ASSERT_TRUE(Pump([&] { return All(456).size() == 2; })) << Frames();
    std::vector<std::string> shown;
    ASSERT_TRUE(Pump([&] {
        for (std::string& prompt : Prompts()) shown.push_back(std::move(prompt));
        return !shown.empty();
    })) << Frames();
    EXPECT_EQ(shown, (std::vector<std::string>{"text 6183"}));
    EXPECT_EQ(All(469).size(), 1u);
}


// --- the skill page ---

TEST_F(EidolonTest, GatherListsTheFilledOffspringCellsAndSendsTheChosenCell) {
    ASSERT_TRUE(ConnectWith(Steps({Reload(), Answer(456, OffspringReply()), Answer(456, OffspringReply()),
                                   Answer(464, Result(0), {{"cell", 2}}), Answer(456, OffspringReply())})));
    auto* skill = ShowPage<zov_PetSkillView>(OpenHub(), 1);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->GetFormType(), CodeShare::FormType::FORM_TYPE_YURK_ELF_FORM);
    ASSERT_TRUE(Pump([&] { return All(456).size() == 2 && Records(skill->mSelectGrid.Get()).size() == 2; })) << Frames();
    Run("wait 0.2\n");  // both replies drawn
    const auto listed = Records(skill->mSelectGrid.Get());
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]->slot, 0);
    EXPECT_EQ(listed[1]->slot, 2);
    EXPECT_EQ(Text(skill->mLblSelectGrid), "text 6185");
    EXPECT_FALSE(skill->mLItemSlotData) << "nothing chosen: the automatic selection starts at none";
    ASSERT_TRUE(skill->mRItemSlotData);
    EXPECT_EQ(skill->mRItemSlotData->itemId, pettest::kStoneA) << "the empty pearl of global value 10083";
    EXPECT_EQ(Text(skill->mRPetItem->_costStr), "[c][FF2D2D]0[-][/c]/1") << "no pearl held: red 0 of 1";
    EXPECT_EQ(Bound(skill->mRSkillGrid.Get()), 10u);

    skill->mSelectGrid->SelectItemSlot(1);
    ASSERT_TRUE(skill->mLItemSlotData);
    EXPECT_EQ(skill->mLItemSlotData->slot, 2);
    EXPECT_TRUE(skill->mLItemSlotData->showDel);
    EXPECT_EQ(skill->mSelectGridIndex, 1);
    ASSERT_EQ(Bound(skill->mLSkillGrid.Get()), 10u);
    auto first = std::dynamic_pointer_cast<PetSkillSlotData>(skill->mLSkillGrid->DataProvider()->front());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->spellId, 7002u) << "the offspring's own skill";
    skill->OnClickGather();
    ASSERT_TRUE(Pump([&] { return All(456).size() == 3; })) << Frames();
    ASSERT_EQ(All(464).size(), 1u);
}

TEST_F(EidolonTest, SynthesisSidesRefuseTheSameSlotAndAThirdPearlAndTheLuckyTestCountsDrawnEntries) {
    ASSERT_TRUE(ConnectWith(Steps({Reload(), Answer(466, Result(0), {{"left", 4}, {"right", 5}, {"lucky", true}})})));
    tazo_EidolonTableForm* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    auto* skill = dynamic_cast<zov_PetSkillView*>(hub->mChildForm[1].Get());
    ASSERT_NE(skill, nullptr);
    Prompts();
    skill->OnClickLuckSynthetic();
    EXPECT_EQ(PromptsUntil(1), (std::vector<std::string>{"text 6191"})) << "no skill list drawn yet";

    ShowPage<zov_PetSkillView>(hub, 1);
    skill->SetOpenView(zov_PetSkillView::ViewType::Synthetic);
    EXPECT_EQ(skill->mCurView, zov_PetSkillView::ViewType::Synthetic);
    EXPECT_TRUE(Active(skill->mAllView[2].Get()));
    EXPECT_FALSE(Active(skill->mAllView[0].Get()));
    EXPECT_EQ(Text(skill->mLblSelectGrid), "text 6186");
    CodeShare::UIItemDataList pearls;
    for (int32_t slot : {4, 5, 6}) {
        auto pearl = std::make_shared<PetItemSlotData>(pettest::kStoneA, 0, 0, false);
        pearl->slot = slot;
        pearls.push_back(pearl);
    }
    skill->mSelectGrid->SelectIndex(-1);
    skill->mSelectGrid->DataProvider(&pearls);
    auto slots = [&] {
        return std::make_pair(skill->mLItemSlotData ? skill->mLItemSlotData->slot : -1,
                              skill->mRItemSlotData ? skill->mRItemSlotData->slot : -1);
    };
    skill->mSelectGrid->SelectItemSlot(0);
    skill->mSelectGrid->SelectItemSlot(0);
    EXPECT_EQ(slots(), std::make_pair(4, -1)) << "the left pearl is not put on the right too";
    skill->mSelectGrid->SelectItemSlot(1);
    skill->mSelectGrid->SelectItemSlot(2);
    EXPECT_EQ(slots(), std::make_pair(4, 5)) << "a third pearl is ignored";
    EXPECT_EQ(skill->mSyntheticLItemSlot, 4);
    skill->OnClickRemoveLItem();
    skill->mSelectGrid->SelectItemSlot(1);
    EXPECT_EQ(slots(), std::make_pair(-1, 5)) << "the right pearl is not put on the left too";
    skill->mSelectGrid->SelectItemSlot(0);
    EXPECT_EQ(slots(), std::make_pair(4, 5));

    skill->OnClickLuckSynthetic();  // both lists drawn: ten entries each
    std::string box = Run("wait-window MessageBox 2\ndump\n");
    ASSERT_NE(box.find("text 6189"), std::string::npos) << box;
    Run("click " + tipstest::BoxButton(box, "Release") + "\nwait 0.1\n");
    EXPECT_EQ(PromptsUntil(1), (std::vector<std::string>{"text 6190"}));
    ASSERT_EQ(All(466).size(), 1u);
    EXPECT_EQ(slots(), std::make_pair(-1, -1)) << "both sides emptied; no pearl of the bag listed again";
}

TEST_F(EidolonTest, TheSwitchPriceIsRedBelowTheGlobalValueAndGreenFromItAndAnUnknownToggleDrawsGather) {
    tazo_EidolonTableForm* hub = OpenHub();
    auto* skill = ShowPage<zov_PetSkillView>(hub, 1);
    ASSERT_NE(skill, nullptr);
    const uint32_t gold = ObjectDef::S64CURRENCY(ObjectDef::CHEQUE2CURRENCY(static_cast<ChequeType>(kSwitchCheque)));
    struct Case {
        int64_t held;
        const char* text;
    };
    for (const Case& c : {Case{99, "[c][FF2D2D]100[-][/c]"}, Case{100, "[c][59E159]100[-][/c]"},
                          Case{101, "[c][59E159]100[-][/c]"}}) {
        Hero::Instance().SetS64Value(gold, c.held);
        skill->SetOpenView(zov_PetSkillView::ViewType::Switch);
        EXPECT_EQ(Text(skill->mLblSwitchConsumeNum), c.text) << c.held;
    }
    EXPECT_FALSE(skill->mLItemSlotData) << "no eidolon held: the left side stays empty";

    const std::string learn = "tazo_EidolonTableForm/pages/skill/";
    Run("click " + learn + "menus/tab_learn\nwait 0.1\n");
    EXPECT_EQ(skill->mCurView, zov_PetSkillView::ViewType::Learn) << "the sub-page toggles choose the view";
    EXPECT_TRUE(Active(skill->mAllView[3].Get()));
    EXPECT_FALSE(Active(skill->mBagGo.Get())) << "the learn sub-page has its own bag list";
    Run("click " + learn + "views/learn/book\nwait 0.1\n");
    EXPECT_TRUE(skill->mIsSelectBook);
    Run("click " + learn + "views/learn/bead\nwait 0.1\n");
    EXPECT_FALSE(skill->mIsSelectBook);

    plaf::Toggle stranger;
    skill->SetCurView(&stranger);
    EXPECT_EQ(skill->mCurView, zov_PetSkillView::ViewType::Gather);
    for (const auto& view : skill->mAllView) EXPECT_FALSE(Active(view.Get()));
    EXPECT_EQ(Text(skill->mLblSelectGrid), "text 6185");
    ASSERT_TRUE(skill->mRItemSlotData) << "the gather set-up drawn";
    EXPECT_EQ(skill->mRItemSlotData->itemId, pettest::kStoneA);
}

// --- the inner-core page ---

TEST_F(EidolonTest, EnablingSelectsTheFirstLockedCoreAndAnActivationSelectsTheNextAndBlinksTheNewCore) {
    ASSERT_TRUE(ConnectWith(Steps({Reload("", false, 1, 3), Actor455(3), Answer(460, Result(0), {{"core", 4}}), Actor455(4)})));
    tazo_EidolonTableForm* hub = OpenHub();
    ASSERT_TRUE(Pump([&] { return EidolonData::Hero() && EidolonData::Hero()->ndLvs.size() == 3; })) << Frames();
    auto* cores = ShowPage<zov_PetCultivateView>(hub, 2);
    ASSERT_NE(cores, nullptr);
    EXPECT_EQ(cores->GetFormType(), CodeShare::FormType::FORM_TYPE_YURK_ELF_FORM);
    auto cell = [&](int i) { return dynamic_cast<zov_PetNeidanSlot*>(cores->mNeidanGrid->GetUIItemSlot(i)); };
    ASSERT_EQ(Bound(cores->mNeidanGrid.Get()), 8u);
    for (int i = 0; i < 8; ++i) {
        ASSERT_NE(cell(i), nullptr);
        EXPECT_EQ(Active(cell(i)->gbLock.Get()), i >= 3) << "core " << i;
        EXPECT_FALSE(Active(cell(i)->sfx_blink->GetGameObject())) << "drawn first: no blink, core " << i;
    }
    EXPECT_EQ(cores->mCurSelectNeidanIndex, 3);
    EXPECT_FALSE(cores->mAllLockEd);
    ASSERT_TRUE(Pump([&] { return All(455).size() == 2; })) << Frames();
    ASSERT_GE(cores->gbRedDotList.size(), 8u);
    EXPECT_EQ(cores->gbRedDotList[3]->gbRedDot.Get(), cell(3)->arrow.Get());

    Prompts();
    cores->OnClickActivate();
    ASSERT_TRUE(Pump([&] { return cores->mCurSelectNeidanIndex == 4; })) << Frames();
    ASSERT_EQ(All(460).size(), 1u);
    EXPECT_TRUE(Active(cell(3)->sfx_blink->GetGameObject())) << "core 3 drawn locked, now active";
    EXPECT_FALSE(Active(cell(3)->gbLock.Get()));
    EXPECT_FALSE(Active(cell(2)->sfx_blink->GetGameObject()));
    EXPECT_EQ(PromptsUntil(1), (std::vector<std::string>{"text 6170"}));
    Run("wait 1.1\n");
    EXPECT_FALSE(Active(cell(3)->sfx_blink->GetGameObject())) << "hidden one second later";
    EXPECT_EQ(All(455).size(), 3u);
}

TEST_F(EidolonTest, UpgradeNeedsAllEightCoresAndWithThemEnablingKeepsTheRememberedCore) {
    ASSERT_TRUE(ConnectWith(Steps({Reload("", false, 1, 7), Actor455(7), Actor455(8)})));
    tazo_EidolonTableForm* hub = OpenHub();
    ASSERT_TRUE(Pump([&] { return EidolonData::Hero() != nullptr; })) << Frames();
    auto* cores = ShowPage<zov_PetCultivateView>(hub, 2);
    ASSERT_NE(cores, nullptr);
    EXPECT_EQ(cores->mCurSelectNeidanIndex, 7);
    Prompts();
    cores->OnClickUpgrade();
    EXPECT_EQ(PromptsUntil(1), (std::vector<std::string>{"text 6171"}));

    ASSERT_TRUE(Pump([&] { return All(455).size() == 2; })) << Frames();
    cores->ReLoadActorData();
    ASSERT_TRUE(Pump([&] { return cores->mAllLockEd; })) << Frames();
    ShowPage<zov_PetInfoView>(hub, 0);
    cores->mCurSelectNeidanIndex = 2;
    ShowPage<zov_PetCultivateView>(hub, 2);
    EXPECT_EQ(cores->mCurSelectNeidanIndex, 2) << "all active: the remembered core stands";
    cores->OnClickUpgrade();
    Run("wait 0.2\n");
    EXPECT_TRUE(Prompts().empty()) << "no 6171; no attribute chosen, so nothing is sent";
    EXPECT_TRUE(All(461).empty());
}

TEST_F(EidolonTest, TheCorePanelSkipFlagAndTheRedDotBufferClearedThroughThePort) {
    struct Case {
        bool onEnable, onActivate;
        int32_t prev, now;
        bool skip;
    };
    for (const Case& c : {Case{false, false, 3, 3, false}, Case{false, false, 3, 4, true}, Case{true, false, 3, 3, true},
                          Case{false, true, 3, 4, false}, Case{false, false, -1, -1, true}})
        EXPECT_EQ(zov_PetCultivateView::RightInfoSkip(c.onEnable, c.onActivate, c.prev, c.now), c.skip)
            << c.onEnable << c.onActivate << " " << c.prev << "->" << c.now;

    zov_PetCultivateView::rde_bufCult[5] = true;
    ASSERT_TRUE(PetPort::Get().PetCultivateRDEbufInit);
    PetPort::Get().PetCultivateRDEbufInit();
    for (bool lit : zov_PetCultivateView::rde_bufCult) EXPECT_FALSE(lit);
    EXPECT_FALSE(zov_PetCultivateView::RedDotCheck());
}

// --- the fashion and fusion page ---

TEST_F(EidolonTest, FusionListsTheFilledCellsFusesTheChosenOneAndReloads) {
    ASSERT_TRUE(ConnectWith(Steps({Reload(), Actor455(), Answer(456, OffspringReply()), Answer(462, Result(0), {{"cell", 2}}),
                                   Actor455(), Answer(456, OffspringReply())})));
    auto* page = ShowPage<zov_PetFashionView>(OpenHub(), 4);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetFormType(), CodeShare::FormType::FORM_TYPE_NONE);
    ASSERT_TRUE(Pump([&] { return Records(page->mPetGrid.Get()).size() == 2; })) << Frames();
    const auto cells = Records(page->mPetGrid.Get());
    EXPECT_EQ(cells[0]->slot, 0);
    EXPECT_EQ(cells[1]->slot, 2);
    EXPECT_EQ(Text(page->mLblName), "Ember Fox");
    EXPECT_EQ(Bound(page->mSkillGrid.Get()), 10u) << "one skill and nine empty places";
    EXPECT_TRUE(Active(page->mFuseView.Get()));
    EXPECT_FALSE(Active(page->mFashionView.Get()));

    page->OnClickFuse();  // nothing chosen
    page->mPetGrid->SelectItemSlot(1);
    ASSERT_TRUE(page->mCurSelectSlotData);
    Prompts();
    page->OnClickFuse();
    EXPECT_EQ(PromptsUntil(1), (std::vector<std::string>{"text 6173"}));
    ASSERT_TRUE(Pump([&] { return All(456).size() == 2; })) << Frames();
    EXPECT_EQ(All(462).size(), 1u);
    EXPECT_EQ(All(455).size(), 3u);
}

TEST_F(EidolonTest, TheFashionListPutsUnlockedKindsFirstSkipsGlobalValue10303AndTheLookChangeBlinksOnce) {
    ASSERT_TRUE(ConnectWith(Steps({Reload(), Actor455(), Answer(456, OffspringReply({5, kNeverShown, 7})),
                                   Answer(463, Result(0), {{"kind", 7}})})));
    auto* page = ShowPage<zov_PetFashionView>(OpenHub(), 4);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Pump([&] { return Records(page->mPetGrid.Get()).size() == 2; })) << Frames();
    page->mPetGrid->SelectItemSlot(0);  // an offspring chosen in the fusion view
    page->OnSelectFashion();
    EXPECT_FALSE(Active(page->mFuseView.Get()));
    EXPECT_TRUE(Active(page->mFashionView.Get()));
    EXPECT_FALSE(page->mCurSelectSlotData) << "the offspring's record is not a kind";
    page->OnClickFashion();
    EXPECT_EQ(page->mAllEnlivener, (std::vector<uint32_t>{5, 7}));
    const auto kinds = Records(page->mFashionPetGrid.Get());
    ASSERT_GE(kinds.size(), 3u);
    EXPECT_EQ(kinds[0]->itemId, 5u);
    EXPECT_EQ(kinds[1]->itemId, 7u);
    EXPECT_FALSE(kinds[0]->isLock || kinds[1]->isLock);
    std::vector<uint32_t> locked;
    for (size_t i = 2; i < kinds.size(); ++i) {
        EXPECT_TRUE(kinds[i]->isLock) << kinds[i]->itemId;
        locked.push_back(kinds[i]->itemId);
    }
    EXPECT_EQ(std::count(locked.begin(), locked.end(), 6u), 1);
    for (uint32_t absent : {5u, 7u, kNeverShown}) EXPECT_EQ(std::count(locked.begin(), locked.end(), absent), 0) << absent;

    page->mFashionPetGrid->SelectItemSlot(1);
    EXPECT_EQ(page->mSelectFashionIndex, 1);
    Prompts();
    page->OnClickFashion();
    EXPECT_EQ(PromptsUntil(1), (std::vector<std::string>{"text 6174"}));
    ASSERT_EQ(All(463).size(), 1u);
    EXPECT_TRUE(Active(page->sfx_bgblink->GetGameObject()));
    Run("wait 1.1\n");
    EXPECT_FALSE(Active(page->sfx_bgblink->GetGameObject())) << "hidden one second later";

    page->OnSelectFuse();
    page->OnClickFashion();
    Run("wait 0.2\n");
    EXPECT_EQ(All(463).size(), 1u) << "after switching sub-views the button sends nothing";
}

} // namespace
} // namespace eidolontest
