// Motion and drag widgets on the stepped clock: the pose tweener's begin and end messages
// (reversal mid-move, the chat-panel call, no panels, short pose arrays), item and skill
// drag copies, the pointer trail (one point, a resting pointer, spline point counts, equal
// points), the timeline texture clip, the growing marker and the card flip.
#include <cmath>

#include "platform/Camera.h"
#include "platform/Colliders.h"
#include "platform/Mesh.h"
#include "platform/Playable.h"
#include "platform/Transform.h"
#include "platform/ui/UiInput.h"
#include "ui/UiClassFields.h"
#include "ui/UiTestSupport.h"
#include "ui/widgets/SkillDragSource.h"
#include "ui/widgets/UIBillboardChain.h"
#include "ui/widgets/UIPositionTweener.h"
#include "ui/widgets/UIToggledObjectsRotation.h"
#include "ui/widgets/UiDragTool.h"
#include "ui/widgets/UiTexturePlayable.h"
#include "ui/widgets/WarningScale.h"

namespace uitest {
namespace {

using namespace CodeShare;

// Records the messages sent to its object, with their argument.
class MessageLog : public plaf::Component, public plaf::UiMessageReceiver {
public:
    // Arguments are kept as plain pointers in order of arrival, so a test can check both the
    // sequence and which object was passed along.
    std::vector<std::pair<std::string, plaf::GameObject*>> got;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* arg) override {
        got.emplace_back(std::string(message), arg);
        return true;
    }
    // Drops the arguments so that a test can compare the whole sequence at once. An extra, missing
    // or repeated message then fails it just as a wrong order does.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& g : got) out.push_back(g.first);
        return out;
    }
};

// Sets up one tweener with one panel and one button, and a separate target object that logs what
// it is sent. The expectations start from the state SetUp leaves: start poses placed, nothing sent
// yet.
class TweenerTest : public UiTest {
protected:
    void SetUp() override {
        root = plaf::GameObject::Create("menu");
        // The object stays inactive until the fields below are filled, so the tweener first runs
        // with its target, panels and poses in place.
        root->SetActive(false);
        tweener = root->AddComponent<UIPositionTweener>();
        panel = plaf::GameObject::Create("panel", root);
        button = plaf::GameObject::Create("button", root);
        plaf::GameObject* target = plaf::GameObject::Create("target");
        messages = target->AddComponent<MessageLog>();
        tweener->m_Target = plaf::Ref<plaf::GameObject>(target);
        tweener->m_Button = plaf::Ref<plaf::GameObject>(button);
        tweener->m_Forms = {plaf::Ref<plaf::GameObject>(panel)};
        // A pose is position, Euler angles in degrees, then scale. An empty middle part means no
        // rotation.
        tweener->m_BtnStartTrans = {{0, 0, 0}, {}, {1, 1, 1}};
        tweener->m_BtnEndTrans = {{0, 50, 0}, {0, 0, 90}, {1, 1, 1}};
        // Panel poses pair up with m_Forms by index. There is exactly one here, which the test
        // with two panels relies on.
        tweener->m_FormsStartTrans = {{{0, 0, 0}, {}, {1, 1, 1}}};
        tweener->m_FormsEndTrans = {{{100, 0, 0}, {}, {2, 2, 1}}};
        tweener->m_ToEndBeginFunction = "ToEndBegin";
        tweener->m_ToEndFunction = "ToEnd";
        tweener->m_toStartBeginFunction = "ToStartBegin";
        tweener->m_ToStartFunction = "ToStart";
        root->SetActive(true);
        // Gives the tweener the step in which it places the start poses and goes to sleep.
        Step();
    }
    plaf::GameObject *root = nullptr, *panel = nullptr, *button = nullptr;
    UIPositionTweener* tweener = nullptr;
    MessageLog* messages = nullptr;
};

