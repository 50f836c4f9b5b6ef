// The element-soul tips "ertlTips" (also reached as "ErtlTips") and "ertlTips1" from the
// built-in templates: the count line, each stage's header and attribute (a spell's description
// for a negative value), the buttons by open type, the decompose request 850 sent one-way to
// the scripted game server on 127.0.0.1, and the preview of one stage a level higher.
#include <gtest/gtest.h>

#include <sstream>

#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/pets/souls/ErtlTips.h"
#include "features/pets/souls/SoulViewTools.h"
#include "features/pets/souls/SoulWindowScene.h"
#include "net/PeerHarness.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "ui/text/AttrToStringTools.h"
#include "world/Hero.h"

namespace soultest {
namespace {

using nlohmann::json;
using SoulViewTools::Shown;

// getline leaves no empty entry for a final newline but keeps empty lines in between: "a\n[-]"
// gives {"a", "[-]"}. The expected vectors below depend on this.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The attribute line of the scene's rows (attribute 1001 with the value 5).
std::string AttrLine() { return Lines(AttrToStringTools::FormatStrNameAndValueByString("[78a9f1]{0}{1}\n[-]", 1001, 5.0))[0]; }

class ErtlTipsTest : public SoulWindowTest {
protected:
    template <class W> W* Top() {
        // The frames run before the lookup, so a tips window pushed just now has drawn itself. The
        // cast gives null when a form of another class is on top, which the ASSERT_NE checks
        // catch.
        StepFrames();
        return dynamic_cast<W*>(CodeShare::UIMainLayer::Instance()->TopForm());
    }
};

TEST_F(ErtlTipsTest, StagesShowTheirHeadersAndAttributesAndASpellShowsItsDescription) {
    // The first soul has stage 1 at level 10 and stage 2 at level 3, both with attribute rows. The
    // second has stage 1 at level 2, the one row the scene gives kSpellSoul, with the value -1
    // that selects the spell's description.
    LoadBag({{1, Soul(kSoul, 11, {{10, 0}, {3, 0}})}, {2, Soul(kSpellSoul, 12, {{2, 0}, {7, 4}})}});
    CodeShare::UIMainLayer::Instance()->PushForm("ErtlTips", std::make_shared<CodeShare::FormParamter>(BagItem(1)));
    auto* tips = Top<ertlTips>();
    ASSERT_NE(tips, nullptr) << "the second name opens the same tips";
    // The colour tag closes after the line break inside the attribute text, so each "[-]" starts
    // the following line: it precedes the header of stage 2 and stands alone at the end.
    EXPECT_EQ(Lines(tips->lbl_Att->Text()),
              (std::vector<std::string>{T(13054) + " 2", T(13055) + " 1 x10", AttrLine(), "[-]" + T(13055) + " 2 x3", AttrLine(), "[-]"}));
    EXPECT_NE(tips->lbl_Name->Text().find("Fire Soul"), std::string::npos);
    EXPECT_FALSE(Shown(tips->DecBtn)) << "no open type: view only";
    EXPECT_FALSE(Shown(tips->callBackBtn));

    CodeShare::UIMainLayer::Instance()->PushForm("ertlTips", std::make_shared<CodeShare::FormParamter>(BagItem(2)));
    tips = Top<ertlTips>();
    ASSERT_NE(tips, nullptr);
    // Stage 2 at level 7 has no row of its soul type: its header only.
    EXPECT_EQ(Lines(tips->lbl_Att->Text()),
              (std::vector<std::string>{T(13054) + " 2", T(13055) + " 1 x2", "[78a9f1]burns the foes", "[-]" + T(13055) + " 2 x7"}));
}

TEST_F(ErtlTipsTest, FromTheBagDecomposeSendsTheSlotOneWayAndClosesAndACallerGetsItsButton) {
    // The expect step has no "rpc" mark and no reply step follows it, so the tips must close
    // without waiting for an answer. The script itself checks that slot 3 was sent.
    ASSERT_TRUE(ConnectWith(json::array({{{"step", "expect"}, {"opcode", 850}, {"checks", {{"slot", 3}}}}})));
    LoadBag({{3, Soul(kSoul, 11, {{4, 0}})}});
    CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance();
    layer->ShowItemTips(BagItem(3), CodeShare::TipsOpenType::RoleBag);
    auto* tips = Top<ertlTips>();
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(Shown(tips->DecBtn));
    EXPECT_FALSE(Shown(tips->callBackBtn));
    tips->OnClickDec();
    StepFrames(2);
    // Only the pointers are compared. The old tips are not read again after the click that closes
    // them.
    EXPECT_NE(layer->TopForm(), tips) << "the tips closed";
    Finish();
    EXPECT_EQ(Requests(850).size(), 1u);

    // The script sends no bag change, so slot 3 still holds the soul and can open the tips a
    // second time, now with a caller's button.
    int calls = 0;
    layer->ShowTipsWithCallback(BagItem(3), [&calls] { ++calls; }, CodeShare::TipsOpenType::CallBack, "Put in");
    tips = Top<ertlTips>();
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(Shown(tips->callBackBtn));
    EXPECT_FALSE(Shown(tips->DecBtn));
    EXPECT_EQ(tips->callBackBtn->GetComponentInChildren<plaf::Label>(true)->Text(), "Put in");
    tips->OnClickCallBack();
    EXPECT_EQ(calls, 1);
}

TEST_F(ErtlTipsTest, ThePreviewRaisesOnlyTheChosenStageByOneLevel) {
    LoadBag({{1, Soul(kSoul, 11, {{4, 0}, {0, 0}})}, {2, Soul(kSoul, 12, {{10, 0}})}});
    // The stage travels as the last std::any of the parameter. It must hold exactly a uint32_t,
    // because std::any_cast matches the stored type and does not convert; passing a plain int
    // literal into the any would store an int instead.
    const auto open = [&](uint32_t slot, uint32_t stage) {
        CodeShare::UIMainLayer::Instance()->PushForm(
            "ertlTips1", std::make_shared<CodeShare::FormParamter>(BagItem(slot), CodeShare::TipsOpenType::None, std::any(),
                                                                   std::any(stage)));
        return Top<ertlTips1>();
    };
    ertlTips1* tips = open(1, 1);
    ASSERT_NE(tips, nullptr);
    // Stage 1 goes from level 4 to 5 and finds the row 41000105. Stage 2 stays at level 0, and
    // since the scene's rows begin at level 1 it shows its header without an attribute.
    EXPECT_EQ(Lines(tips->lbl_Att->Text()),
              (std::vector<std::string>{T(13054) + " 2", T(13055) + " 1 x5", AttrLine(), "[-]" + T(13055) + " 2 x0"}));
    tips = open(2, 1);
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(Lines(tips->lbl_Att->Text())[1], T(13055) + " 1 x10") << "a full stage stays at 10";
    // The soul in slot 1 has two stages, so the number 3 matches none and the count line is all
    // that is left.
    tips = open(1, 3);
    EXPECT_EQ(Lines(tips->lbl_Att->Text()), (std::vector<std::string>{T(13054) + " 2"})) << "stage 3 is no preview";
}

} // namespace
} // namespace soultest
