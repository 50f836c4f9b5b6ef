#include "app/DirtyNode.h"
#include "AppGameFixture.h"

using namespace apptest;

namespace {

class CountingNode : public MPEventHandleDirtyNode {
public:
    int resets = 0;
    std::vector<int> events;

protected:
    void OnReset() override {
        MPEventHandleDirtyNode::OnReset();
        ++resets;
    }
    void OnMPEventHandler(const MPEventArgs& args) override {
        events.push_back(static_cast<int>(args.Type));
        Dirty(false);
    }
};

class DirtyNodeTest : public CoreTest {
protected:
    plaf::GameObject* object = plaf::GameObject::Create("view");
    CountingNode* node = object->AddComponent<CountingNode>();
};

TEST_F(DirtyNodeTest, RedrawsOncePerFrameWhenMarked) {
    EXPECT_TRUE(node->IsDirty());
    Step();
    EXPECT_EQ(node->resets, 1);  // a new node redraws in its first frame
    Step();
    EXPECT_EQ(node->resets, 1);
    node->Dirty(false);
    node->Dirty(false);
    Step();
    EXPECT_EQ(node->resets, 2);
}

TEST_F(DirtyNodeTest, RightNowRedrawsInsideTheCall) {
    Step();
    node->Dirty(true);
    EXPECT_EQ(node->resets, 2);
    EXPECT_FALSE(node->IsDirty());
    Step();
    EXPECT_EQ(node->resets, 2);
}

TEST_F(DirtyNodeTest, ListensToTheBusOnlyWhileActiveAndEnabled) {
    EXPECT_TRUE(bus.HasHandlerOfObj(node));
    Step();
    bus.AddNewEvent(MPETypes::OnConnected, 1);
    bus.Update();
    EXPECT_EQ(node->events, (std::vector<int>{0}));
    Step();  // the handler marked it: one redraw
    EXPECT_EQ(node->resets, 2);

    object->SetActive(false);
    EXPECT_FALSE(bus.HasHandlerOfObj(node));
    bus.AddNewEvent(MPETypes::OnDisconnected, 1);
    bus.Update();
    EXPECT_EQ(node->events.size(), 1u);

    object->SetActive(true);  // subscribed again and dirty
    EXPECT_TRUE(bus.HasHandlerOfObj(node));
    EXPECT_TRUE(node->IsDirty());
    node->SetEnabled(false);
    EXPECT_FALSE(bus.HasHandlerOfObj(node));
    node->SetEnabled(true);
    plaf::GameObject::DestroyImmediate(object);
    EXPECT_FALSE(bus.HasHandlerOfObj(node));
}

} // namespace
