// The label's links: the character under a touch, the link target that holds a character,
// the name written before a link, emoticon symbols in the layout, the last touch position
// of injected clicks, and the browser stand-in.
#include <optional>

#include "platform/Browser.h"
#include "platform/SceneTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/Widget.h"

namespace {

using plaf::GameObject;
using plaf::Label;
using plaf::Vector3;

class LabelLinkTest : public scenetest::SceneTest {
protected:
    Label* MakeLabel(const std::string& text, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create("label", parent);
        auto* label = o->AddComponent<Label>();
        // With this pivot the text runs right and down from the object's position, which is why
        // points inside the text have a negative y.
        label->pivot = plaf::UiPivot::TopLeft;
        label->overflow = Label::Overflow::ResizeFreely;
        label->SetText(text);
        return label;
    }
};

// Two symbols: ":)" and ":(("; the second cannot fit at the end of a text.
class Faces : public plaf::Component, public plaf::UiSymbolSource {
public:
    std::vector<plaf::UiSymbol> symbols{{":)", "smile"}, {":((", "cry"}};
    const plaf::UiSymbol* MatchSymbol(const std::u32string& text, int offset, int textLength) override {
        for (const auto& s : symbols) {
            // Widens the sequence byte by byte, which is right for the ASCII sequences used here.
            std::u32string seq(s.sequence.begin(), s.sequence.end());
            // The length is tested first: in a text of six characters, ":((" at offset 4 would
            // need 4 + 3 = 7 and is turned down. The returned pointer refers into `symbols`, so it
            // holds only while that vector is not changed.
            if (offset + static_cast<int>(seq.size()) <= textLength && text.compare(offset, seq.size(), seq) == 0) return &s;
        }
        return nullptr;
    }
};

TEST_F(LabelLinkTest, TheLinkThatHoldsACharacter) {
    // Indexes count the mark-up too. The first link covers 1 to 15, from its "[" to the "]" of
    // "[/url]", with "b" at 8. The second opens at 17 and is not closed, so it runs to the last
    // character, 24; 25 is past the end.
    Label* label = MakeLabel("a[url=x]bc[/url]d[url=y]e");
    struct Case {
        int index;
        std::optional<std::string> url;
    };
    for (Case c : {Case{0, std::nullopt}, Case{1, "x"}, Case{8, "x"}, Case{9, "x"}, Case{15, "x"}, Case{16, std::nullopt},
                   Case{23, "y"}, Case{24, "y"}, Case{25, std::nullopt}, Case{-1, std::nullopt}})
        EXPECT_EQ(label->GetUrlAtCharacterIndex(c.index), c.url) << c.index;
    EXPECT_EQ(MakeLabel("[url=open")->GetUrlAtCharacterIndex(2), std::nullopt) << "no closing bracket";
}

TEST_F(LabelLinkTest, TouchesFindTheirCharacterLinkAndName) {
    GameObject* window = GameObject::Create("window");
    window->GetTransform().SetLocalPosition({100, 50, 0});
    window->GetTransform().SetLocalScale({2, 2, 1});
    // 【Ann】 says [url=7]hi[/url]: thirteen printed characters of 10 units, scaled twice.
    Label* label = MakeLabel("【Ann】 says [url=7]hi[/url]", window);
    // Turns label units into world positions through the window's offset and scale: (5, -5)
    // becomes (110, 40).
    auto at = [&](float x, float y) { return Vector3{100 + 2 * x, 50 + 2 * y, 0}; };
    EXPECT_EQ(label->GetCharacterIndexAtPosition(at(5, -5)), 0);
    // "h" is the twelfth printed character, covering x 110 to 120, but its index is 18 because the
    // seven characters of "[url=7]" are counted.
    EXPECT_EQ(label->GetCharacterIndexAtPosition(at(115, -5)), 18) << "the 'h' after the link's mark-up";
    EXPECT_EQ(label->GetCharacterIndexAtPosition(at(5, 5)), -1) << "above the text";
    EXPECT_EQ(label->GetCharacterIndexAtPosition(at(150, -5)), -1) << "after the line";
    EXPECT_EQ(label->GetUrlAtPosition(at(125, -5)), "7");
    EXPECT_EQ(label->GetUrlAtPosition(at(15, -5)), std::nullopt);
    EXPECT_EQ(label->GetNameBeforeUrlAtPosition(at(125, -5)), "Ann");
    // The touched "h" is at index 12 of a text of 14 characters, so no name is given although the
    // brackets are complete.
    EXPECT_EQ(MakeLabel("【Ann】[url=7]hi")->GetNameBeforeUrlAtPosition({55, -5, 0}), std::nullopt)
        << "within six characters of the end";
    EXPECT_EQ(MakeLabel("【Ann says [url=7]hi[/url]")->GetNameBeforeUrlAtPosition({105, -5, 0}), std::nullopt)
        << "no closing bracket";
    EXPECT_EQ(MakeLabel("Ann says [url=7]hi[/url]")->GetNameBeforeUrlAtPosition({95, -5, 0}), std::nullopt);

    // Wrapped lines and centred text.
    Label* wrapped = MakeLabel("");
    wrapped->overflow = Label::Overflow::ClampContent;
    // Thirty units hold three characters of 10, so the lines are "abc", "d" and the linked "e". At
    // 20 units a line, y -25 falls in the second and -45 in the third, and the printed size is 30
    // by 60.
    wrapped->width = 30;
    wrapped->SetText("abcd\n[url=z]e[/url]");
    EXPECT_EQ(wrapped->GetCharacterIndexAtPosition({5, -25, 0}), 3) << "d wraps to the second line";
    EXPECT_EQ(wrapped->GetUrlAtPosition({5, -45, 0}), "z");
    EXPECT_EQ(wrapped->PrintedSize(), (plaf::Vector2{30, 60}));
    Label* centred = MakeLabel("ab");
    centred->overflow = Label::Overflow::ShrinkContent;
    centred->width = 60;
    centred->alignment = Label::Alignment::Center;
    // The text is 20 wide in 60, so it starts at (60 - 20) / 2 = 20: x 25 hits "a", while x 5 lies
    // in the left margin.
    EXPECT_EQ(centred->GetCharacterIndexAtPosition({25, -5, 0}), 0);
    EXPECT_EQ(centred->GetCharacterIndexAtPosition({5, -5, 0}), -1);
}

TEST_F(LabelLinkTest, MatchedSymbolsTakeOneCharacterAndUnmatchedSequencesPrint) {
    Label* label = MakeLabel("");
    auto* faces = label->GetGameObject()->AddComponent<Faces>();
    label->mFaceExpression = plaf::Ref<plaf::Component>(faces);
    label->SetText("a:)b:(");
    std::vector<Label::Glyph> glyphs = label->Layout();
    // Six characters give five glyphs, because ":)" becomes one.
    ASSERT_EQ(glyphs.size(), 5u);
    EXPECT_EQ(glyphs[1].symbol, &faces->symbols[0]);
    EXPECT_EQ(glyphs[1].length, 2u);
    // The symbol at 1 takes two characters of the source, so "b" starts at 3.
    EXPECT_EQ(glyphs[2].start, 3u);
    EXPECT_EQ(glyphs[3].symbol, nullptr) << ":( is no symbol, and :(( does not fit";
    // Five glyphs of 10 units: the symbol is as wide as one character.
    EXPECT_EQ(label->PrintedSize().x, 50);
    label->SetText("[es:smile]");
    // The ten characters of "[es:smile]" print at 10 units each.
    EXPECT_EQ(label->PrintedSize().x, 100) << "with an emoticon component, an unmatched sequence prints";
    label->mFaceExpression = {};
    label->SetText("[es:smile]x");
    EXPECT_EQ(label->PrintedSize().x, 10) << "without one it is mark-up";
}

TEST_F(LabelLinkTest, ClicksSetTheLastTouchAndTheBrowserRecords) {
    GameObject* button = GameObject::Create("button");
    button->GetTransform().SetLocalPosition({3, 4, 0});
    button->AddComponent<plaf::Button>();
    plaf::UiInput::Click(button);
    // A click without a position takes that of the clicked object.
    EXPECT_EQ(plaf::UiCamera::LastTouchPosition(), (Vector3{3, 4, 0}));
    plaf::UiInput::ClickAt(button, {7, 8, 0});
    EXPECT_EQ(plaf::UiCamera::LastTouchPosition(), (Vector3{7, 8, 0}));

    // The list of opened addresses is shared by the whole process, so it is emptied before the
    // check and again after it, to keep the tests independent of their order.
    plaf::Browser::ClearOpened();
    plaf::Browser::OpenURL("https://example.com");
    EXPECT_EQ(plaf::Browser::Opened(), std::vector<std::string>{"https://example.com"});
    plaf::Browser::ClearOpened();
}

} // namespace
