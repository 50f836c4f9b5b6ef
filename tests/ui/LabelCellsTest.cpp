// Emoticons in labels (the symbols of the emoticon atlas, the layer that draws them, the
// component from the resources) and the label cells, down to a window dump.
#include <gtest/gtest.h>

#include "platform/TextureData.h"
#include "resources/ResourceTestSupport.h"
#include "ui/UiScript.h"
#include "ui/UiModule.h"
#include "ui/UiTables.h"
#include "ui/UiTestSupport.h"
#include "ui/ports/HeroPort.h"
#include "ui/ports/WelfareVipPort.h"
#include "ui/text/FaceExpression.h"
#include "ui/text/LabelCells.h"

namespace uitest {
namespace {

using namespace CodeShare;

// Puts an atlas with two sprites and the emoticon component on one object. RefreshSymbols builds
// one symbol per sprite name, in the atlas's order, so it must run after mAtlas is set; the tests
// rely on index 0 being smile and 1 being cry.
class FaceExpressionTest : public UiTest {
protected:
    FaceExpressionTest() {
        plaf::GameObject* o = plaf::GameObject::Create("faces");
        atlas = o->AddComponent<plaf::UIAtlasData>();
        atlas->spriteNames = {"smile", "cry"};
        atlas->materialName = "faces_mat";
        face = o->AddComponent<UIFaceExpression>();
        face->mAtlas = plaf::Ref<plaf::UIAtlasData>(atlas);
        face->RefreshSymbols();
    }
    plaf::UIAtlasData* atlas = nullptr;
    UIFaceExpression* face = nullptr;
};

// "[es:smile]" has 10 characters and starts at offset 2 of a text of 12, so it just fits. With a
// length of 11 only 9 remain and nothing matches, although the closing bracket is there in the
// string. A negative offset gives null as well.
TEST_F(FaceExpressionTest, SymbolsMatchWhereTheirWholeSequenceStands) {
    ASSERT_EQ(face->mSymbols.size(), 2u);
    EXPECT_EQ(face->mSymbols[1].sequence, "[es:cry]");
    const std::u32string text = U"ab[es:smile]";
    EXPECT_EQ(face->MatchSymbol(text, 2, 12), &face->mSymbols[0]);
    EXPECT_EQ(face->MatchSymbol(text, 2, 11), nullptr) << "fewer characters remain than the sequence";
    EXPECT_EQ(face->MatchSymbol(text, 0, 12), nullptr);
    EXPECT_EQ(face->MatchSymbol(text, -1, 12), nullptr);
    EXPECT_EQ(face->GetFaceExpressionSymbolStringFromSpriteName("cry"), "[es:cry]");
    EXPECT_EQ(face->GetFaceExpressionSymbolStringFromSpriteName("wink"), std::nullopt);
    EXPECT_EQ(face->material(), "faces_mat");
    // RefreshSymbols is not called again, so the old symbol is still in the list. MatchSymbol has
    // to look at the atlas itself when it matches.
    atlas->spriteNames = {"cry"};
    EXPECT_EQ(face->MatchSymbol(text, 2, 12), nullptr) << "its sprite left the atlas";
    face->mAtlas = {};
    EXPECT_EQ(face->material(), std::nullopt);
}

TEST_F(FaceExpressionTest, TheEmoticonLayerDrawsTheParentsSymbols) {
    plaf::GameObject* o = plaf::GameObject::Create("chat");
    auto* label = o->AddComponent<plaf::Label>();
    label->pivot = plaf::UiPivot::TopLeft;
    label->mFaceExpression = plaf::Ref<plaf::Component>(face);
    label->SetText("hi[es:cry]!\n[es:smile][es:wink]");
    EXPECT_EQ(label->PrintedSize(), (plaf::Vector2{100, 40})) << "a symbol takes one character; [es:wink] prints";
    auto* layer = plaf::GameObject::Create("faces", o)->AddComponent<UILabelExpression>();
    EXPECT_TRUE(layer->OnFill().empty()) << "no parent label";
    EXPECT_EQ(layer->material(), std::nullopt);
    layer->mLabelParent = plaf::Ref<plaf::Label>(label);
    layer->color = {0.5f, 1, 1, 0.25f};
    // With the pivot at the top left, y falls from 0. The cry symbol stands after two characters
    // at x = 20 in the first line, and smile opens the second line at x = 0 with its top at -20.
    std::vector<EmoticonQuad> quads = layer->OnFill();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].spriteName, "cry");
    EXPECT_FLOAT_EQ(quads[0].rect.min.x, 20);
    EXPECT_FLOAT_EQ(quads[0].rect.max.y, 0);
    EXPECT_EQ(quads[1].spriteName, "smile");
    EXPECT_FLOAT_EQ(quads[1].rect.min.x, 0);
    EXPECT_FLOAT_EQ(quads[1].rect.max.y, -20);
    // The quad takes the layer's own colour and alpha, not the label's.
    EXPECT_EQ(quads[1].color, (plaf::UiColor{0.5f, 1, 1, 0.25f}));
    EXPECT_EQ(layer->material(), "faces_mat");
}

