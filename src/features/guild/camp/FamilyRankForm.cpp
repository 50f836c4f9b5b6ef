/*
 * Shows the camp ranking from the server's answers. Opening the window or switching the camp
 * toggle sends a request and returns; the lists are built later, when FAMILY_RANK_INFO_REFRESH
 * brings the hero's rank, a player count and a list of players. The handler stores the three
 * values, then GetMyRankData fills the hero's panel and GetRankData builds the rows. Both depend
 * on the intervals that Awake reads, and the rows also take currCamp, which ShowCamp sets.
 */
#include "features/guild/camp/FamilyRankForm.h"

#include <any>

#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/ChequeType.h"
#include "data/DataManager.h"
#include "data/rows/MartialFamilyRows.h"
#include "features/guild/camp/CampActions.h"
#include "features/guild/camp/FamilyRankTitle.h"
#include "net/GameSession.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "world/Hero.h"

namespace {
constexpr uint32_t kMyRankText = 12716, kNotRankedText = 8060;

void AskRanking(CharCampType camp) {
    if (GameSession* session = GameSession::Instance()) session->SendGetCampRankInfo(static_cast<uint32_t>(camp));
}

// Shows or hides a control's object.
bool ToggleOn(plaf::GameObject* sender) {
    const plaf::Toggle* toggle = sender ? sender->GetComponent<plaf::Toggle>() : nullptr;
    return toggle && toggle->Value();
}
} // namespace

void FamilyRankForm::Awake() {
    CodeShare::Form::Awake();
    // Both the hero's title and the rows take their bounds from here, so this read has to come
    // before an answer is handled.
    intervals.GetRankInterval();
}

void FamilyRankForm::OnOpen() {
    CodeShare::Form::OnOpen();
    myCamp = camp::HeroCamp();
    if (myCamp != CharCampType::None) AskRanking(myCamp);
    plaf::SetActive(ruleObj, false);
}

void FamilyRankForm::ShowCamp(CharCampType shown, bool own) {
    AskRanking(shown);
    currCamp = shown;
    plaf::SetActive(myFamilyObj, own);
    plaf::SetActive(antagonizeObj, !own);
}

void FamilyRankForm::OnClickShowMyFamilyRank(plaf::GameObject* sender) {
    // A message from a toggle that is off is ignored, so the camp being left is not requested
    // again.
    if (ToggleOn(sender)) ShowCamp(myCamp, true);
}

void FamilyRankForm::OnClickShowAntagonizeRank(plaf::GameObject* sender) {
    // A hero with no camp falls into the second case and sees Doprian.
    if (ToggleOn(sender)) ShowCamp(myCamp == CharCampType::Doprian ? CharCampType::Barnett : CharCampType::Doprian, false);
}

void FamilyRankForm::OnClickShowRule() {
    plaf::GameObject* rules = ruleObj.Get();
    if (rules) rules->SetActive(!rules->ActiveSelf());
}

void FamilyRankForm::OnMPEventHandler(const MPEventArgs& args) {
    CodeShare::Form::OnMPEventHandler(args);
    if (args.Type != MPETypes::FAMILY_RANK_INFO_REFRESH || args.m_Params.size() < 3) return;
    const auto* rank = std::any_cast<uint32_t>(&args.m_Params[0]);
    const auto* count = std::any_cast<uint32_t>(&args.m_Params[1]);
    const auto* list = std::any_cast<std::vector<Character>>(&args.m_Params[2]);
    // The pointer form of any_cast gives null for another type, so a mismatched event leaves the
    // earlier ranking in place instead of throwing.
    if (!rank || !count || !list) return;
    myRank = *rank;
    rankCount = *count;
    campRankList = *list;
    GetMyRankData();
    GetRankData();
}

void FamilyRankForm::GetIntervalId() {
    myRankIntervalId = intervals.OwnTitle(myRank, Hero::Instance().GetCheque(ChequeType::CampScore));
}

