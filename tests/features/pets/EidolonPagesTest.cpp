// The eidolon hub and its info page against the scripted game server (127.0.0.1): the
// requests as declared, the shared records and cells, the hub's page switching and first-get
// mode, and the info page's reloads, fight, rename, wash and save. The game state behind the
// pages is the real one, reached through the slots player control fills.
#include <gtest/gtest.h>

#include "control/EidolonFills.h"
#include "control/GameState.h"
#include "features/pets/PetTestScene.h"
#include "features/pets/eidolons/Actor.h"
#include "features/pets/eidolons/EidolonCells.h"
#include "features/pets/eidolons/EidolonData.h"
#include "features/pets/eidolons/EidolonMessages.h"
#include "features/pets/eidolons/EidolonSlotData.h"
#include "features/pets/eidolons/EidolonTableForm.h"
#include "features/pets/eidolons/zov_PetInfoView.h"
#include "features/pets/eidolons/zov_PetPupsView.h"
#include "features/items/TipsTestText.h"
#include "net/MessageSamples.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UiTables.h"
#include "ui/text/ColorTools.h"
#include "ui/widgets/UINormal3DModel.h"

namespace eidolontest {
namespace {

using nlohmann::json;
using pettest::Answer;
using pettest::Result;

// Creature rows: the fox (named "Ember Fox") and, on the cat item's id, the "Cat Spirit".
constexpr uint32_t kFox = 60;
constexpr uint32_t kLife = 1, kAttack = 20;

template <class M> class EidolonMessage : public ::testing::Test {};
template <class... M> ::testing::Types<M...> AsTypes(netmsg::TypeList<M...>);
using EidolonMessages = decltype(AsTypes(EidolonMessageTypes{}));
TYPED_TEST_SUITE(EidolonMessage, EidolonMessages);

TYPED_TEST(EidolonMessage, SampleRoundTripsAndEveryTruncationIsRefused) {
    nettest::CheckCodec(nettest::Sample<TypeParam>());
    nettest::CheckCodec(TypeParam{});
}

json F(const char* kind, json value) { return json::array({kind, std::move(value)}); }

// The 455 reply: the fox with that name, fight state and attributes, one skill, no cores.
json ActorReply(const std::string& name, bool fighting, const std::vector<std::pair<uint32_t, double>>& attrs) {
    json f = json::array({F("bool", true), F("u32", kFox), F("bool", false), F("u8", 0), F("u8", 1), F("u32", 7001),
                          F("u32", 1), F("string", name), F("bool", fighting), F("u8", attrs.size())});
    for (const auto& [id, value] : attrs) {
        f.push_back(F("u32", id));
        f.push_back(F("f64", value));
    }
    f.push_back(F("u8", 0));
    f.push_back(F("u8", 0));
    return f;
}

// The 456 reply: cells present (the fox with one cap and one skill), absent, present; kinds 60, 61.
json OffspringReply() {
    json f = json::array({F("u8", 3)});
    for (bool present : {true, false, true}) {
        f.push_back(F("bool", present));
        if (!present) continue;
        for (json field : {F("u32", kFox), F("bool", true), F("u8", 1), F("u32", kAttack), F("f64", 40.0), F("u8", 1),
                           F("u32", 7002), F("u32", 3)})
            f.push_back(std::move(field));
    }
    for (json field : {F("u16", 2), F("u32", kFox), F("u32", kFox + 1)}) f.push_back(std::move(field));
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
json Reload(const std::string& name = "", bool fighting = false, double rich = 12.6) {
    return Steps({Answer(455, ActorReply(name, fighting, {{kLife, 1200.0}, {kAttack, 0.0}})), Answer(472, Rich(rich))});
}

std::string Text(const plaf::Ref<plaf::Label>& label) { return label ? label->Text() : "(none)"; }

bool Active(const plaf::GameObject* object) { return object && object->ActiveSelf(); }

class EidolonTest : public pettest::PetScene {
protected:
    void SetUp() override {
        PetScene::SetUp();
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
            if (table.cls != "string_text_list") continue;
            table.rows.push_back(uitest::TextRow((uint64_t{8} << 32) | kFox, "Ember Fox"));
            table.rows.push_back(uitest::TextRow((uint64_t{8} << 32) | pettest::kCatItem, "Cat Spirit"));
            table.rows.push_back(uitest::TextRow(16000 + kLife, "Life"));
            table.rows.push_back(uitest::TextRow(16000 + kAttack, "Attack"));
            for (uint32_t id = 6175; id <= 6180; ++id)
                table.rows.push_back(uitest::TextRow(uitest::ClientText(id), "text " + std::to_string(id)));
            table.rows.push_back(uitest::TextRow(uitest::ClientText(6181), "Costs {0} {1}"));
            for (uint32_t id : {6182u, 6183u})
                table.rows.push_back(uitest::TextRow(uitest::ClientText(id), "text " + std::to_string(id)));
            table.rows.push_back(uitest::TextRow(23033, "Release"));
            table.rows.push_back(uitest::TextRow(23034, "Keep"));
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

} // namespace
} // namespace eidolontest