// Works with the real resource manager and bundles written for the test. The UI module is
// installed after the base class is set up and removed before it is torn down, so the resources
// exist as long as the module does.
class FaceExpressionBundleTest : public restest::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        UiModule::Install();
    }
    void TearDown() override {
        UiModule::Uninstall();
        ResourceTest::TearDown();
    }
    void LoadAtlasBundle(restest::json root) {
        using restest::json;
        WritePersistentBundle("Gui/uiatlas", restest::BundleSpec(json::array({restest::TemplateAsset("UI_FaceExpression_Contents", root)})));
        rm->LoadObjectBundle("Gui/uiatlas", "", nullptr);
        // Loading is spread over frames and no callback is given, so a few frames are run and then
        // the result is checked.
        Steps(5);
        ASSERT_TRUE(rm->IsHasAssetbundle("Gui/uiatlas"));
    }
};

TEST_F(FaceExpressionBundleTest, TheEmoticonComponentComesFromTheAtlasTemplate) {
    using restest::json;
    // This failed fetch must not be remembered, since the same call has to succeed once the bundle
    // is loaded.
    EXPECT_EQ(UIFaceExpression::Fetch(), nullptr) << "no atlas bundle: the built-in atlas is no template";
    LoadAtlasBundle(restest::Node(
        "UI_FaceExpression_Contents",
        json::array({restest::Comp("UIFaceExpression", {{"mAtlas", {{"ref", "atlas"}, {"component", "UIAtlas"}}}})}),
        json::array({restest::Node("atlas", json::array({restest::Comp("UIAtlas", {{"sprites", {"smile", "cry"}}, {"material", "m"}})}))})));
    UIFaceExpression* face = UIFaceExpression::Fetch();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->mSymbols.size(), 2u) << "its symbols are built at the first fetch";
    EXPECT_EQ(UIFaceExpression::Fetch(), face) << "one instance";
    EXPECT_EQ(face->material(), "m");
}

// Both components sit on the root here, the atlas first. Fetch still gives null and does not take
// the atlas component for an emoticon one.
TEST_F(FaceExpressionBundleTest, AnAtlasComponentIsNoEmoticonComponent) {
    using restest::json;
    LoadAtlasBundle(restest::Node("UI_FaceExpression_Contents",
                                  json::array({restest::Comp("UIAtlas", {{"sprites", {"smile"}}}), restest::Comp("UIFaceExpression")})));
    EXPECT_EQ(UIFaceExpression::Fetch(), nullptr);
}

// --- the cells ---

class LabelCellsTest : public UiTest {
protected:
    // Supplies the texts and the icon row as tables in memory and answers the VIP queries itself:
    // the player's level comes from vipLevel, and only row 3 has a red dot. The query for the
    // level captures this, so a test could change the level between two redraws.
    LabelCellsTest()
        : tables({{"string_text_list",
                   {TextRow(ClientText(13612), "Wing II"), TextRow(ClientText(13619), "Superior"),
                    TextRow(ClientText(12307), " chase "), TextRow(ClientText(5907), "locked"),
                    TextRow(ClientText(2068), "VIP {0} unlocks"), TextRow(88, "from the table")}},
                  {"ResourceTexture", {{{"Id", 77}, {"strFile", "Icon/vip_1.png"}}}}}) {
        UiModule::Install();
        HeroPort::Get().VipLevel = [this] { return vipLevel; };
        WelfareVipPort::Get().IsShowREDDOTBuyVip = [](uint32_t lv) { return lv == 3; };
    }
    // Members are destroyed after this body has run, so the tables still exist while the module is
    // removed.
    ~LabelCellsTest() override {
        UiModule::Uninstall();
    }
    template <class Cell> Cell* MakeCell(plaf::GameObject* parent, const char* name) {
        plaf::GameObject* o = plaf::GameObject::Create(name, parent);
        auto* cell = o->AddComponent<Cell>();
        // A cell with a negative index ignores its data, so a cell for a test needs a valid one.
        cell->nIndex = 0;
        return cell;
    }
    static plaf::Ref<plaf::Label> LabelOn(plaf::GameObject* parent, const char* name) {
        return plaf::Ref<plaf::Label>(plaf::GameObject::Create(name, parent)->AddComponent<plaf::Label>());
    }
    // Dirty(true) redraws at once, so the tests can check a cell without running a frame. The data
    // has to be set first, or the old record would be drawn.
    template <class Cell> void Show(Cell* cell, UIItemDataPtr data) {
        cell->SetItemData(std::move(data));
        cell->Dirty(true);
    }