TEST_F(TweenerTest, ASecondCallMidMoveTurnsBackAndOnlyItsEndIsSent) {
    EXPECT_FALSE(tweener->Enabled()) << "asleep after placing the start poses";
    tweener->OnClickChange();
    // Read before the clock moves: the flag belongs to the call, not to the arrival at the end
    // poses.
    EXPECT_FALSE(tweener->isActive);
    StepSeconds(0.1);
    float halfway = panel->GetTransform().LocalPosition().x;
    // The panel travels from x 0 to 100. The wide band from 20 to 80 proves it is under way
    // without tying the test to an easing curve.
    EXPECT_GT(halfway, 20);
    EXPECT_LT(halfway, 80);
    tweener->OnClickChange();
    // A single step is enough to see the direction change, while the panel is still short of its
    // start pose.
    Step();
    EXPECT_LT(panel->GetTransform().LocalPosition().x, halfway) << "it turns back from where it was";
    StepSeconds(0.5);
    // ToEnd is absent because the first move never arrived. The turn still sends its own begin
    // message, and only the move that finishes sends an end message.
    EXPECT_EQ(messages->Names(), (std::vector<std::string>{"ToEndBegin", "ToStartBegin", "ToStart"}));
    EXPECT_EQ(messages->got.back().second, root) << "the tweener's own object is the argument";
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalPosition().x, 0);
    EXPECT_FALSE(tweener->Enabled());
}

TEST_F(TweenerTest, TheChatPanelCallGoesToTheEndPosesFirstAndNamesItsMessageOnTheWayBack) {
    tweener->ItemOpenView();
    StepSeconds(0.5);
    EXPECT_EQ(messages->Names(), (std::vector<std::string>{"ToEndBegin", "ToEnd"}));
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalPosition().x, 100);
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalScale().x, 2);
    EXPECT_NEAR(plaf::EulerAngles(button->GetTransform().LocalRotation()).z, 90, 1e-3);
    tweener->ItemOpenView();
    StepSeconds(0.5);
    // On the way back ShowChatPanelByItem takes the place of ToStartBegin, while the end message
    // stays the configured ToStart.
    EXPECT_EQ(messages->Names(), (std::vector<std::string>{"ToEndBegin", "ToEnd", "ShowChatPanelByItem", "ToStart"}));
    messages->got.clear();
    tweener->m_toStartBeginFunction.clear();
    // Two calls with no step between them: the first heads for the end poses, the second turns
    // back at once. ToEnd is therefore never sent, and with the begin name empty
    // ShowChatPanelByItem is not sent either.
    tweener->ItemOpenView();
    tweener->ItemOpenView();
    StepSeconds(0.5);
    EXPECT_EQ(messages->Names(), (std::vector<std::string>{"ToEndBegin", "ToStart"})) << "no start-bound begin message is configured";
}

TEST_F(TweenerTest, WithoutPanelsNoEndMessageFollowsAndShortPosesSkipTheExtraPanels) {
    tweener->m_Forms.clear();
    tweener->OnClickChange();
    StepSeconds(0.5);
    EXPECT_EQ(messages->Names(), (std::vector<std::string>{"ToEndBegin"}));
    // Arrival is tied to the panels: with none in the list the tweener neither reports an end nor
    // goes to sleep, although the button has reached its end pose.
    EXPECT_TRUE(tweener->Enabled());
    EXPECT_FLOAT_EQ(button->GetTransform().LocalPosition().y, 50) << "the button still moves";

    plaf::GameObject* extra = plaf::GameObject::Create("extra", root);
    // A position that matches no configured pose, so any write to this panel would show.
    extra->GetTransform().SetLocalPosition({7, 7, 7});
    // Two panels against one pose: index 0 has a pose, index 1 has none. The second panel must be
    // left alone and the mismatch logged.
    tweener->m_Forms = {plaf::Ref<plaf::GameObject>(panel), plaf::Ref<plaf::GameObject>(extra)};
    tweener->OnClickChange();
    StepSeconds(0.5);
    EXPECT_EQ(extra->GetTransform().LocalPosition(), (plaf::Vector3{7, 7, 7}));
    EXPECT_TRUE(log.Contains("2 panels but 1 poses"));
}

