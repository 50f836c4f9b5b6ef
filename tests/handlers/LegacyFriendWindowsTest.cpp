// The older friends window and its family from their built-in templates: the black-list panel
// opening only at the second call, at depth 1600, with its cells' career number and empty
// combat force; the ignore view's search bubble; the add-friend cell's texts by relation.
#include <gtest/gtest.h>

#include "features/social/FriendInfo.h"
#include "features/social/lists/FriendForm.h"
#include "features/social/lists/LegacySocialViews.h"
#include "handlers/TeamSocialFixture.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "ui/UIItemGrid.h"

namespace legacyfriendtest {

namespace {

constexpr ObjGUID kBo = ObjGUID::MakeGuid(1, 10, 7);

class LegacyFriendWindowsTest : public socialtest::TeamSocialTest {
protected:
    // Keeps the fixture's texts and adds the three that the add-friend cell picks from by
    // relation.
    std::map<uint32_t, std::string> Texts() const override {
        std::map<uint32_t, std::string> texts = TeamSocialTest::Texts();
        texts[1100] = "Added";
        texts[1101] = "Add";
        texts[1102] = "Agree";
        return texts;
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        TeamSocialTest::AddTables(layouts, tables, texts);
        texts.push_back(Text(59000, "nobody found"));
    }
    // Pushes the window, lets a frame pass and looks for T on whatever form is then on top. Null
    // means either no form or one without that component, so callers assert on it before use.
    template <class T> T* Open(const std::string& name) {
        Main().PushForm(name, nullptr);
        Step();
        CodeShare::Form* form = Main().TopForm();
        return form ? form->GetGameObject()->GetComponent<T>() : nullptr;
    }
    // Career 4 and the offline state are chosen to be seen again in the dump, as "4" and "离线".
    static std::shared_ptr<IgnoreInfo> Ignored() {
        auto record = std::make_shared<IgnoreInfo>();
        record->m_guid = kBo;
        record->m_CharacterName = "Bo";
        record->m_level = 33;
        record->m_Career = 4;
        record->m_bIsOnline = false;
        return record;
    }
};

} // namespace

TEST_F(LegacyFriendWindowsTest, TheBlackListOpensAtTheSecondCallWithItsCells) {
    // The entry has to be in place before the panel draws its cells.
    HeroSocial().m_ignoreList[kBo] = Ignored();
    FriendForm* window = Open<FriendForm>("FriendForm");
    ASSERT_NE(window, nullptr) << Dump();
    EXPECT_EQ(FriendForm::GetInstance(), window);
    plaf::GameObject* panel = window->blackView.Get();
    ASSERT_NE(panel, nullptr);

    window->ReceiveUiMessage("OpenBlack", nullptr);
    Step();
    EXPECT_FALSE(panel->ActiveSelf()) << "the first call opens nothing";
    window->ReceiveUiMessage("OpenBlack", nullptr);
    Step(2);
    EXPECT_TRUE(panel->ActiveSelf());
    // Opening raises the panel's depth to 1600 and CloseBlack puts it back to 1, which the last
    // check confirms.
    EXPECT_EQ(panel->GetComponent<plaf::Panel>()->depth, 1600);
    const std::string dump = Dump();
    EXPECT_NE(dump.find("friendName [Label \"Bo\"]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("friendOccupation [Label \"4\"]"), std::string::npos) << "the career as a number";
    // Matching the empty label tells an empty combat force from a missing one: without the label
    // the search would find nothing.
    EXPECT_NE(dump.find("friendCombatForce [Label \"\"]"), std::string::npos) << "no combat force";
    EXPECT_NE(dump.find("friendOnlineState [Label \"离线\"]"), std::string::npos);

    window->ReceiveUiMessage("CloseBlack", nullptr);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(panel->GetComponent<plaf::Panel>()->depth, 1);
}

TEST_F(LegacyFriendWindowsTest, TheIgnoreViewsSearchAlwaysBubblesNobodyFound) {
    wupa_IgnoreView* view = Open<wupa_IgnoreView>("wupa_IgnoreView");
    ASSERT_NE(view, nullptr) << Dump();
    // No search text is set beforehand. The bubble must come even so, and the grid must hold an
    // empty list, not a null one.
    view->ReceiveUiMessage("OnSearch", nullptr);
    EXPECT_EQ(prompts, std::vector<std::string>{"nobody found"});
    ASSERT_NE(view->mGrid->DataProvider(), nullptr);
    EXPECT_TRUE(view->mGrid->DataProvider()->empty());
}

TEST_F(LegacyFriendWindowsTest, TheAddFriendCellShowsAddAgreeOrAdded) {
    // The cell is put together by hand, with the objects it shows or hides and the labels it
    // fills. The add button's label sits on the button object itself, so one pointer gives both
    // its visibility and its text.
    plaf::GameObject* root = plaf::GameObject::Create("addFriendCell");
    auto* cell = root->AddComponent<wupa_AddFriendSlot>();
    plaf::GameObject* add = plaf::GameObject::Create("add", root);
    add->AddComponent<plaf::Label>();
    cell->m_objAddBtn = add;
    cell->m_objReject = plaf::GameObject::Create("reject", root);
    cell->m_HasApply = plaf::GameObject::Create("applied", root);
    cell->m_objAddedLbl = plaf::GameObject::Create("added", root)->AddComponent<plaf::Label>();
    SocialCharacterInfo bo;
    bo.m_guid = kBo;
    bo.m_CharacterName = "Bo";
    // consent goes into the cell's data and friendOf decides whether Bo is on the hero's friend
    // list; the remaining flags and addText are what the cell must show for that pair.
    struct Case {
        const char* what;
        bool consent, friendOf;
        bool reject, addShown;
        const char* addText;
        bool addedShown;
    };
    for (const Case& c : {Case{"a found player", false, false, false, true, "Add", false},
                          Case{"a received request", true, false, true, true, "Agree", false},
                          Case{"a friend", false, true, false, false, "", true}}) {
        SCOPED_TRACE(c.what);
        HeroSocial().m_friendList.clear();
        if (c.friendOf) HeroSocial().m_friendList[kBo] = std::make_shared<FriendInfo>();
        // The same cell serves all three cases, so its text is wiped first. Otherwise the friend
        // case would find "Agree" left over from the request before it, where "" is expected.
        add->GetComponent<plaf::Label>()->SetText("");
        cell->SetItemData(std::make_shared<wupa_AddFriendData>(bo, c.consent));
        cell->Dirty(true);
        EXPECT_EQ(cell->m_objReject->ActiveSelf(), c.reject);
        EXPECT_EQ(add->ActiveSelf(), c.addShown);
        EXPECT_EQ(add->GetComponent<plaf::Label>()->Text(), c.addText);
        EXPECT_EQ(cell->m_objAddedLbl->GetGameObject()->ActiveSelf(), c.addedShown);
        if (c.addedShown) {
            EXPECT_EQ(cell->m_objAddedLbl->Text(), "Added");
        }
        EXPECT_FALSE(cell->m_HasApply->ActiveSelf());
    }
    plaf::GameObject::Destroy(root);
}

} // namespace legacyfriendtest
