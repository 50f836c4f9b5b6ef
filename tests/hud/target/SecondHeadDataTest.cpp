// A head block of the target frame: the element marks, the player's avatar by career and
// transfer, and the HP and MP bars.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "hud/target/SecondHeadData.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/UiTestSupport.h"

namespace {

using nlohmann::json;

// Each test gets one head block wired by hand, calls SetInfo, SetHP or SetMp on it, and reads back
// sprite names, slider values and label text. SetInfo resolves icon ids through the tables, so
// tests that use it call LoadIcons first, while the bar test needs no rows. The block is built
// without an MP label, which lets SetMp be checked both without and with one. The registry scope
// is declared ahead of the data objects and so is destroyed after them.
struct SecondHeadDataTest : uitest::UiTest {
    RegistryScope registry;
    DataManager data;
    DBMgr db;
    plaf::GameObject* root = nullptr;
    SecondHeadData* block = nullptr;

    SecondHeadDataTest() {
        root = plaf::GameObject::Create("head");
        block = root->AddComponent<SecondHeadData>();
        block->HeadIcon = plaf::GameObject::Create("icon", root)->AddComponent<plaf::Sprite>();
        block->ElementIcon = plaf::GameObject::Create("element", root)->AddComponent<plaf::Sprite>();
        block->Hp = plaf::GameObject::Create("hp", root)->AddComponent<plaf::Slider>();
        block->HpFg = plaf::GameObject::Create("hpFg", root)->AddComponent<plaf::Sprite>();
        block->m_lblHp = plaf::GameObject::Create("hpLbl", root)->AddComponent<plaf::Label>();
        block->Mp = plaf::GameObject::Create("mp", root)->AddComponent<plaf::Slider>();
    }
    // The widgets hang under root and go with it. This body runs before the members are destroyed,
    // so the tables still exist while the block goes away.
    ~SecondHeadDataTest() override { plaf::GameObject::DestroyImmediate(root); }

    // Icons 7 and 8 and 9; transfer row 3002 (career 3, transfer 2) uses icon 8, the
    // creation row of career 3 icon 9.
    void LoadIcons() {
        // Three different file names let the sprite name alone tell which row supplied the icon.
        morerows::LoadGenerated(
            db, {"system_tables.layout", "resources.layout", "levels.layout", "creatures.layout"},
            {{"ResourceTexture", json::array({{{"Id", 7}, {"strFile", "boss_head"}},
                                              {{"Id", 8}, {"strFile", "transfer_head"}},
                                              {{"Id", 9}, {"strFile", "career_head"}}})},
             {"PlayerTransfer", json::array({{{"id", 3002}, {"Career", 3}, {"transferNum", 2}, {"professionalAvatar", 8}}})},
             {"HeroCreateInfo", json::array({{{"Career", 3}, {"professionalAvatar", 9}}})}});
    }
};

TEST_F(SecondHeadDataTest, ElementTypesPickTheirMarks) {
    // Types 1 to 5 have a mark each; 0, 6 and -1 lie just outside that range and share the
    // fallback mark.
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "windAttr"}, {2, "soilAttr"}, {3, "darkAttr"}, {4, "waterAttr"},
        {5, "fireAttr"}, {0, "wuxing_wu"}, {6, "wuxing_wu"}, {-1, "wuxing_wu"}};
    ASSERT_NO_FATAL_FAILURE(LoadIcons());
    for (const auto& [type, sprite] : cases) {
        block->SetInfo(type, 7u);
        EXPECT_EQ(block->ElementIcon->spriteName, sprite) << type;
        EXPECT_EQ(block->HeadIcon->spriteName, "boss_head") << type;
    }
}

TEST_F(SecondHeadDataTest, AnUnknownIconLeavesTheHeadEmptyAndABlockWithoutMarkIsFine) {
    ASSERT_NO_FATAL_FAILURE(LoadIcons());
    plaf::LogCapture log;
    // A known icon goes in first, so the empty name after id 404 proves that the head was cleared
    // and not merely never set.
    block->SetInfo(3, 7u);
    block->SetInfo(3, 404u);
    EXPECT_EQ(block->HeadIcon->spriteName, "");
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "iconid 404"), 1u);
    // The head is still empty from id 404, so "boss_head" here shows that SetInfo carries on past
    // the absent mark.
    block->ElementIcon = nullptr;
    block->SetInfo(2, 7u);
    EXPECT_EQ(block->HeadIcon->spriteName, "boss_head");
}

TEST_F(SecondHeadDataTest, PlayerHeadComesFromTransferRowOrCreationRow) {
    ASSERT_NO_FATAL_FAILURE(LoadIcons());
    // The cast selects the career overload, where the second argument is a transfer number and not
    // an icon id. Transfer 2 finds row 3002 and icon 8; transfer 0 has no row, so icon 9 of the
    // creation row is used.
    block->SetInfo(static_cast<PlayerCareer>(3), 2u);
    EXPECT_EQ(block->HeadIcon->spriteName, "transfer_head");
    block->SetInfo(static_cast<PlayerCareer>(3), 0u);
    EXPECT_EQ(block->HeadIcon->spriteName, "career_head");
}

TEST_F(SecondHeadDataTest, BarsShowFractionsAndNumbersAndZeroMaximumDrawsEmpty) {
    struct Case {
        int64_t cur, max;
        float value;
        std::string text;
    };
    // 50/200 gives 0.25. A maximum of 0 must give 0 and not a division result, yet the text keeps
    // both numbers. 8000000000 does not fit in 32 bits, so a narrowed value would show in the
    // text.
    const std::vector<Case> cases = {
        {50, 200, 0.25f, "50/200"}, {0, 100, 0.0f, "0/100"}, {30, 0, 0.0f, "30/0"},
        {8000000000, 8000000000, 1.0f, "8000000000/8000000000"}};
    for (const Case& c : cases) {
        // Back to green on every pass, so the red found below was set by this pass's SetHP.
        block->HpFg->color = plaf::UiColor{0, 1, 0, 1};
        block->SetHP(c.cur, c.max, true);
        EXPECT_FLOAT_EQ(block->Hp->Value(), c.value) << c.text;
        EXPECT_EQ(block->m_lblHp->Text(), c.text);
        EXPECT_EQ(block->HpFg->color, (plaf::UiColor{1, 0, 0, 1}));
        block->SetMp(c.cur, c.max);  // no MP label in this block
        EXPECT_FLOAT_EQ(block->Mp->Value(), c.value) << c.text;
    }
    block->m_lblMp = plaf::GameObject::Create("mpLbl", root)->AddComponent<plaf::Label>();
    block->SetMp(3, 4);
    EXPECT_EQ(block->m_lblMp->Text(), "3/4");
}

} // namespace
