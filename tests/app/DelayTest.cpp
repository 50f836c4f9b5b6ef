#include "app/CoroutineMgr.h"
#include "AppGameFixture.h"

using namespace apptest;

namespace {

class DelayTest : public CoreTest {
protected:
    AppGame* game = Game();
    std::vector<int64_t> frames;
    std::function<void()> Note() {
        return [this] { frames.push_back(driver->FrameCount()); };
    }
};

TEST_F(DelayTest, TinyDelayRunsInsideTheCall) {
    GameTools::DelayToInvokeDo(Note(), 0.001f, 1);
    EXPECT_EQ(frames, (std::vector<int64_t>{0}));
}

TEST_F(DelayTest, RepeatedDelayRunsAtEachInterval) {
    GameTools::DelayToInvokeDo(Note(), 0.1f, 3);
    for (int i = 0; i < 10; ++i) Step(0.05);
    EXPECT_EQ(frames, (std::vector<int64_t>{2, 4, 6}));  // 0.1, 0.2 and 0.3 s

    std::vector<std::any> seen;
    GameTools::DelayToInvokeDo([&](const std::vector<std::any>& p) { seen = p; }, 0.1f, 1, {std::any(42)});
    Step(0.1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(seen[0]), 42);
}

TEST_F(DelayTest, DelayFollowsGameTime) {
    driver->SetTimeScale(0.5f);
    GameTools::DelayToInvokeDo(Note(), 0.1f, 1);
    for (int i = 0; i < 4; ++i) Step(0.05);
    EXPECT_EQ(frames, (std::vector<int64_t>{4}));
}

class EndOfFrameProbe : public plaf::Component {
public:
    std::function<void()> onFrame;
    Journal* journal = nullptr;

protected:
    void OnFrame() override {
        if (auto work = std::exchange(onFrame, nullptr)) work();
    }
    void OnLateFrame() override { journal->push_back("late " + std::to_string(plaf::FrameDriver::Instance()->FrameCount())); }
};

TEST_F(DelayTest, WaitOneFrameRunsAtTheEndOfThisFrameAndTheNext) {
    auto* probe = plaf::GameObject::Create("probe")->AddComponent<EndOfFrameProbe>();
    probe->journal = &journal;
    probe->onFrame = [this] {
        GameTools::WaitOneFarmeDo([this] { journal.push_back("run " + std::to_string(driver->FrameCount())); }, 2);
    };
    Step();
    Step();
    Step();
    EXPECT_EQ(journal, (Journal{"late 1", "run 1", "late 2", "run 2", "late 3"}));
}

TEST_F(DelayTest, CoroutineMgrCallsUnderOwnerAndName) {
    int owner = 0;
    CoroutineMgr::Invoke(&owner, "once", Note(), 0.1f);
    CoroutineMgr::InvokeRepeating(&owner, "tick", Note(), 0.25f);
    EXPECT_TRUE(CoroutineMgr::IsInvoking(&owner, "tick"));
    for (int i = 0; i < 10; ++i) Step(0.05);  // 0.5 s
    CoroutineMgr::StopCoroutine(&owner, "tick");
    CoroutineMgr::StopCoroutine(&owner, "nothing");  // no effect
    for (int i = 0; i < 10; ++i) Step(0.05);
    EXPECT_EQ(frames, (std::vector<int64_t>{2, 5, 10}));
}

TEST_F(DelayTest, ComponentOwnerCallsEndWithIt) {
    auto* owner = plaf::GameObject::Create("owner")->AddComponent<EndOfFrameProbe>();
    owner->journal = &journal;
    CoroutineMgr::InvokeRepeating(owner, "tick", Note(), 0.1f);
    Step(0.1);
    plaf::GameObject::DestroyImmediate(owner->GetGameObject());
    Step(0.1);
    EXPECT_EQ(frames, (std::vector<int64_t>{1}));
}

TEST_F(DelayTest, MapRoutinesRunOnceOrAreCancelledTogether) {
    AppState::AddDelayRoutine4Map(Note(), 0.1f);
    AppState::AddDelayRoutine4Map(Note(), 1.0f);
    EXPECT_EQ(AppState::DelayRoutine4MapCount(), 2u);
    Step(0.1);
    EXPECT_EQ(AppState::DelayRoutine4MapCount(), 1u);  // the first has run
    AppState::CancelAllDelayRoutines4Map();
    EXPECT_EQ(AppState::DelayRoutine4MapCount(), 0u);
    Step(1);
    EXPECT_EQ(frames, (std::vector<int64_t>{1}));
}

} // namespace
