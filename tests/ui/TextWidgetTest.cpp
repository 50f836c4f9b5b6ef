// Text widgets on the stepped clock: the scrolling strip, the text-mesh gradient and the
// bar width.
#include <gtest/gtest.h>

#include "platform/ui/TextMesh.h"
#include "platform/ui/Tween.h"
#include "ui/UiTestSupport.h"
#include "ui/text/TextMeshEffects.h"
#include "ui/text/TextScroll.h"

namespace uitest {
namespace {

using CodeShare::TextScroll;

// Checks two kinds of text display by numbers worked out by hand. The strip tests push strings and
// step the clock, then compare label positions, tween ends and the appear and disappear counts; a
// printed character is 10 wide and a text moves 10 units a second, which gives the times used. The
// mesh tests change a ratio or a character range and read the vertices, uvs and colours straight
// from the mesh, with the upload counters showing how often it was sent on.
class TextScrollTest : public UiTest {
protected:
    TextScrollTest() {
        plaf::GameObject* o = plaf::GameObject::Create("strip");
        plaf::GameObject* model = plaf::GameObject::Create("template", o);
        auto* label = model->AddComponent<plaf::Label>();
        label->width = 200;
        model->SetActive(false);
        strip = o->AddComponent<TextScroll>();
        strip->SetEnabled(false);  // idle until the first push
        strip->LabelTemplate = plaf::Ref<plaf::Label>(label);
        strip->Appear = [this] { ++appears; };
        strip->Disappear = [this] { ++disappears; };
    }
    // An index past the end throws, so the tests assert the number of labels before they read one.
    plaf::Label* Element(size_t i) { return strip->mLabels.at(i).Get(); }
    float X(size_t i) { return Element(i)->GetTransform().LocalPosition().x; }
    float Y(size_t i) { return Element(i)->GetTransform().LocalPosition().y; }

