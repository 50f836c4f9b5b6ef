// The skill book's special-skill tab from its built-in template, with a game session on the
// scripted game server (127.0.0.1): the siege-war list of the hero's career filled by the
// learned-spell answer, the chosen cell and its details, the learn request and its answers
// (a short one changes nothing), the equip requests from the slot grid and its refill by the
// slot message, and the eagle action with its marks and its setting.
#include <gtest/gtest.h>


#include "app/AppWorldHooks.h"
#include "combat/skillbook/SkillBookPeer.h"
#include "combat/model/SkillGroupSlotData.h"
#include "combat/model/SpellMgr.h"
#include "combat/skillbook/JiNengWindow.h"
#include "combat/skillbook/SpecialSkillForm.h"
#include "combat/skillbook/SpecialSkillSlot.h"
#include "combat/skillbook/SkillBookTables.h"
#include "data/MoreRowChecks.h"
#include "data/ObjectDef.h"
#include "data/ObjectProperties.h"
#include "frontend/settings/GameSetting.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiTables.h"
#include "ui/UiTestSupport.h"
#include "world/Hero.h"

namespace specialskilltest {

namespace {

using nlohmann::json;
using uitest::ClientText;
using uitest::TextRow;
using skillbooktest::Spell;
using PP = ObjectDef::PLAYER_PROPERTIES;

constexpr uint32_t kAttack = 10100;
constexpr uint32_t kSiege = 4;

using Tables = skillbooktest::SpellTables;

class SpecialSkillTest : public uitest::UiTest, protected skillbooktest::SkillBookPeer {
protected:
    SpecialSkillTest() {
        json texts = json::array({TextRow(ClientText(17300), "no eagle")});
        for (auto [id, name] : std::vector<std::pair<uint32_t, std::string>>{{3001, "Ram"}, {3002, "Tower"}, {3003, "Catapult"}}) {
            texts.push_back(TextRow((uint64_t{22} << 32) | id, name));
            texts.push_back(TextRow((uint64_t{23} << 32) | id, name + " desc"));
            texts.push_back(TextRow((uint64_t{1020} << 32) | id, name + " attr"));
        }
        // Career 2 (bit 4): 3001 and 3003 are for every career, 3002 for career 2 and 3004 for
        // career 3 only; 3005 is not a siege-war spell and 3006 has no prototype.
        tables = std::make_unique<Tables>(std::vector<fixtures::TableValues>{
            {"string_text_list", texts},
            {"SpellInfo", json::array({Spell(kAttack), Spell(3001, 0, kSiege), Spell(3002, 4, kSiege),
                                       Spell(3003, 0, kSiege), Spell(3004, 8, kSiege), Spell(3005)})},
            {"Spell_Cast", json::array({{{"id", 3005}}, {{"id", 3001}}, {{"id", 3002}}, {{"id", 3003}},
                                        {{"id", 3004}}, {{"id", 3006}}})},
            {"GlobalValue", json::array({{{"Id", 224}, {"u32Vals", {5001, 1, 3002, 2}}}})}});
        skillbooktest::BookHero(kAttack);
        AppWorldHooks::Get().HeroGuid = [] { return ObjGUID::MakeGuid(0, 10, 7); };
    }
    ~SpecialSkillTest() override {
        AppWorldHooks::Get().HeroGuid = nullptr;
    }

    void Connect() { ConnectPeer("special_skill.json", [this] { Step(); }); }
    // The skill book opened on its special tab.
    SpecialSkillForm* Open() {
        Push("JiNengWindow");
        Step();
        JiNengWindow* host = JiNengWindow::Instance();
        if (!host) return nullptr;
        host->OnClickSpecial();
        Step();
        return dynamic_cast<SpecialSkillForm*>(host->GetTable(JiNengWindow::kSpecialSkill));
    }
    // The list as "<spell id>:<castable>".
    static std::vector<std::string> List(const SpecialSkillForm& form) {
        std::vector<std::string> out;
        for (const auto& record : form.Records()) {
            auto data = std::dynamic_pointer_cast<SkillGroupSlotData>(record);
            out.push_back(std::to_string(data->spellId) + ":" + (data->canCast ? "1" : "0"));
        }
        return out;
    }
    static SpecialSkillSlot* Cell(const SpecialSkillForm& form, uint32_t spellId) {
        for (CodeShare::UIItemSlot* slot : form.mGrid->getComponentsInChildren(false))
            if (auto* cell = dynamic_cast<SpecialSkillSlot*>(slot); cell && cell->SpellId() == spellId) return cell;
        return nullptr;
    }
    static void Choose(SpecialSkillForm& form, uint32_t spellId) {
        SpecialSkillSlot* cell = Cell(form, spellId);
        ASSERT_NE(cell, nullptr) << spellId;
        form.mGrid->SelectItemSlot(cell);
    }
    static bool Shown(const plaf::Ref<plaf::GameObject>& object) { return object && object->ActiveSelf(); }
};

TEST_F(SpecialSkillTest, LearnAndEquipOverTheScriptedServer) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    SpecialSkillForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetFormType(), CodeShare::FormType::FORM_TYPE_SPECIALSKILLFORM);
    // Both tabs ask for the learned list; its answer builds the siege-war list of career 2.
    ASSERT_TRUE(Pump([&] { return SentCount(160) == 2 && !form->Records().empty() && Cell(*form, 3001); }))
        << peer->Output();
    ASSERT_TRUE(Pump([&] { return List(*form) == std::vector<std::string>{"3001:1", "3002:0", "3003:0"}; }))
        << ::testing::PrintToString(List(*form));
    EXPECT_FALSE(form->mShowSpellEquip);
    EXPECT_TRUE(Shown(form->mEquipDetailsView));
    EXPECT_TRUE(Shown(JiNengWindow::Instance()->s_Address));
    EXPECT_FALSE(Shown(JiNengWindow::Instance()->b_Address));

