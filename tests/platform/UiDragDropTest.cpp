// The whole drag-and-drop touch as injected input gives it (press, start, move, release
// over the hovered object, finger up), the touch's total drag, the UI root's pixel-size
// adjustment, and the named input that the injected pointer feeds.
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/SceneTestSupport.h"
#include "platform/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiInput.h"

namespace {

using plaf::GameObject;
using Journal = std::vector<std::string>;

// Records every step of the touch; `refuseStart` keeps the base start (no drag) from running.
class Item : public plaf::DragDropItem, public plaf::UiPressHandler, public plaf::UiClickHandler {
public:
    // Not owned. SetUp assigns it before the first touch, because Note writes through it without a
    // null check.
    Journal* journal = nullptr;
    bool refuseStart = false;
    void OnDragDropStart() override {
        // Noted before the decision, so a refused start still leaves "start" in the journal.
        // Skipping the base call means that no drag begins, and neither a move nor a release
        // follows.
        Note("start");
        if (!refuseStart) DragDropItem::OnDragDropStart();
    }
    void OnDragDropMove(const plaf::Vector3& delta) override {
        // Read inside the callback on purpose: the expected "move 40,-30 total 40,-30" holds only
        // if the total already includes the move being reported.
        const plaf::Vector2 total = plaf::UiInput::TouchDelta();
        Note("move " + Num(delta.x) + "," + Num(delta.y) + " total " + Num(total.x) + "," + Num(total.y) + Hover());
    }
    void OnDragDropRelease(GameObject* surface) override {
        // Written before the base release runs, so the hovered object is recorded as it stands
        // while the touch is still on. A null surface reads as "-".
        Note("release " + (surface ? surface->Name() : std::string("-")) + Hover());
        DragDropItem::OnDragDropRelease(surface);
    }
    void OnPress(bool pressed) override { Note(pressed ? "press+" : "press-"); }
    void OnClick() override { Note("click"); }

private:
    // The cast drops the fraction towards zero, which is exact for the whole-number drags used
    // here; 0.9 would read as 0.
    static std::string Num(float v) { return std::to_string(static_cast<int>(v)); }
    static std::string Hover() {
        GameObject* h = plaf::UiCamera::HoveredObject();
        return " over " + (h ? h->Name() : std::string("-"));
    }
    void Note(const std::string& s) { journal->push_back(s); }
};

class UiDragDropTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        itemObject = GameObject::Create("item");
        item = itemObject->AddComponent<Item>();
        item->journal = &journal;
        cancel = GameObject::Create("cancel");
        // The named input is static and outlives a test, so it is reset on both sides. The last
        // test below ends with a hand-set axis value that must not reach the next one.
        plaf::Input::Reset();
    }
    void TearDown() override {
        // The hover is static too and could otherwise keep pointing at an object of the finished
        // test.
        plaf::UiCamera::SetHoveredObject(nullptr);
        plaf::Input::Reset();
    }
    GameObject* itemObject = nullptr;
    Item* item = nullptr;
    GameObject* cancel = nullptr;
};

TEST_F(UiDragDropTest, TheWholeTouch) {
    struct Case {
        const char* name;
        bool refuseStart;
        bool overCancel;
        bool viaDrag;  // UiInput::Drag instead of DragDrop
        Journal expected;
    };
    // The refused row sets overCancel as well, so a release on the cancel object would show up if
    // it happened. "press-" is still expected there: the finger goes up whether or not a drag
    // began.
    const std::vector<Case> cases = {
        {"released over nothing", false, false, false,
         {"press+", "start", "move 40,-30 total 40,-30 over -", "release - over -", "press-"}},
        {"released over the cancel button", false, true, false,
         {"press+", "start", "move 40,-30 total 40,-30 over cancel", "release cancel over cancel", "press-"}},
        {"a refused start moves and releases nothing", true, true, false, {"press+", "start", "press-"}},
        {"a plain drag on the item is the whole touch", false, false, true,
         {"press+", "start", "move 40,-30 total 40,-30 over -", "release - over -", "press-"}},
    };
    // All cases share one item, so the journal and refuseStart must be set afresh each time round.
    for (const Case& c : cases) {
        journal.clear();
        item->refuseStart = c.refuseStart;
        if (c.viaDrag) plaf::UiInput::Drag(itemObject, 40, -30);
        else plaf::UiInput::DragDrop(itemObject, 40, -30, c.overCancel ? cancel : nullptr);
        EXPECT_EQ(journal, c.expected) << c.name;
        EXPECT_FALSE(item->IsDragging()) << c.name;
        EXPECT_EQ(plaf::UiCamera::HoveredObject(), nullptr) << c.name << ": the hover ends with the touch";
    }
}