    UiTables tables;
    uint32_t vipLevel = 1;
};

// typeStr picks the group of names and type the name within it. The colour tag appears once if
// either level is above 0, then "+3" for the forge level and " chase 4" for the added one; the
// spaces come from the table text. An unknown type leaves an empty name but keeps the line break,
// while an unknown typeStr gives no text at all.
TEST_F(LabelCellsTest, KindLabelsWithLevels) {
    auto* cell = MakeCell<textSlot>(nullptr, "kind");
    cell->_text = LabelOn(cell->GetGameObject(), "text");
    struct Case {
        uint32_t typeStr, type, forge, add;
        const char* text;
    };
    for (Case c : {Case{1, 2, 0, 0, "Wing II\n"}, Case{1, 2, 0, 4, "Wing II\n[78a9f1] chase 4"},
                   Case{1, 2, 3, 0, "Wing II\n[78a9f1]+3"}, Case{1, 2, 3, 4, "Wing II\n[78a9f1]+3 chase 4"},
                   Case{2, 2, 1, 0, "Superior\n[78a9f1]+1"}, Case{1, 9, 0, 0, "\n"}, Case{2, 5, 0, 0, "\n"},
                   Case{3, 1, 0, 0, ""}}) {
        auto data = std::make_shared<textSlotData>();
        data->typeStr = c.typeStr;
        data->type = c.type;
        data->forgrLevel = c.forge;
        data->addLevel = c.add;
        Show(cell, data);
        EXPECT_EQ(cell->_text.Get()->Text(), c.text) << c.typeStr << " " << c.type << " " << c.forge << " " << c.add;
    }
    Show(cell, nullptr);
    EXPECT_EQ(cell->_text.Get()->Text(), "");
}