// A school-skill cell for the skill drag.
class SkillCell : public UIItemSlot, public SkillDragSource {
public:
    bool unlocked = true;
    plaf::Ref<plaf::Label> nameLabel, levelLabel;
    plaf::Ref<plaf::GameObject> secret;
    bool IsSchoolSkillSlot() const override { return true; }
    bool IsSkillUnlocked() const override { return unlocked; }
    plaf::Label* NameLabel() const override { return nameLabel.Get(); }
    plaf::Label* LevelLabel() const override { return levelLabel.Get(); }
    // The null entry is deliberate input: the drag has to skip markers that are not there.
    std::vector<plaf::GameObject*> MarkerObjects() const override { return {secret.Get(), nullptr}; }
};

class DragTest : public UiTest {
protected:
    void SetUp() override {
        // SetUp runs before each test of this fixture, but the factory outlives them, so the
        // static flag limits the registration to one per process.
        static bool registered = false;
        if (!registered) {
            registered = true;
            auto b = plaf::ComponentFactory::Instance().Register<SkillCell>("SkillCell");
            ItemSlotFields(b);
            b.Field("unlocked", &SkillCell::unlocked)
                .Field("nameLabel", &SkillCell::nameLabel)
                .Field("levelLabel", &SkillCell::levelLabel)
                .Field("secret", &SkillCell::secret);
        }
    }
};

TEST_F(DragTest, AnItemDragReleasedOverNothingDestroysTheCopyAndShowsTheCellAgain) {
    plaf::GameObject* cell = plaf::GameObject::Create("cell");
    cell->AddComponent<UIItemSlot>();
    plaf::GameObject* icon = plaf::GameObject::Create("icon", cell);
    icon->AddComponent<plaf::BoxCollider>();
    icon->AddComponent<plaf::Sprite>();
    // The tool sits below the icon, and it is the icon, its parent, that gets copied and hidden.
    // The outer cell only holds the slot.
    plaf::GameObject* toolObject = plaf::GameObject::Create("tool", icon);
    auto* tool = toolObject->AddComponent<UiDragTool>();
    plaf::GameObject* layer = plaf::GameObject::Create("dragLayer");
    tool->obj = plaf::Ref<plaf::GameObject>(layer);

    plaf::UiInput::DragDropStart(toolObject);
    plaf::GameObject* copy = tool->clone.Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), layer);
    // The icon was given no panel, so this one comes from the drag. Its high depth draws the copy
    // above the rest of the UI.
    EXPECT_EQ(copy->GetComponent<plaf::Panel>()->depth, 10000);
    EXPECT_FALSE(copy->GetComponent<plaf::BoxCollider>()->Enabled());
    EXPECT_EQ(icon->GetTransform().LocalScale(), (plaf::Vector3{0, 0, 0})) << "the dragged cell is hidden";
    // Taken after the drag has started, so the next check measures the movement alone: a move of
    // 5, 7 shifts the copy by exactly that much.
    plaf::Vector3 before = copy->GetTransform().LocalPosition();
    plaf::UiInput::DragDropMove(toolObject, 5, 7);
    EXPECT_EQ(copy->GetTransform().LocalPosition(), (before + plaf::Vector3{5, 7, 0}));
    EXPECT_EQ(toolObject->GetTransform().LocalPosition(), (plaf::Vector3{})) << "the tool itself stays";
    plaf::UiInput::DragDropRelease(toolObject, nullptr);
    // The copy is looked for only after a step, so the test does not demand that it vanish inside
    // the release call.
    Step();
    EXPECT_EQ(tool->clone.Get(), nullptr);
    EXPECT_EQ(layer->ChildCount(), 0u);
    EXPECT_EQ(icon->GetTransform().LocalScale(), (plaf::Vector3{1, 1, 1}));
}

