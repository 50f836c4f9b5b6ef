// The Red Fortress band cell of the item tips on a test grid, and the older NPC join windows
// that nothing opens: their band lists, next-opening clock and join requests against the
// scripted server.
#include "InstancePanelFixture.h"

#include "app/StringBuilderManager.h"
#include "features/activities/DemonSquareGroupData.h"
#include "features/activities/views/RedFortressGroupItemSlot.h"
#include "features/activities/views/SupersededJoinForms.h"

namespace instancepaneltest {

namespace {

std::shared_ptr<DemonSquareGroupData> Band(uint32_t low, int32_t high) {
    auto band = std::make_shared<DemonSquareGroupData>();
    band->lowLv = low;
    band->hightLv = high;
    return band;
}

template <class T> T* Window(bool talkPause) {
    plaf::GameObject* object = plaf::GameObject::Create("join");
    T* window = object->AddComponent<T>();
    window->SetupArg(std::make_shared<CodeShare::FormParamter>(static_cast<const Creature*>(nullptr),
                                                               static_cast<const npc_function*>(nullptr), talkPause));
    return window;
}

} // namespace

TEST_F(InstancePanel, RedFortressBandCellsShowLevelsCostAndTheHerosBand) {
    HeroAt(60);
    plaf::GameObject* root = plaf::GameObject::Create("bands");
    auto* grid = root->AddComponent<CodeShare::UIItemGrid>();
    plaf::GameObject* cell = plaf::GameObject::Create("cell", root);
    auto* slot = cell->AddComponent<RedFortressGroupItemSlot>();
    auto label = [cell](const char* name) {
        return plaf::Ref<plaf::Label>(plaf::GameObject::Create(name, cell)->AddComponent<plaf::Label>());
    };
    slot->idLbl = label("id");
    slot->lvLimitLbl = label("levels");
    slot->needMoneyLbl = label("cost");
    slot->selectSpr = plaf::Ref<plaf::Sprite>(plaf::GameObject::Create("select", cell)->AddComponent<plaf::Sprite>());
    cell->SetActive(false);
    grid->m_template = plaf::Ref<plaf::GameObject>(cell);
    CodeShare::UIItemDataList bands = {Band(1, 49), Band(50, 99), Band(100, -1), Band(10, -1), Band(70, 20)};
    grid->DataProvider(&bands);
    Step(0);
    std::vector<std::string> shown;
    for (CodeShare::UIItemSlot* s : grid->getComponentsInChildren(false)) {
        auto* band = static_cast<RedFortressGroupItemSlot*>(s);
        shown.push_back(StringBuilderManager::Format("{0} {1} {2} {3} {4}", band->idLbl.Get()->Text(), band->lvLimitLbl.Get()->Text(),
                                                     band->needMoneyLbl.Get()->Text(), band->selectSpr.Get()->GetGameObject()->ActiveSelf(),
                                                     band->lvLimitLbl.Get()->color.r));
    }
    // Global value 25 = 3: only the first three have a cost; row 3001's first currency is 5
    // (200), row 3002 has none (0); an upper bound below the lower shows the lower only.
    EXPECT_EQ(shown, (std::vector<std::string>{"1 1-49 200 False 0.5", "2 50-99 0 True 1", "3 100  False 0.5",
                                               "4 10  True 1", "5 70  False 0.5"}));
}

TEST_F(InstancePanel, TheOlderJoinWindowsListTheirBandsAndSendTheirOwnJoin) {
    nettest::ScriptedPeer peer(R"({"steps": [{"step": "expect", "opcode": 9}, {"step": "expect", "opcode": 694},
        {"step": "expect", "opcode": 144, "layout": [["npc", "u64"], ["talking", "bool"]], "checks": {"talking": false}},
        {"step": "expect", "opcode": 702}, {"step": "expect", "opcode": 708, "checks": {"payload_len": 0}},
        {"step": "expect", "opcode": 715}, {"step": "close"}]})");
    ASSERT_NO_FATAL_FAILURE(Connect(peer));

    auto* demon = Window<DemonSquareForm>(true);
    demon->GetGroupData();
    std::vector<std::string> bands;
    for (const auto& item : demon->itemList) {
        auto band = std::dynamic_pointer_cast<DemonSquareGroupData>(item);
        bands.push_back(StringBuilderManager::Format("{0}-{1}", band->lowLv, band->hightLv));
    }
    // Every entry of global value 6, whatever the career, each ending one below the next.
    EXPECT_EQ(bands, (std::vector<std::string>{"1-49", "50-99", "100-0", "1-59", "60-119", "120--1"}));
    demon->OnClickConfirm();  // the join, then the end of the talk

    auto* castle = Window<BloodyCastleForm>(false);
    castle->GetGroupData();
    EXPECT_TRUE(castle->itemList.empty()) << "no band list";
    castle->OnClickConfirm();
    Window<RedFortressForm>(true)->OnClickConfirm();  // no talk status
    Window<PhantomTempleForm>(false)->OnClickConfirm();
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace instancepaneltest