TEST_F(LabelCellsTest, DigitsVipLabelsIconsAndTextIds) {
    auto* digit = MakeCell<NumItemSlot>(nullptr, "digit");
    auto* sprite = digit->GetGameObject()->AddComponent<plaf::Sprite>();
    // A starting name that no digit produces, so that a change by the cell can be told from none.
    sprite->spriteName = "blank";
    digit->icon = plaf::Ref<plaf::Sprite>(sprite);
    auto num = std::make_shared<NumData>();
    num->data = u'7';
    Show(digit, num);
    EXPECT_EQ(sprite->spriteName, "di_7");
    num->data = u'x';
    Show(digit, num);
    EXPECT_EQ(sprite->spriteName, "di_7") << "a letter keeps the sprite";
    // With a valid index this would give "di_2", so the unchanged sprite shows that the index
    // stopped it.
    num->data = u'2';
    digit->nIndex = -1;
    Show(digit, num);
    EXPECT_EQ(sprite->spriteName, "di_7") << "no index: nothing at all";
    EXPECT_TRUE(digit->GetGameObject()->ActiveSelf());

    auto* vip = MakeCell<yurk_LabelItemSlot>(nullptr, "vip");
    plaf::GameObject* v = vip->GetGameObject();
    vip->mLabel = LabelOn(v, "label");
    vip->mLabel2 = LabelOn(v, "copy");
    vip->mBtnName = LabelOn(v, "button");
    vip->mLabel3 = LabelOn(v, "lock");
    vip->mFormat = "- {0} -";
    // The cell gets no reference to this object and has to find it below itself.
    plaf::GameObject* btn = plaf::GameObject::Create("btn", v);
    btn->AddComponent<plaf::Button>();
    btn->AddComponent<plaf::Sprite>();
    plaf::GameObject* dot = plaf::GameObject::Create("dot", v);
    vip->m_RedDotBaseObj = plaf::Ref<plaf::GameObject>(dot);
    // The record has two numbers with different uses: mID chooses the red dot, and id is the VIP
    // level needed. Level 5 is above the player's 1, so the lock text appears with the 5 filled
    // in. The string id 88 supplies the text that goes into mFormat.
    auto row = std::make_shared<yurk_LabelItemData>(88);
    row->mID = 3;
    row->id = 5;
    Show(vip, row);
    EXPECT_EQ(vip->mLabel.Get()->Text(), "- from the table -");
    EXPECT_EQ(vip->mLabel2.Get()->Text(), "- from the table -");
    EXPECT_EQ(vip->mBtnName.Get()->Text(), "locked");
    EXPECT_FALSE(btn->ActiveSelf()) << "no button name";
    EXPECT_FALSE(btn->GetComponent<plaf::Button>()->hasCollider);
    EXPECT_EQ(btn->GetComponent<plaf::Sprite>()->color, (plaf::UiColor{0, 0, 0, 1}));
    EXPECT_TRUE(vip->mLabel3.Get()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(vip->mLabel3.Get()->Text(), "VIP 5 unlocks");
    EXPECT_TRUE(dot->ActiveSelf()) << "the VIP table's red dot of row 3";
    // The same cell is filled again with the opposite case, because a reused cell must undo what
    // it showed before: the button returns with its collider, and the lock text and the red dot
    // go.
    row->id = 0;
    row->mID = 4;
    row->mBtnName = "Buy";
    Show(vip, row);
    EXPECT_EQ(vip->mBtnName.Get()->Text(), "Buy");
    EXPECT_TRUE(btn->ActiveSelf());
    EXPECT_TRUE(btn->GetComponent<plaf::Button>()->hasCollider);
    EXPECT_FALSE(vip->mLabel3.Get()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(dot->ActiveSelf());
    Show(vip, nullptr);
    EXPECT_FALSE(v->ActiveSelf()) << "no record: the cell hides";

    auto* icon = MakeCell<zov_LabelItemSlot>(nullptr, "icon");
    icon->mLabel = LabelOn(icon->GetGameObject(), "label");
    icon->mSprite = plaf::Ref<plaf::Sprite>(icon->GetGameObject()->AddComponent<plaf::Sprite>());
    auto labelled = std::make_shared<LabelItemData>();
    labelled->txt = "VIP 1";
    // Row 77 names the file "Icon/vip_1.png"; the sprite name is that path without folder and
    // extension.
    labelled->iconId = 77;
    Show(icon, labelled);
    EXPECT_EQ(icon->mLabel.Get()->Text(), "VIP 1");
    EXPECT_EQ(icon->mSprite.Get()->spriteName, "vip_1");

    auto* lang = MakeCell<wupa_StringLangItemSlot>(nullptr, "lang");
    lang->lblString = LabelOn(lang->GetGameObject(), "text");
    auto id = std::make_shared<wupa_StringLangItemData>();
    id->nStringId = 88;
    Show(lang, id);
    EXPECT_EQ(lang->lblString.Get()->Text(), "from the table");
}

// Unlike the tests above, this one sets the data without forcing a redraw, so the cells must draw
// themselves in the frames that run while the script waits.
TEST_F(LabelCellsTest, AWindowDumpShowsTheCellsTexts) {
    plaf::GameObject* root = plaf::GameObject::Create("Cells", templates);
    root->AddComponent<plaf::Panel>();
    root->AddComponent<TestForm>()->kind = 9;
    AddTemplate("Cells", root);
    plaf::GameObject* window = Push("Cells")->GetGameObject();
    auto* kind = MakeCell<textSlot>(window, "kind");
    kind->_text = LabelOn(kind->GetGameObject(), "text");
    auto wing = std::make_shared<textSlotData>();
    wing->typeStr = 1;
    wing->type = 2;
    wing->forgrLevel = 3;
    kind->SetItemData(wing);
    auto* lang = MakeCell<wupa_StringLangItemSlot>(window, "lang");
    lang->lblString = LabelOn(lang->GetGameObject(), "text");
    auto id = std::make_shared<wupa_StringLangItemData>();
    id->nStringId = 88;
    lang->SetItemData(id);

    CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
    std::string dumped;
    script.output = [&](const std::string& s) { dumped += s; };
    // The wait has to come first, as the texts are still empty until a frame has run. The path in
    // expect starts at the window's name, and a failed expectation makes RunText return false with
    // the reason in Error.
    ASSERT_TRUE(script.RunText("wait 0.1\nexpect Cells/lang/text \"from the table\"\ndump\n")) << script.Error();
    // Children are indented by two more spaces than their parent. The line break inside the label
    // is written as it is, so the colour tag starts at the beginning of its line.
    EXPECT_NE(dumped.find("  kind\n    text [Label \"Wing II\n[78a9f1]+3\"]\n"), std::string::npos) << dumped;
    EXPECT_NE(dumped.find("  lang\n    text [Label \"from the table\"]\n"), std::string::npos) << dumped;
}

} // namespace
} // namespace uitest