TEST_F(DragTest, ASkillDragCopiesOnlyAnUnlockedSchoolSkill) {
    plaf::GameObject* cellObject = plaf::GameObject::Create("skill");
    cellObject->SetActive(false);
    // A position away from the origin makes the later position check meaningful. The copy becomes
    // a child of the cell, so keeping 30, 40 as its local position would put it at 60, 80 in the
    // world.
    cellObject->GetTransform().SetLocalPosition({30, 40, 0});
    cellObject->AddComponent<plaf::BoxCollider>();
    auto* cell = cellObject->AddComponent<SkillCell>();
    auto* tool = cellObject->AddComponent<UiDragTool>();
    tool->dragType = UiDragTool::DragType::Skill;
    plaf::GameObject* name = plaf::GameObject::Create("name", cellObject);
    auto* nameLabel = name->AddComponent<plaf::Label>();
    nameLabel->depth = 3;
    // The level label stays unset, so LevelLabel() returns null and the drag has to cope with that
    // too.
    cell->nameLabel = plaf::Ref<plaf::Label>(nameLabel);
    cell->secret = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("secret", cellObject));
    cellObject->SetActive(true);

    // The same cell is tried locked and then unlocked with nothing else changed, so the flag alone
    // decides whether a copy appears.
    cell->unlocked = false;
    plaf::UiInput::DragDropStart(cellObject);
    EXPECT_EQ(tool->clone.Get(), nullptr) << "a locked skill starts nothing";

    cell->unlocked = true;
    plaf::UiInput::DragDropStart(cellObject);
    plaf::GameObject* copy = tool->clone.Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), cellObject);
    EXPECT_EQ(copy->GetTransform().Position(), cellObject->GetTransform().Position());
    EXPECT_FALSE(copy->GetComponent<plaf::BoxCollider>()->Enabled());
    EXPECT_FALSE(copy->FindChild("name")->ActiveSelf());
    EXPECT_FALSE(copy->FindChild("secret")->ActiveSelf());
    // Widget depths in the copy are raised by 100: the label's 3 becomes 103, which keeps the
    // order among the copied widgets.
    EXPECT_EQ(copy->FindChild("name")->GetComponent<plaf::Label>()->depth, 103);
    EXPECT_TRUE(name->ActiveSelf()) << "the cell itself keeps its labels";
    // Dropping the skill on its own cell must clean up the copy as well.
    plaf::UiInput::DragDropRelease(cellObject, cellObject);
    Step();
    EXPECT_EQ(tool->clone.Get(), nullptr);
}

class TrailTest : public UiTest {
protected:
    void SetUp() override {
        plaf::GameObject* camera = plaf::GameObject::Create("UICamera");
        camera->AddComponent<plaf::Camera>()->orthographic = true;
        plaf::GameObject* o = plaf::GameObject::Create("trail");
        chain = o->AddComponent<UIBillboardChain>();
        chain->m_mat = "Trail";
        // The renderer must exist after this step; the tests read it through Renderer().
        Step();
    }
    plaf::MeshRenderer* Renderer() { return chain->m_BillboardRenderer.Get(); }
    UIBillboardChain* chain = nullptr;
};