    // The first cell drawn is chosen; the details show it.
    ASSERT_NE(form->cur_SpecialSkill.Get(), nullptr);
    EXPECT_EQ(form->cur_SpecialSkill->SpellId(), 3001u);
    EXPECT_TRUE(Shown(Cell(*form, 3001)->selected));
    EXPECT_EQ(form->skillName->Text(), "Ram");
    EXPECT_EQ(form->mlblDes0->Text(), "Ram attr");
    EXPECT_EQ(form->mlblDes1->Text(), "Ram desc");

    // An unlearned choice cannot be slotted.
    Choose(*form, 3003);
    EXPECT_FALSE(Shown(Cell(*form, 3001)->selected));
    EXPECT_TRUE(Shown(Cell(*form, 3003)->m_unSelected));
    EXPECT_FALSE(form->mCanCast);
    form->OnClickEquip();
    EXPECT_TRUE(form->mShowSpellEquip);
    form->OnSelectDetailsSlot(1);

    // The learn answer 0 leaves equip mode and asks again; the new answer marks it learned.
    form->OnClickLearn();
    ASSERT_TRUE(Pump([&] { return SentCount(160) == 3; })) << peer->Output();
    EXPECT_FALSE(form->mShowSpellEquip);
    EXPECT_TRUE(Shown(form->mEquipDetailsView));
    ASSERT_TRUE(Pump([&] { return List(*form)[2] == "3003:1"; })) << peer->Output();
    EXPECT_EQ(SentCount(426), 0u) << "the unlearned choice sent nothing";

    // Equip mode: slot cell 0 never sends, cell 1 is slot 0 and cell 10 slot 9 (by the cells'
    // own button messages); the slot message refills the slot grid.
    Choose(*form, 3003);
    EXPECT_TRUE(form->mCanCast);
    form->OnClickEquip();
    ASSERT_TRUE(form->mShowSpellEquip);
    ASSERT_EQ(form->SlotEntries().size(), 11u);
    plaf::GameObject* grid = form->mTenGrid.Get();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->ChildCount(), 11u);
    EXPECT_FALSE(grid->Child(0)->ActiveSelf());
    for (size_t cell : {0u, 1u, 10u}) EXPECT_TRUE(form->ReceiveUiMessage("OnSelectDetailsSlot", grid->Child(cell)));
    ASSERT_TRUE(Pump([&] { return form->SlotEntries()[1].spellId == 3003; })) << peer->Output();
    std::vector<std::string> equips;
    for (const std::string& s : Sent())
        if (s.rfind("426:", 0) == 0) equips.push_back(s.substr(0, 4 + 12));
    EXPECT_EQ(equips, (std::vector<std::string>{"426:bb0b00000001", "426:bb0b00000901"})) << "spell 3003, slot, isPC true";
    EXPECT_TRUE(Shown(Cell(*form, 3003)->selectedLab)) << "a slotted spell is marked";

    // A learn answer shorter than its result is logged and changes nothing.
    plaf::LogCapture capture;
    Choose(*form, 3002);
    form->OnClickLearn();
    ASSERT_TRUE(Pump([&] { return capture.Contains("spell learn reply too short"); })) << peer->Output();
    EXPECT_EQ(SentCount(160), 3u);
    EXPECT_EQ(SentCount(425), 2u);
}

TEST_F(SpecialSkillTest, EagleActionsAndTheirMarks) {
    SpecialSkillForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->globalDic, (std::map<uint32_t, uint32_t>{{5001, 0}, {3002, 1}}));
    ASSERT_EQ(List(*form), (std::vector<std::string>{"3001:0", "3002:0", "3003:0"}));
    GameSetting::Instance().m_PlayerSetting()->m_lastEagleAction_save = 0;

    // Without an eagle the action is refused with its prompt.
    Choose(*form, 3002);
    form->OnClickChangeEagleAction();
    EXPECT_EQ(prompts, std::vector<std::string>{"no eagle"});
    EXPECT_EQ(form->cur_action, 1u) << "the saved setting's default";

    Hero::Instance().SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_EAGLE_GUID), 9);
    Choose(*form, 3001);
    form->OnClickChangeEagleAction();  // not an eagle action: nothing
    EXPECT_EQ(form->cur_Action_Skill.Get(), Cell(*form, 3002)) << "the redraw marked the saved action's cell";
    Choose(*form, 3002);
    form->OnClickChangeEagleAction();
    EXPECT_EQ(form->cur_action, 1u);
    EXPECT_EQ(GameSetting::Instance().m_PlayerSetting()->m_lastEagleAction_save, 1u);
    SpecialSkillSlot* marked = Cell(*form, 3002);
    EXPECT_EQ(form->cur_Action_Skill.Get(), marked);
    EXPECT_TRUE(Shown(marked->selectedLab));
    EXPECT_FALSE(Shown(marked->m_unSelected));

    // The mark moves back: the previous cell shows its veil again.
    form->SetSetting(Cell(*form, 3001));
    EXPECT_FALSE(Shown(marked->selectedLab));
    EXPECT_TRUE(Shown(marked->m_unSelected));

    // A new open keeps the saved action.
    form->OnOpen();
    EXPECT_EQ(form->cur_action, 1u);
}

} // namespace

} // namespace specialskilltest
