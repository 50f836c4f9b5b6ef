// The skill book from its built-in templates, with a game session on the scripted game server
// (127.0.0.1): the list of the hero's career filled by the learned-spell answer, the learn
// checks and their prompts, the learn request and its answers (a short one changes nothing),
// the equip requests from the slot grid and its refill, the eagle actions and the
// special-skill toggle by career.
#include <algorithm>

#include <gtest/gtest.h>

#include "combat/skillbook/SkillBookPeer.h"
#include "combat/model/SpellMgr.h"
#include "combat/skillbook/JiNengWindow.h"
#include "combat/skillbook/SkillBookRules.h"
#include "combat/skillbook/wupa_SkillView.h"
#include "combat/skillbook/SkillBookTables.h"
#include "data/BagCountStub.h"
#include "data/MoreRowChecks.h"
#include "data/ObjectDef.h"
#include "data/ObjectProperties.h"
#include "data/ports/ItemPort.h"
#include "data/rows/SpellRows.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Controls.h"
#include "ui/UiTables.h"
#include "ui/UiTestSupport.h"
#include "world/Hero.h"

namespace skillbooktest {

namespace {

using nlohmann::json;
using uitest::ClientText;
using uitest::TextRow;
using skillbooktest::Spell;
using PP = ObjectDef::PLAYER_PROPERTIES;

constexpr uint32_t kAttack = 10100;

json Learn(uint32_t id, uint32_t book = 0, std::vector<uint32_t> types = {}, std::vector<uint32_t> values = {}) {
    return {{"spellid", id}, {"costItemId", book}, {"potentialType", types}, {"potentialValue", values}};
}

using Tables = skillbooktest::SpellTables;

class SkillBookTest : public uitest::UiTest, protected skillbooktest::SkillBookPeer {
protected:
    SkillBookTest() {
        json texts = json::array();
        for (auto [id, text] : std::vector<std::pair<uint32_t, std::string>>{
                 {13034, "no book"}, {1420, "level {0}"}, {13030, "dexterity {0}"}, {13031, "intelligence {0}"}})
            texts.push_back(TextRow(ClientText(id), text));
        // Career 2 (bit 4): 2002 and 5003 are for career 3 only; 2003 is an eagle spell and 2009 a
        // siege spell in the learn table; 2004 has no prototype; 5004 is not an eagle spell.
        tables = std::make_unique<Tables>(std::vector<fixtures::TableValues>{
            {"string_text_list", texts},
            {"SpellInfo", json::array({Spell(kAttack), Spell(2001), Spell(2002, 8), Spell(2003, 0, 3), Spell(2005),
                                       Spell(2006), Spell(2007), Spell(2008), Spell(2009, 0, 4), Spell(2010, 0, 2),
                                       Spell(2011), Spell(5001, 0, 3), Spell(5002, 4, 3), Spell(5003, 8, 3),
                                       Spell(5004)})},
            {"SpellLevelInfo", json::array({{{"spellLevelID", 1}, {"spellID", 2006}, {"spellLimitLevel", 5}}})},
            {"Spell_Learn", json::array({Learn(2001), Learn(2002), Learn(2003), Learn(2004), Learn(2005, 7001),
                                         Learn(2006), Learn(2007, 0, {9, 2}, {0, 50}), Learn(2008, 0, {9, 0}, {1, 1}),
                                         Learn(2009), Learn(2010, 0, {9, 2}, {99, 10}), Learn(2011)})},
            {"Spell_Cast", json::array({{{"id", 5001}}, {{"id", 5002}}, {{"id", 5003}}, {{"id", 5004}}})},
            {"GlobalValue", json::array({{{"Id", 224}, {"u32Vals", {5001, 1, 5002, 2}}}})}});
        Hero& hero = skillbooktest::BookHero(kAttack);
        hero.SetS32Value(ObjectDef::S32POTENTIAL(PotentialType::Dexterity), 10);
        // The hero's books of 2005 (item 7001); counting stops at the caller's stop mark.
        ItemPort::Get().GetItemAmount = [this](uint32_t type, uint32_t, int32_t stop) {
            return std::min(type == 7001 ? books : 0u, static_cast<uint32_t>(stop));
        };
    }
    ~SkillBookTest() override {
        ItemPort::Get().GetItemAmount = nullptr;
    }