    TextScroll* strip = nullptr;
    int appears = 0, disappears = 0;
};

TEST_F(TextScrollTest, AHorizontalTextTravelsFromBehindTheStartToTheEnd) {
    strip->PushString("abcdef");  // printed 60 wide
    EXPECT_EQ(appears, 1);
    EXPECT_TRUE(strip->Enabled());
    ASSERT_EQ(strip->mLabels.size(), 1u);
    EXPECT_FLOAT_EQ(X(0), 140) << "100 + the spacing 40";
    auto* tween = Element(0)->GetGameObject()->GetComponent<plaf::TweenPosition>();
    ASSERT_NE(tween, nullptr);
    EXPECT_FLOAT_EQ(tween->duration, 30) << "(140 + 160) / 10";
    EXPECT_FLOAT_EQ(tween->to.x, -160);

    // Five seconds at 10 units a second take the text from 140 to 90.
    StepSeconds(5);
    EXPECT_NEAR(X(0), 90, 0.01);
    strip->PushString("xyz");
    ASSERT_EQ(strip->mLabels.size(), 2u);
    EXPECT_NEAR(X(1), 190, 0.01) << "behind the first: 90 + 60 + 40";
    EXPECT_EQ(appears, 1) << "a text was showing";

    // 30.2 s have now passed since the first push, just over the 30 s run of the first text. The
    // second started 5 s later and is still on its way, so the strip must not report that it is
    // empty.
    StepSeconds(25.2);
    EXPECT_FALSE(Element(0)->GetGameObject()->ActiveSelf()) << "its run has ended";
    EXPECT_NEAR(X(0), -160, 0.01);
    EXPECT_TRUE(Element(1)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(disappears, 0);
    StepSeconds(30);
    EXPECT_EQ(disappears, 1);
    EXPECT_FALSE(strip->Enabled());

    // The next run reuses the first element and starts afresh.
    strip->PushString("ab");
    EXPECT_EQ(appears, 2);
    EXPECT_EQ(strip->mLabels.size(), 2u);
    EXPECT_TRUE(Element(0)->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(X(0), 140);
    // Two characters print 20 wide, so this run goes from 140 to -120: 260 units in 26 s, well
    // inside the 29 s.
    StepSeconds(29);
    EXPECT_EQ(disappears, 2);
}

TEST_F(TextScrollTest, AVerticalTextTravelsUpwards) {
    strip->m_ShowType = TextScroll::ShowType::Vertical;
    strip->PushString("one line");  // printed 20 high
    EXPECT_FLOAT_EQ(Y(0), -50) << "-10 - the spacing 40";
    EXPECT_EQ(Element(0)->pivot, plaf::UiPivot::Top);
    EXPECT_EQ(Element(0)->width, 200) << "the template's width";
    auto* tween = Element(0)->GetGameObject()->GetComponent<plaf::TweenPosition>();
    EXPECT_FLOAT_EQ(tween->to.y, 70);
    // From -50 to 70 is 120 units, at 10 a second 12 s.
    EXPECT_FLOAT_EQ(tween->duration, 12);
    strip->PushString("two");
    EXPECT_FLOAT_EQ(Y(1), -110) << "below the first: -50 - 20 - 40";
}

TEST_F(TextScrollTest, AStripWithoutATemplateShowsNothing) {
    strip->LabelTemplate = {};
    strip->PushString("a");
    strip->PushString("b");
    EXPECT_TRUE(strip->mLabels.empty());
    EXPECT_EQ(appears, 0);
    // Two pushes give one error: the strip reports the lack of a template once, not per text.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "has no LabelTemplate"), 1u);
    // Measuring needs no template: four characters of 10 each.
    EXPECT_FLOAT_EQ(strip->GetLocalW("abcd"), 40);
}

class TextMeshTest : public UiTest {
protected:
    TextMeshTest() {
        plaf::GameObject* o = plaf::GameObject::Create("plate");
        text = o->AddComponent<plaf::TextMeshText>();
        gradient = o->AddComponent<CodeShare::TextMeshGradientController>();
        gradient->TopColor = {1, 0, 0, 1};
        gradient->BottomColor = {0, 0, 1, 1};
    }
    // The characters whose four vertices carry the gradient.
    int Coloured() {
        int n = 0;
        const auto& colors = text->meshInfo[0].colors32;
        for (size_t c = 0; c * 4 < colors.size(); ++c) {
            // The four vertices of a character run bottom, top, top, bottom, so the blue bottom
            // colour is on the outer two and the red top colour on the inner two. A character that
            // is neither fully coloured nor untouched fails the check below.
            bool on = colors[c * 4] == blue && colors[c * 4 + 1] == red && colors[c * 4 + 2] == red && colors[c * 4 + 3] == blue;
            bool off = colors[c * 4] == plaf::UiColor32{} && colors[c * 4 + 1] == plaf::UiColor32{};
            EXPECT_TRUE(on || off) << c;
            n += on;
        }
        return n;
    }
    plaf::TextMeshText* text = nullptr;
    CodeShare::TextMeshGradientController* gradient = nullptr;
    const plaf::UiColor32 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
};

TEST_F(TextMeshTest, TheGradientColoursItsRangeAtTheNextFixedStep) {
    struct Case {
        int start, end, coloured;
    };
    int uploads = 0;
    // The end is exclusive, so {0, 3} colours 3 characters. An end of -1 or 9 stops at the fifth
    // character, a start of -2 counts as 0, and {2, 0} runs from character 2 to the last, which
    // makes 3.
    for (Case c : {Case{0, -1, 5}, Case{0, 3, 3}, Case{0, 9, 5}, Case{-2, 2, 2}, Case{2, 0, 3}}) {
        text->SetText("abcde");
        gradient->StartIndex = c.start;
        gradient->EndIndex = c.end;
        gradient->SetCharacterGradient();
        EXPECT_EQ(Coloured(), 0) << "it waits for the fixed step";
        Step();
        EXPECT_EQ(Coloured(), c.coloured) << c.start << " " << c.end;
        EXPECT_EQ(text->ColorUploads(), ++uploads);
    }
    text->SetText("a c");
    gradient->StartIndex = 0;
    gradient->EndIndex = -1;
    gradient->SetCharacterGradient();
    Step();
    EXPECT_EQ(Coloured(), 2) << "the space is not visible";

    text->SetText("");
    gradient->SetCharacterGradient();
    // Three steps but one log line: a request is served once and then dropped, even when there is
    // no text to colour.
    Step(3);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, "no text !"), 1u);
    EXPECT_EQ(text->ColorUploads(), uploads + 2);
}

TEST_F(TextMeshTest, TheBarsRightEdgeFollowsTheRatio) {
    // Two frame characters in material 0, the bar (character 2) in material 1 at vertex 4.
    text->SetText("ab");
    text->characterInfo.push_back({true, 1, 4});
    plaf::TextMeshText::MeshInfo bar;
    // Vertices 0 to 3 are filler, so that the bar starts at 4 and a wrong offset would show. Of
    // the bar, 4 and 5 are the left edge, 6 and 7 the right edge that moves.
    bar.vertices = {{0, 0, 0}, {0, 5, 0}, {5, 5, 0}, {5, 0, 0}, {0, 0, 0}, {0, 10, 0}, {100, 10, 0}, {100, 0, 0}};
    bar.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0.2f, 0}, {0.2f, 1}, {0.8f, 1}, {0.8f, 0}};
    bar.colors32.resize(8);
    text->meshInfo.push_back(bar);
    auto* width = text->GetGameObject()->AddComponent<CodeShare::SpriteWidthController>();
    // Taken after the push_back, which may move the vector's elements and would leave an earlier
    // reference dangling.
    const auto& mesh = text->meshInfo[1];
    struct Case {
        float ratio, right, u;
    };
    // At 0.5 the edge is at 50 and u is 0.2 + 0.5 * 0.6 = 0.5. The return from 0 to 1 shows that
    // the full width is remembered and not read back from the shrunken mesh. At 1.5 the edge stays
    // at 100 while u goes on to 0.2 + 1.5 * 0.6 = 1.1.
    for (Case c : {Case{1, 100, 0.8f}, Case{0.5f, 50, 0.5f}, Case{0, 0, 0.2f}, Case{1, 100, 0.8f}, Case{1.5f, 100, 1.1f}}) {
        width->SetRatio(c.ratio);
        EXPECT_FLOAT_EQ(mesh.vertices[6].x, c.right) << c.ratio;
        EXPECT_FLOAT_EQ(mesh.vertices[7].x, c.right) << c.ratio;
        EXPECT_FLOAT_EQ(mesh.vertices[6].y, 10);
        EXPECT_FLOAT_EQ(mesh.vertices[7].y, 0);
        EXPECT_FLOAT_EQ(mesh.uvs[6].x, c.u) << c.ratio;
        EXPECT_FLOAT_EQ(mesh.uvs[7].x, c.u) << c.ratio;
        EXPECT_FLOAT_EQ(mesh.uvs[6].y, 1);
        EXPECT_FLOAT_EQ(mesh.uvs[7].y, 0) << "the bottom keeps its own v";
    }
    EXPECT_EQ(text->UVUploads(), 5);
    EXPECT_EQ(text->VertexUploads(), 5);
    // The remembered u is still that of the full bar after the ratio of 1.5.
    EXPECT_FLOAT_EQ(width->MaxU, 0.8f);

    width->CharacterIndex = 0;  // below CharCount: a negative first vertex
    width->SetRatio(0.5f);
    // The text has three characters, so 7 is past the end. Neither bad index may touch the mesh:
    // the edge stays at 100, where a ratio of 0.5 would have put it at 50.
    width->CharacterIndex = 7;
    width->SetRatio(0.5f);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "character error"), 2u);
    EXPECT_FLOAT_EQ(mesh.vertices[6].x, 100) << "nothing changed";
    text->SetText("");
    width->SetRatio(0.5f);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, "no text !"), 1u);
}

} // namespace
} // namespace uitest
