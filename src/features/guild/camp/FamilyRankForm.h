// "FamilyRankForm": the hero's camp rank, title and rewards, and the list of the camp's
// ranked players, rank intervals and score intervals, for the own camp or the opposing one.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/guild/camp/FamilyRankData.h"
#include "features/guild/camp/FamilyRankIntervals.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/Form.h"
#include "ui/UIItemData.h"

namespace plaf {
class ComponentFactory;
class Label;
class Sprite;
}
namespace CodeShare {
class UIItemGrid;
}

// The hero's panel keeps to myCamp and the rows to currCamp, so the list can show the opposing
// camp while the panel still shows the hero's own title icon.
class FamilyRankForm : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> itemGrid, myAwardGrid;
    plaf::Ref<plaf::Label> myRankLbl, myNameLbl, awardtipLbl;
    plaf::Ref<plaf::Sprite> myTitleIcon;
    plaf::Ref<plaf::GameObject> myFamilyObj, antagonizeObj, ruleObj;

    // Taken from the hero on opening and not followed while the window stays open.
    CharCampType myCamp = CharCampType::None;
    CharCampType currCamp = CharCampType::None;
    // From the last answer; rank 0 means unranked, and rankCount limits the player counts of the
    // intervals.
    uint32_t myRank = 0, rankCount = 0;
    std::vector<Character> campRankList;
    // A title id, not an index: 0 means no title.
    uint32_t myRankIntervalId = 0;
    FamilyRankIntervals intervals;  // global values 65 and 66
    // Both lists are given to their grids by address, so they are members and not locals of the
    // builders.
    CodeShare::UIItemDataList itemList, myAwardList;
    std::map<std::string, std::shared_ptr<FamilyRankData>> rankDataDic;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_FAMILY_RANK; }
    void OnOpen() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void GetMyRankData();
    void GetIntervalId();
    void GetRankData();
    void OnClickShowMyFamilyRank(plaf::GameObject* sender);
    void OnClickShowAntagonizeRank(plaf::GameObject* sender);
    void OnClickShowRule();

    static void Register(plaf::ComponentFactory& factory);

protected:
    void Awake() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

private:
    // The own flag picks which of the two camp objects is visible; it is not checked against
    // myCamp.
    void ShowCamp(CharCampType camp, bool own);
};