    uint32_t books = 0;

    void Connect() { ConnectPeer("skill_book.json", [this] { Step(); }); }
    wupa_SkillView* Open() {
        Push("JiNengWindow");
        Step();
        JiNengWindow* host = JiNengWindow::Instance();
        return host ? dynamic_cast<wupa_SkillView*>(host->GetTable(JiNengWindow::kBasicSkill)) : nullptr;
    }
    static std::vector<uint32_t> Ids(const std::vector<SkillBookEntry>& entries) {
        std::vector<uint32_t> ids;
        for (const SkillBookEntry& e : entries) ids.push_back(e.spellId);
        return ids;
    }
    static int32_t IndexOf(const wupa_SkillView& view, uint32_t spellId) {
        const auto& e = view.Entries();
        for (size_t i = 0; i < e.size(); ++i)
            if (e[i].spellId == spellId) return static_cast<int32_t>(i);
        return -1;
    }
};

TEST_F(SkillBookTest, LearnAndEquipOverTheScriptedServer) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    wupa_SkillView* view = Open();
    ASSERT_NE(view, nullptr);
    // Opening asks for the learned list; its answer builds the list of career 2.
    ASSERT_TRUE(Pump([&] { return view->Entries().size() > 1; })) << peer->Output();
    EXPECT_EQ(Ids(view->Entries()),
              (std::vector<uint32_t>{kAttack, 2001, 2005, 2006, 2007, 2008, 2010, 2011, 5001, 5002}));
    EXPECT_TRUE(view->Entries()[0].canCast);
    EXPECT_TRUE(view->Entries()[1].canCast) << "2001 is learned";
    EXPECT_FALSE(view->Entries()[2].canCast);
    EXPECT_FALSE(view->Entries()[8].canCast) << "no eagle equipped";
    EXPECT_EQ(view->SelectedCell(), -1) << "the first build selects nothing";

    // The checks refuse with one prompt each and send nothing; a list of unknown types only
    // refuses silently, as does the base attack without a learn row.
    struct Refusal {
        uint32_t spell;
        std::vector<std::string> prompts;
    } refusals[] = {{2005, {"no book"}}, {2006, {"level 5"}}, {2007, {"dexterity 50"}}, {2008, {}}, {kAttack, {}}};
    for (const Refusal& r : refusals) {
        prompts.clear();
        view->OnSelectSlot(IndexOf(*view, r.spell));
        view->OnClickLearn();
        EXPECT_EQ(prompts, r.prompts) << r.spell;
    }
    view->OnSelectSlot(-1);
    view->OnClickLearn();  // no selection: nothing

    // 2010 passes (one met type, one unknown); the answer 0 asks for the list again, whose
    // answer rebuilds the list with it learned.
    view->OnSelectSlot(IndexOf(*view, 2010));
    view->OnClickLearn();
    ASSERT_TRUE(Pump([&] { return view->Entries()[static_cast<size_t>(IndexOf(*view, 2010))].canCast; }))
        << peer->Output();
    EXPECT_EQ(SentCount(160), 2u);
    EXPECT_EQ(SentCount(425), 1u) << "the refused learns sent nothing";

    // A learn answer shorter than its result is logged and changes nothing.
    plaf::LogCapture log;
    view->OnSelectSlot(IndexOf(*view, 2011));
    view->OnClickLearn();
    ASSERT_TRUE(Pump([&] { return log.Count(plaf::LogLevel::Error) > 0; })) << peer->Output();