TEST_F(TrailTest, OnePointDrawsNothingAndARestingPointerKeepsItsLastPoint) {
    ASSERT_NE(Renderer(), nullptr);
    EXPECT_EQ(Renderer()->Materials().front()->renderQueue, 10000);
    plaf::UiInput::PointerDown(960, 540);
    Step();
    ASSERT_EQ(chain->m_Points.size(), 1u);
    EXPECT_EQ(chain->m_Points[0].point, (plaf::Vector3{0, 0, 0})) << "the screen centre is the camera's position";
    EXPECT_FALSE(Renderer()->Enabled());
    // Longer than a point lives, as the expiry further down shows. A point that was not refreshed
    // would be gone by now.
    StepSeconds(3);
    EXPECT_EQ(chain->m_Points.size(), 1u) << "a pointer held still refreshes its point";
    plaf::UiInput::PointerMove(970, 540);
    Step();
    ASSERT_EQ(chain->m_Points.size(), 2u);
    EXPECT_TRUE(Renderer()->Enabled());
    const plaf::Mesh& mesh = *chain->m_BillboardMesh->mesh;
    // Each point contributes two vertices, one on either side of the trail: 0 and 1 belong to the
    // older point, 2 and 3 to the newer. The two triangles share the edge from 1 to 2.
    EXPECT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 2, 1, 3}));
    EXPECT_FLOAT_EQ(mesh.colors[0].a, 0) << "the oldest point is transparent";
    EXPECT_FLOAT_EQ(mesh.colors[3].a, 1);
    // The pointer moved along x, so the strip widens along y. The older point is at y 0 and its
    // first vertex half a unit below.
    EXPECT_FLOAT_EQ(mesh.vertices[0].y, -0.5f);
    StepSeconds(3);
    EXPECT_EQ(chain->m_Points.size(), 1u) << "the older point expired";
    plaf::UiInput::PointerUp(970, 540);
    Step();
    plaf::UiInput::PointerMove(990, 540);
    StepSeconds(3);
    EXPECT_TRUE(chain->m_Points.empty()) << "no points while the button is up";
}

TEST_F(TrailTest, TheSplineGivesOneStripPointPerIntervalOfLength) {
    chain->m_bUseSpline = true;
    // The distances are 5, 0.5 and 4.5, so the length is 10. The uneven spacing matters: the
    // middle strip point must sit at x 5, half the length, whereas halfway by point index would
    // fall between 5 and 5.5.
    chain->m_Points = {{{0, 0, 0}, 0}, {{5, 0, 0}, 0}, {{5.5f, 0, 0}, 0}, {{10, 0, 0}, 0}};
    chain->UpdateInterpolatePoints();
    EXPECT_EQ(chain->m_interpolateCount, 3);
    ASSERT_EQ(chain->m_CalcPoints.size(), 3u);
    EXPECT_NEAR(chain->m_CalcPoints[1].x, 5, 1e-4);
    // A trail of length 4 still gets two strip points, the fewest that can form a segment.
    chain->m_Points = {{{0, 0, 0}, 0}, {{4, 0, 0}, 0}};
    chain->UpdateInterpolatePoints();
    EXPECT_EQ(chain->m_interpolateCount, 2);

    chain->m_bUseSpline = false;
    // Equal points have no direction between them, and normalizing a zero vector by plain division
    // would give NaN vertices.
    chain->m_Points = {{{1, 1, 0}, 0}, {{1, 1, 0}, 0}};
    // The points carry time 0, so a huge lifetime keeps UpdatePoints from expiring them before the
    // mesh is built.
    chain->m_disappearTime = 1e9f;
    chain->UpdatePoints();
    for (const plaf::Vector3& v : chain->m_BillboardMesh->mesh->vertices) {
        EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y)) << "equal points collapse the quad";
        EXPECT_EQ(v, (plaf::Vector3{1, 1, 0}));
    }
}