void FamilyRankForm::GetMyRankData() {
    plaf::SetText(myRankLbl, myRank != 0 ? StringBuilderManager::FormatArgs(DataManager::GetText4UI(kMyRankText), {myRank})
                                         : DataManager::GetText4UI(kNotRankedText));
    GetIntervalId();
    const uint32_t title = myRankIntervalId;
    const int64_t score = Hero::Instance().GetCheque(ChequeType::CampScore);
    plaf::SetText(myNameLbl, StringBuilderManager::FormatArgs(
                                 "{0}({1}:{2})", {title != 0 ? DataManager::GetFamilyRankTitleName(title) : std::string(),
                                                  DataManager::GetChequeTypeName(ChequeType::CampScore), std::to_string(score)}));
    const FamilyRankType* row = camp::TitleRow(title);
    plaf::SetActive(myTitleIcon, title != 0);
    if (title != 0) camp::SetTitleIcon(myTitleIcon.Get(), row, myCamp);
    myAwardList.clear();
    camp::FillAwards(row, myAwardList);
    // The tip appears only when the row names no reward. If it names some but no record could be
    // made, the grid is shown empty rather than the tip.
    const bool none = myAwardList.empty() && !(row && !row->rankAward.empty());
    plaf::SetActive(awardtipLbl, none);
    plaf::SetActive(myAwardGrid, !none);
    if (CodeShare::UIItemGrid* grid = myAwardGrid.Get(); grid && !none) grid->DataProvider(&myAwardList);
}

// Builds three runs in the order the slots rely on: the N listed places, the rank intervals
// reaching beyond N, then the score intervals from the highest index down. With N = 10 and bounds
// 1, 3, 10, 50 there are ten single rows followed by one for 11 to 50.
void FamilyRankForm::GetRankData() {
    itemList.clear();
    rankDataDic.clear();
    const uint32_t n = intervals.listedRanks, r = intervals.R(), s = intervals.S();
    auto row = [this](uint32_t mark) {
        auto data = std::make_shared<FamilyRankData>();
        data->campType = currCamp;
        data->mark = mark;
        itemList.push_back(data);
        return data;
    };
    for (uint32_t i = 0; i < n; ++i) {
        auto data = row(FamilyRankData::kRankMark);
        if (i < campRankList.size()) {
            // Copied, because the next answer replaces campRankList while rows may still hold the
            // player.
            data->BaseData(std::make_shared<Character>(campRankList[i]));
            data->palyerCount = 1;
        }
        // Takes the first bound above the zero-based i: i = 3, the fourth place, passes 1 and 3
        // and gets 10. The last bound is not tried, and a place past the others keeps 0.
        for (uint32_t j = 0; j + 1 < r; ++j)
            if (i < intervals.Bound(static_cast<int32_t>(j))) {
                data->intervalUp = intervals.Bound(static_cast<int32_t>(j));
                break;
            }
    }
    for (int32_t j = 0; j < static_cast<int32_t>(r); ++j) {
        const uint32_t up = intervals.Bound(j), before = intervals.Bound(j - 1);
        if (up <= n) continue;
        auto data = row(FamilyRankData::kRankMark);
        data->intervalUp = up;
        data->intervalLower = before + 1;
        // With before = 10 and up = 50, a rankCount of 60 gives 50 - 10 = 40 players, and one of
        // 30 gives 30 - 10 = 20.
        if (up < rankCount) data->palyerCount = up - before;
        else if (before + 1 < rankCount) data->palyerCount = rankCount - before;
    }
    for (int32_t k = static_cast<int32_t>(s) - 1; k >= 0; --k) {
        auto data = row(FamilyRankData::kScoreMark);
        data->intervalUp = intervals.ScoreBound(k);
        // Bounds 100, 500, 1000 give the rows 501 to 1000, 101 to 500 and 0 to 100.
        data->intervalLower = k == 0 ? 0 : intervals.ScoreBound(k - 1) + 1;
    }
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) grid->DataProvider(&itemList);
}

bool FamilyRankForm::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickShowMyFamilyRank") OnClickShowMyFamilyRank(sender);
    else if (message == "OnClickShowAntagonizeRank") OnClickShowAntagonizeRank(sender);
    else if (message == "OnClickShowRule") OnClickShowRule();
    else if (message == "OnClickClose") SafeClose();
    else return false;
    return true;
}

void FamilyRankForm::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<FamilyRankForm>("FamilyRankForm");
    CodeShare::FormFields(b);
    b.Field("itemGrid", &FamilyRankForm::itemGrid)
        .Field("myAwardGrid", &FamilyRankForm::myAwardGrid)
        .Field("myRankLbl", &FamilyRankForm::myRankLbl)
        .Field("myNameLbl", &FamilyRankForm::myNameLbl)
        .Field("awardtipLbl", &FamilyRankForm::awardtipLbl)
        .Field("myTitleIcon", &FamilyRankForm::myTitleIcon)
        .Field("myFamilyObj", &FamilyRankForm::myFamilyObj)
        .Field("antagonizeObj", &FamilyRankForm::antagonizeObj)
        .Field("ruleObj", &FamilyRankForm::ruleObj);
}