    // Equip mode: slot cell 0 never sends, cell 1 is slot 0 and cell 10 slot 9.
    view->OnSelectSlot(IndexOf(*view, 2010));
    view->OnClickEquip();
    EXPECT_TRUE(view->mShowSpellEquip);
    ASSERT_EQ(view->SlotEntries().size(), 11u);
    plaf::GameObject* grid = view->mTenGrid.Get();
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->Child(0)->ActiveSelf());
    EXPECT_TRUE(grid->Child(1)->ActiveSelf());
    EXPECT_FALSE(grid->Child(6)->ActiveSelf());
    view->OnSelectDetailsSlot(0);
    view->OnSelectDetailsSlot(1);
    view->OnSelectDetailsSlot(10);
    ASSERT_TRUE(Pump([&] { return view->SlotEntries()[2].spellId == 2010; })) << peer->Output();
    std::vector<std::string> equips;
    for (const std::string& s : Sent())
        if (s.rfind("426:", 0) == 0) equips.push_back(s.substr(0, 4 + 12));
    EXPECT_EQ(equips, (std::vector<std::string>{"426:da0700000001", "426:da0700000901"}))
        << "spell 2010, slot, isPC true";
    EXPECT_EQ(SentCount(160), 2u) << "the short answer asked for nothing";
    EXPECT_EQ(view->SlotEntries()[1].spellId, 2001u);
}

TEST_F(SkillBookTest, ABookInTheBagPassesTheBookCheck) {
    books = 1;
    EXPECT_TRUE(SkillBookRules::CanLearn(2005)) << "one book in the bag";
    EXPECT_TRUE(prompts.empty());
    books = 0;
    EXPECT_FALSE(SkillBookRules::CanLearn(2005));
    EXPECT_EQ(prompts, std::vector<std::string>{"no book"});
}

TEST_F(SkillBookTest, EagleActionsAndTheSpecialTabByCareer) {
    Hero::Instance().SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_EAGLE_GUID), 9);
    wupa_SkillView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->globalDic, (std::map<uint32_t, uint32_t>{{5001, 0}, {5002, 1}}));
    view->SetSpellGrid();
    const int32_t eagle = IndexOf(*view, 5002);
    ASSERT_GE(eagle, 0);
    EXPECT_TRUE(view->Entries()[static_cast<size_t>(eagle)].canCast) << "an eagle is equipped";
    view->OnSelectSlot(eagle);
    EXPECT_TRUE(view->btn_Set.Get()->ActiveSelf());
    EXPECT_FALSE(view->btn_PeiDai.Get()->ActiveSelf());
    EXPECT_FALSE(view->StudyBtn.Get()->ActiveSelf());
    view->OnClickChangeEagleAction();
    EXPECT_EQ(view->cur_action, 1u);
    EXPECT_EQ(view->ActionCell(), eagle);
    view->OnSelectSlot(IndexOf(*view, 2001));
    view->OnClickChangeEagleAction();  // not an eagle spell: nothing
    EXPECT_EQ(view->cur_action, 1u);

    struct Case {
        int32_t career;
        bool special;
    } cases[] = {{0, false}, {1, true}, {2, true}, {4, true}, {5, false}, {6, true}, {7, true}, {8, false}};
    JiNengWindow* host = JiNengWindow::Instance();
    ASSERT_NE(host, nullptr);
    for (const Case& c : cases) {
        Hero::Instance().SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_CAREER), c.career);
        host->OnOpen();
        EXPECT_EQ(host->specialSkillTog.Get()->GetGameObject()->ActiveSelf(), c.special) << c.career;
    }
}

// The book check counts the bag's books: one held lets the learn go on, none prompts.
TEST_F(SkillBookTest, TheBookCheckCountsTheBooksInTheBag) {
    Spell_Learn row;
    row.spellid = 2005;
    row.costItemId = 7001;
    for (uint32_t books : {0u, 1u, 3u}) {
        bagcounttest::FillBagCount([books](uint32_t type) { return type == 7001 ? books : 0u; });
        prompts.clear();
        EXPECT_EQ(SkillBookRules::JudgeBook(row), books > 0) << books;
        EXPECT_EQ(prompts, books > 0 ? std::vector<std::string>{} : std::vector<std::string>{"no book"}) << books;
    }
}

} // namespace

} // namespace skillbooktest
