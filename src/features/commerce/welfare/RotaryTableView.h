// The lucky-draw wheel, the wheel page of "WelfareForm": one or ten draws for tokens (836),
// the halo that speeds up, spins, slows down and stops one step past the first prize's cell,
// the prize prompt (one draw) or the award window (ten draws), the jump that skips it, the own
// and everybody's draw records (838, 837), the prize tiers and the score ranking (839), the
// token count with the store's token goods, and the season count-down.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "data/rows/VipWelfareRows.h"
#include "features/commerce/welfare/LuckRotaryManager.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "platform/ui/Button.h"
#include "ui/LotterySlotData.h"
#include "ui/TableForm.h"

class ItemStorage;
class RotaryCell;
namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class GameObject;
class Label;
}

class RotaryTableView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr float kStepSeconds = 0.05f, kSlowDownStep = 0.02f;
    static constexpr float kFullSpeedSeconds = 2.0f, kLandingSeconds = 0.5f, kPromptSeconds = 1.0f;
    static constexpr float kAwardWindowSeconds = 8.0f, kJumpAwardWindowSeconds = 0.5f;
    static constexpr uint32_t kNotEnoughTokensText = 6526, kBuyText = 2226, kCancelText = 2225;
    static constexpr uint32_t kPrizeText = 16945, kDrawPhaseText = 16911, kClosingPhaseText = 8064, kEndedText = 16944;

    // --- lists ---
    plaf::Ref<CodeShare::UIItemGrid> LotteryGrid, Myrecordgrid, Allrecordgrid, OneGrid, TwoGrid, ThreeGrid, RankingGrid;
    // --- panels ---
    plaf::Ref<plaf::GameObject> Myscroll, Allscroll, RankingList, JumpObj, Mask, gbTextureObj;
    plaf::Ref<plaf::Component> m_ItemTexture;
    // --- labels ---
    plaf::Ref<plaf::Label> MyRankNum, MyIntegral, ResidueTokenNum, ResidueTxt, ResidueTime;
    // --- the wheel ---
    plaf::Ref<plaf::GameObject> rewardImgTran, eff_TurnFrame, eff_SelectFrame;
    std::vector<plaf::Ref<plaf::GameObject>> rewardTransArr;
    std::vector<plaf::Ref<RotaryCell>> rewardCellArr;
    // --- tokens ---
    uint32_t tokenitemtypeid = 0;
    ItemStorage* iss = nullptr;
    uint32_t residuetokennum = 0;
    // --- count-down ---
    uint32_t continuetime = 0, endtime = 0;
    int64_t intervaltime = 0, curtime = 0, startday = 0, passtime = 0, passday = 0, rollround = 0;
    // --- draw state ---
    bool isTenDraw = false;
    float setrewardTime = 1.0f;
    float rewardTime = 1.0f, rewardTiming = 0;
    int32_t haloIndex = -1, rewardIndex = 0;
    std::deque<int32_t> indexList;
    std::vector<int32_t> rewardindexlist;
    // --- data ---
    std::vector<std::shared_ptr<LotterySlotData>> itemlist;
    std::vector<lucky_roll_log> MyServerlogs;
    std::vector<LuckRotaryManager::ServerLogs> AllLogs;
    std::vector<uint32_t> RotaryAwardList;
    std::vector<RankingData> rankingDatas;

    bool DrawEnd() const { return drawEnd; }
    void DrawEnd(bool value);
    bool DrawWinning() const { return drawWinning; }
    void DrawWinning(bool value) { drawWinning = value; }
    bool IsOnClickPlaying() const { return isOnClickPlaying; }
    void IsOnClickPlaying(bool value);

    void Init();
    void OnOpen() override;
    void OnReset() override;
    void OnClose() override;
    void RePrepare();
    void SetItemData();
    void GetTokenNum();
    void EventCountdown();
    // The season count-down's labels at the server time `now` (Unix seconds).
    void UpdateCountdown(int64_t now);

    void OnClickDrawFun() { Draw(false); }
    void OnClickDrawFunTen() { Draw(true); }
    void OnClickBuyToken();
    void OnClickJump();
    void OnClickMyRecord();
    void OnClickAllRecord();
    void ResetMyrecordgrid();
    void ResetAllrecordfrid();
    void OnClickOpenRanking();
    void OnClickCloseRanking();
    void ResetOneGrid() { ResetPrizeTier(OneGrid, mOneTier, kFirstPrize); }
    void ResetTwoGrid() { ResetPrizeTier(TwoGrid, mTwoTier, kSecondPrize); }
    void ResetThreeGrid() { ResetPrizeTier(ThreeGrid, mThreeTier, kThirdPrize); }
    void ResetRankingGrid();

    // The reply to a draw: the prize ids; none starts nothing.
    void OnDrawReply(const std::vector<uint32_t>& ids);
    // The halo's step of one frame of `deltaSeconds`.
    void HaloStep(float deltaSeconds);
    void SetHaloPos(int32_t i);
    // Operations the draw flow does not call.
    void RestoreDefault(int32_t i);
    void SetHaloTenPos(int32_t i);

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    void OnFrame() override;

private:
    enum PrizeTier : uint32_t { kFirstPrize = 195, kSecondPrize = 196, kThirdPrize = 197 };

    void Draw(bool ten);
    plaf::Task StartDrawAni();
    plaf::Task OpenAwardWindow(std::vector<uint32_t> ids, float delaySeconds);
    void ShowFirstPrize();
    void RefreshRecords();
    void AllEffectsOff();
    RotaryCell* CellAt(int32_t i) const;
    int32_t CellCount() const { return static_cast<int32_t>(rewardCellArr.size()); }
    static uint32_t TicketValue(size_t index);
    void ResetPrizeTier(const plaf::Ref<CodeShare::UIItemGrid>& grid, CodeShare::UIItemDataList& list, uint32_t tier);

    bool drawEnd = false, drawWinning = false, isOnClickPlaying = false;
    CodeShare::UIItemDataList mLottery, mMyLogs, mAllLogs, mOneTier, mTwoTier, mThreeTier, mRanking;
};