TEST_F(UiTest, TheTextureClipShowsItsTextureWhilePlaying) {
    plaf::GameObject* canvas = plaf::GameObject::Create("canvas");
    // Starts hidden, so that finding it active later proves the clip switched it on.
    canvas->SetActive(false);
    auto* texture = plaf::GameObject::Create("tex", canvas)->AddComponent<plaf::TextureWidget>();
    auto clip = std::make_shared<UiTexturePlayable>();
    clip->UiObject.exposedName = "canvas";
    clip->TexCompRef.exposedName = "texture";
    clip->m_Texture = "Cutscene/title";
    plaf::PlayableGraph graph;
    // The clip finds its objects by exposed name in the graph's table, so these keys must match
    // the names set above and be present before Play. The widget's object is called "tex", which
    // shows that object names play no part for it.
    graph.SetReferenceValue("canvas", canvas);
    graph.SetReferenceValue("texture", texture);
    graph.AddBehaviour(clip);
    graph.Play();
    EXPECT_TRUE(canvas->ActiveSelf());
    EXPECT_EQ(texture->textureName, "Cutscene/title");
    graph.Pause();
    EXPECT_FALSE(canvas->ActiveSelf());
}

TEST_F(UiTest, TheMarkerGrowsToItsTargetWidthAndDepth) {
    auto* marker = plaf::GameObject::Create("warning")->AddComponent<WarningScale>();
    marker->m_targetXScale = 4;
    marker->m_targetZScale = 2;
    Step();
    // Half a second gives half of each target: 4 becomes 2 and 2 becomes 1, while y keeps its 1.
    StepSeconds(0.5);
    plaf::Vector3 s = marker->GetTransform().LocalScale();
    EXPECT_NEAR(s.x, 2, 1e-4);
    EXPECT_FLOAT_EQ(s.y, 1);
    EXPECT_NEAR(s.z, 1, 1e-4);
    // Runs past the end of the growth. At the same rate x would reach 6 and z 3, so the exact
    // targets show that the scale stops there.
    StepSeconds(1);
    EXPECT_EQ(marker->GetTransform().LocalScale(), (plaf::Vector3{4, 1, 2}));
}

TEST_F(UiTest, TheCardFlipSwapsFacesAndSleepsWhileDisabled) {
    plaf::GameObject* card = plaf::GameObject::Create("card");
    card->SetActive(false);
    auto* toggle = card->AddComponent<plaf::Toggle>();
    auto* flip = card->AddComponent<UIToggledObjectsRotation>();
    plaf::GameObject* front = plaf::GameObject::Create("front", card);
    plaf::GameObject* back = plaf::GameObject::Create("back", card);
    flip->activate = {plaf::Ref<plaf::GameObject>(front)};
    flip->deactivate = {plaf::Ref<plaf::GameObject>(back)};
    card->SetActive(true);
    // The first change has no earlier face to turn away from, so it must take effect without any
    // step of the clock.
    toggle->SetValue(true);
    EXPECT_TRUE(front->ActiveSelf());
    EXPECT_FALSE(back->ActiveSelf()) << "the first change only sets the faces";

    toggle->SetValue(false);
    // Caught in the first half of the flip: the front is still shown and has turned by less than a
    // right angle, the point where a card is seen edge-on.
    StepSeconds(0.15);
    EXPECT_TRUE(front->ActiveSelf()) << "the shown face turns away first";
    float turned = plaf::EulerAngles(front->GetTransform().LocalRotation()).y;
    EXPECT_GT(turned, 0);
    EXPECT_LT(turned, 90);
    StepSeconds(0.3);
    EXPECT_FALSE(front->ActiveSelf());
    EXPECT_TRUE(back->ActiveSelf());
    StepSeconds(0.4);
    // The back comes to rest just short of a full turn. The tolerance of 0.01 would reject both 0
    // and 360.
    EXPECT_NEAR(plaf::EulerAngles(back->GetTransform().LocalRotation()).y, 359.9f, 1e-2);

    // Only the component is disabled, not the card. The second that follows outlasts the 0.85
    // seconds allowed for the flip above, so a late swap would be noticed.
    flip->SetEnabled(false);
    toggle->SetValue(true);
    StepSeconds(1);
    EXPECT_FALSE(front->ActiveSelf()) << "a disabled flip moves nothing";
    EXPECT_TRUE(back->ActiveSelf());
}

} // namespace
} // namespace uitest