TEST_F(UiDragDropTest, TheTouchDeltaSumsTheDragsSinceThePress) {
    plaf::UiInput::DragDrop(itemObject, 40, -30);
    EXPECT_EQ(plaf::UiInput::TouchDelta(), (plaf::Vector2{40, -30})) << "kept after the touch until the next press";
    // A move outside a whole touch still adds to the kept total: 40 + 5 = 45 and -30 + 5 = -25.
    plaf::UiInput::DragDropMove(itemObject, 5, 5);
    EXPECT_EQ(plaf::UiInput::TouchDelta(), (plaf::Vector2{45, -25}));
    plaf::UiInput::Click(itemObject);
    EXPECT_EQ(plaf::UiInput::TouchDelta(), (plaf::Vector2{0, 0})) << "a press starts a new touch";
    EXPECT_EQ(journal.back(), "click");
}

TEST_F(UiDragDropTest, DragDropRefusesWhatAPlayerCouldNotTouch) {
    GameObject* plain = GameObject::Create("plain");
    EXPECT_THROW(plaf::UiInput::DragDrop(plain, 1, 1), plaf::UiInputError);
    itemObject->SetActive(false);
    EXPECT_THROW(plaf::UiInput::DragDrop(itemObject, 1, 1), plaf::UiInputError);
    // The refusal comes before the first step of the touch, so not even "press+" is recorded.
    EXPECT_TRUE(journal.empty());
}

TEST_F(UiDragDropTest, PixelSizeAdjustmentIsTheRootHeightOverTheScreenHeight) {
    struct Case {
        int manualHeight, screenHeight;
        bool underRoot;
        float expected;
    };
    // The factor is manualHeight / screenHeight: 1080 / 540 = 2 and 720 / 1440 = 0.5. Without a
    // root above the object, or with a screen height of 0, it is 1, so nothing is divided by zero.
    const std::vector<Case> cases = {
        {1080, 540, true, 2.0f}, {720, 1440, true, 0.5f}, {1080, 540, false, 1.0f}, {1080, 0, true, 1.0f}};
    GameObject* root = GameObject::Create("root");
    auto* uiRoot = root->AddComponent<plaf::UiRoot>();
    // Two levels below the root, so the lookup has to climb past "panel" to find it.
    GameObject* inside = GameObject::Create("inside", GameObject::Create("panel", root));
    GameObject* outside = GameObject::Create("outside");
    for (const Case& c : cases) {
        uiRoot->manualHeight = c.manualHeight;
        plaf::Screen::SetResolution(c.screenHeight * 2, c.screenHeight, plaf::Screen::CurrentFullScreenMode(), 60);
        EXPECT_FLOAT_EQ(plaf::UiRoot::PixelSizeAdjustmentOf(c.underRoot ? inside : outside), c.expected)
            << c.manualHeight << " over " << c.screenHeight;
    }
    // The fixture's TearDown does not restore the screen, so this test does it itself.
    plaf::Screen::Reset();
}

TEST_F(UiDragDropTest, ThePointerFeedsTheNamedInput) {
    Step();
    plaf::UiInput::PointerDown(100, 200);
    Step();
    EXPECT_TRUE(plaf::Input::GetMouseButton(0));
    EXPECT_EQ(plaf::Input::MousePosition(), (plaf::Vector3{100, 200, 0}));
    // Putting the finger down at a new place is not a move, so the axis stays at 0.
    EXPECT_FLOAT_EQ(plaf::Input::GetAxis("Mouse X"), 0);

    // From 100 to 110 to 125 gives 10 + 15 = 25 in one frame.
    plaf::UiInput::PointerMove(110, 200);
    plaf::UiInput::PointerMove(125, 190);
    Step();
    EXPECT_FLOAT_EQ(plaf::Input::GetAxis("Mouse X"), 25) << "the moves of one frame add up";
    Step();
    EXPECT_FLOAT_EQ(plaf::Input::GetAxis("Mouse X"), 0) << "no move in this frame";

    // Measured from the last position, 125, so the axis keeps its sign: 105 - 125 = -20.
    plaf::UiInput::PointerMove(105, 190);
    Step();
    EXPECT_FLOAT_EQ(plaf::Input::GetAxis("Mouse X"), -20);
    plaf::UiInput::PointerUp(105, 190);
    Step();
    EXPECT_FALSE(plaf::Input::GetMouseButton(0));
    EXPECT_FALSE(plaf::Pointer::IsHeld());

    // Readable at once, with no frame in between.
    plaf::Input::SetAxis("Mouse X", 3);
    EXPECT_FLOAT_EQ(plaf::Input::GetAxis("Mouse X"), 3) << "a value set by hand wins";
}

} // namespace
