/*
 * Runs the maze's windows: the layer choice, the confirmation for a layer already over, the
 * result, and the room cells of the map. MazeSelectView has no stored selection: the layer is
 * worked out from the scroll position each time it is needed. Entering goes through OnEnterMaze,
 * either directly or from the MazeTips button, and on to MazeManager. The room cells read the
 * rooms shared with MazeManager and refresh their marks when it reports a move.
 */
#include "features/activities/views/MazeWindows.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/CTimeZoneMgr.h"
#include "app/MPEventManager.h"
#include "control/HeroController.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/DungeonRows.h"
#include "data/rows/GlobalValueId.h"
#include "features/activities/views/InstanceCells.h"
#include "features/activities/views/InstanceText.h"
#include "features/activities/views/MazeManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/ScrollView.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"

namespace {

using InstanceText::Text;
using plaf::SetText;

enum : uint64_t {
    kMazeTipsTitle = 14600, kMazeTipsLayer = 14607, kMazeTipsHint = 14608, kMazeTipsEnter = 14609, kMazeTipsClose = 14504,
    kMazeOverTitle = 14610, kMazeOverExp = 14611, kMazeOverKills = 14612, kMazeOverReward = 17404,
};

// A button's click list holds only this window's action, however often the window is set up.
void BindMazeClick(const plaf::Ref<plaf::Button>& button, std::function<void()> action) {
    plaf::Button* b = button.Get();
    if (!b) return;
    b->onClick.clear();
    b->onClick.push_back(std::move(action));
}

template <class T> T MazeArg(const std::any& arg, T fallback) {
    // The pointer form of any_cast gives null on another type and does not throw. The type must
    // match exactly: a uint64_t read as uint32_t yields the fallback.
    const T* value = std::any_cast<T>(&arg);
    return value ? *value : fallback;
}

std::string MazeColourPair(const std::string& caption, const std::string& value) {
    return "[FFBA00]" + caption + "\n\n" + "[FFFFFF]" + value;
}

std::string MazeLongTime(uint64_t unixSeconds) {
    const DateTime at = CTimeZoneMgr::GetDateTimeByStamp(unixSeconds);
    // Eight characters and the terminator, as in "05:07:09", fit with room to spare.
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", at.Hour(), at.Minute(), at.Second());
    return text;
}

} // namespace

// --- layer cells ---

void MazeSelectSlot::OnReset() {
    UIItemSlot::OnReset();
    auto data = GetItemData<MazeSelectDiffData>();
    SetText(m_lblDifficulty, data ? std::to_string(data->m_difficulty) : "");
}

// --- the layer select window ---

float MazeSelectView::LineHeight() const {
    const CodeShare::UIItemGrid* grid = m_difficultyGrid.Get();
    return grid ? grid->cellHeight : 0;
}

uint32_t MazeSelectView::m_curLevel() const {
    const plaf::ScrollView* scroll = m_scroll.Get();
    const float h = LineHeight();
    if (!scroll || h <= 0) return 0;
    const float lines = std::nearbyint((scroll->GetGameObject()->GetTransform().LocalPosition().y - m_startY) / h);
    return lines > 0 ? static_cast<uint32_t>(lines) : 0;
}

void MazeSelectView::Awake() {
    TableForm::Awake();
    if (plaf::ScrollView* scroll = m_scroll.Get()) {
        // Taken before any scrolling, as m_curLevel measures every position from here.
        m_startY = scroll->GetGameObject()->GetTransform().LocalPosition().y;
        // The scroll view holds this callback, so it checks through the weak pointer that the
        // window's mAlive still exists before it uses `this`.
        scroll->onDragFinished.push_back([alive = std::weak_ptr<bool>(mAlive), this] {
            if (alive.lock()) JudgeOverLayer();
        });
    }
    plaf::SetActive(OverLab, false);
}

// The flag goes false first, so that a reply still on its way is dropped even while the object
// itself exists.
void MazeSelectView::OnDestroyed() {
    *mAlive = false;
    TableForm::OnDestroyed();
}

void MazeSelectView::OnReset() {
    TableForm::OnReset();
    playerOverLayer.clear();
    // The flags are asked afresh: until its reply no layer counts as over, also in a window
    // the pool hands out again with the mark of its last opening.
    JudgeOverLayer();
    std::vector<uint32_t> layers;
    for (const auto& [layer, row] : DBMgr::Instance().tblMazeReward->GetHashTable()) layers.push_back(row.layers);
    // The table's own order is not relied on. Cell i has to show layer i + 1, because the window
    // takes m_curLevel() + 1 as the layer; this holds while the rows' layers run 1, 2, 3 without
    // gaps.
    std::sort(layers.begin(), layers.end());
    difficultyList.clear();
    for (uint32_t layer : layers) difficultyList.push_back(std::make_shared<MazeSelectDiffData>(layer));
    if (CodeShare::UIItemGrid* grid = m_difficultyGrid.Get()) grid->DataProvider(&difficultyList);
    reqList.clear();
    reqList.push_back(std::make_shared<MazeSelectViewItemSlot>(
        static_cast<uint32_t>(DataManager::GetGlobalValueValue(global_value_Id::Elenasletter)), 1));
    if (CodeShare::UIItemGrid* grid = m_reqGrid.Get()) grid->DataProvider(&reqList);
    rewardList.clear();
    const MazeReward* reward = DBMgr::Instance().tblMazeReward->GetEntry(m_curLevel() + 1);
    // Without a row or with an empty box the reward grid is bound to an empty list, which also
    // clears an earlier opening's reward.
    if (reward && !reward->rewardBox.empty()) rewardList.push_back(std::make_shared<MazeSelectViewItemSlot>(reward->rewardBox.front(), 1));
    if (CodeShare::UIItemGrid* grid = m_rewardGrid.Get()) grid->DataProvider(&rewardList);
    const std::weak_ptr<bool> alive = mAlive;
    // One request per layer, from 1. A reply may come after the window is gone, so it tests both
    // that the flag exists and that it is still true.
    for (uint32_t layer = 1; layer <= difficultyList.size(); ++layer)
        MazeManager::Instance().GetPlayerMazeUsedCount(layer, [alive, this](uint32_t stage, bool isOver) {
            if (alive.lock() && *alive.lock()) SetPlayerOverLayer(stage, isOver);
        });
}

void MazeSelectView::SetPlayerOverLayer(uint32_t layer, bool isOver) {
    playerOverLayer[layer] = isOver;
    // Each flag is stored, but only layer 1's reply redraws the mark. The others are looked up
    // when a drag or a button move ends.
    if (layer == 1 && isOver) JudgeOverLayer();
}

void MazeSelectView::JudgeOverLayer() {
    const auto found = playerOverLayer.find(m_curLevel() + 1);
    // A layer without a reply yet shows no mark.
    plaf::SetActive(OverLab, found != playerOverLayer.end() && found->second);
}

void MazeSelectView::MoveLines(float lines) {
    // Positive lines go towards higher layers: one line of 80 adds 80 to y, just what m_curLevel
    // divides out again. The mark is judged after the move since it depends on the new position.
    if (plaf::ScrollView* scroll = m_scroll.Get()) scroll->MoveRelative({0, lines * LineHeight(), 0});
    JudgeOverLayer();
}

void MazeSelectView::OnTopLayer() {
    const uint32_t level = m_curLevel();
    if (level != 0) MoveLines(-static_cast<float>(level));
}

void MazeSelectView::OnMoveUpLayer() {
    if (m_curLevel() != 0) MoveLines(-1);
}

void MazeSelectView::OnMoveDownLayer() {
    if (m_curLevel() + 1 < difficultyList.size()) MoveLines(1);
}

void MazeSelectView::OnBottomLayer() {
    const uint32_t level = m_curLevel();
    // With 5 layers and index 1 this moves 5 - 1 - 1 = 3 lines, to index 4. The check above keeps
    // the unsigned subtraction from wrapping, also for an empty list.
    if (level + 1 < difficultyList.size()) MoveLines(static_cast<float>(difficultyList.size() - level - 1));
}

void MazeSelectView::OnClickEnter() {
    const auto found = playerOverLayer.find(m_curLevel() + 1);
    // Only a layer known to be over asks first; one without a reply is entered at once.
    if (found != playerOverLayer.end() && found->second)
        CodeShare::PushMainForm("MazeTips", std::make_shared<CodeShare::FormParamter>(this));
    else OnEnterMaze();
}

void MazeSelectView::OnEnterMaze() {
    // The layer is read from the scroll position, so the request goes out before the window
    // closes.
    MazeManager::Instance().SendEnterMaze(m_curLevel() + 1);
    CloseSelf(true);
}

bool MazeSelectView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickEnter") OnClickEnter();
    else if (message == "OnTopLayer") OnTopLayer();
    else if (message == "OnMoveUpLayer") OnMoveUpLayer();
    else if (message == "OnMoveDownLayer") OnMoveDownLayer();
    else if (message == "OnBottomLayer") OnBottomLayer();
    else if (message == "OnClickClose") CloseSelf(true);
    else return false;
    return true;
}

// --- the confirmation ---

void MazeTips::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    // OnClickEnter passes its `this`, a MazeSelectView*, and the read asks for exactly that type.
    // Without it the texts and buttons are left unset.
    MazeSelectView* select = p ? MazeArg<MazeSelectView*>(p->mArg0, nullptr) : nullptr;
    if (!select) return;
    parent = plaf::Ref<MazeSelectView>(select);
    SetText(title, Text(kMazeTipsTitle));
    SetText(layerLab, Text(kMazeTipsLayer, {select->m_curLevel() + 1}));
    SetText(hintLab, Text(kMazeTipsHint));
    SetText(enterLab, Text(kMazeTipsEnter));
    SetText(closeLab, Text(kMazeTipsClose));
    BindMazeClick(enterBtn, [this] {
        // Looked up again at the click, because the layer window may have gone since the
        // confirmation opened.
        if (MazeSelectView* view = parent.Get()) view->OnEnterMaze();
    });
    BindMazeClick(closeBtn, [this] { CloseSelf(true); });
}

// --- the result window ---

void MazeOverPanel::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    P = p;
    if (!p) return;
    BindMazeClick(closeBtn, [this] { CloseSelf(true); });
    // Position and type mirror the call in MazeManager::MazeFinish; a value that does not match
    // shows as 0.
    const auto layer = MazeArg<uint32_t>(p->mArg0, 0);
    const auto exp = MazeArg<uint32_t>(p->mArg1, 0);
    const auto kills = MazeArg<uint32_t>(p->mArg2, 0);
    const auto endTime = MazeArg<uint64_t>(p->mArg3, 0);
    SetText(title, Text(kMazeOverTitle, {layer}));
    SetText(expLab, MazeColourPair(Text(kMazeOverExp), std::to_string(exp)));
    SetText(killNumLab, MazeColourPair(Text(kMazeOverKills), std::to_string(kills)));
    mrData = DBMgr::Instance().tblMazeReward->GetEntry(layer);
    const std::string rewardName = mrData && !mrData->rewardBox.empty() ? DataManager::GetItemName(mrData->rewardBox.front()) : "";
    const std::string integral = mrData ? std::to_string(mrData->integral) : "0";
    const std::string caption = Text(kMazeOverReward);
    SetText(RewardLab, "[FFBA00]" + caption + "\n\n" + "[FFFFFF]" + rewardName + "*1\n" + "[FFFFFF]" + integral + caption + "\n" +
                           "[FFFFFF]" + MazeLongTime(endTime));
}

// --- a room of the maze grid ---

void MazeMapClipSlot::Awake() {
    UIItemSlot::Awake();
    // The flag keeps a repeated Awake from adding a second handler.
    if (MPEventManager* bus = MPEventManager::Instance(); bus && !mSubscribed) {
        bus->AddEventHandlerOfObj(this, MPETypes::OnMazePlayerMoved, [this](const MPEventArgs&) { OnPlayerMoved(); });
        mSubscribed = true;
    }
    plaf::SetActive(m_showObj, false);
}

void MazeMapClipSlot::OnDestroyed() {
    // The handler captures `this`, so it must leave the bus before the cell goes.
    if (MPEventManager* bus = MPEventManager::Instance(); bus && mSubscribed) bus->RemoveAllMPEventHandlerOfObj(this);
    mSubscribed = false;
    UIItemSlot::OnDestroyed();
}

void MazeMapClipSlot::OnReset() {
    UIItemSlot::OnReset();
    m_data = GetItemData<MazeData>();
    if (m_data) plaf::SetActive(m_endPointSp, m_data->m_isEndPoint);
    // A room the player has not been in stays hidden.
    if (!m_data || !m_data->m_isPlayerPassed) {
        plaf::SetActive(m_showObj, false);
        return;
    }
    // The list's order has to be Top, Right, Down, Left, as the index is the door bit: m_wayCfg 5
    // (binary 0101) shows the Top and Down roads. A shorter list just shows fewer.
    for (size_t dir = 0; dir < m_roadSpList.size() && dir < 4; ++dir)
        plaf::SetActive(m_roadSpList[dir], m_data->IsWayOpen(static_cast<MazeData::MazeDirection>(dir)));
    plaf::SetActive(m_playerSp, m_data->m_isPlayerIn);
    plaf::SetActive(m_showObj, true);
}

void MazeMapClipSlot::OnPlayerMoved() {
    if (!m_data) return;
    // MoveToMaze sets the marks before it posts the event, so both flags are current here. Each
    // cell updates itself, which covers the room left as well as the one entered.
    plaf::SetActive(m_showObj, m_data->m_isPlayerPassed);
    plaf::SetActive(m_playerSp, m_data->m_isPlayerIn);
}

void MazeMapClipSlot::OnFrame() {
    UIItemSlot::OnFrame();
    if (!m_data || !m_data->m_isPlayerIn) return;
    plaf::GameObject* mark = m_playerSp.Get();
    HeroController* hero = HeroController::Local();
    plaf::GameObject* mesh = hero ? hero->m_MeshObject.Get() : nullptr;
    if (!mark || !mesh) return;
    // The hero's turn about the vertical axis becomes a turn of the flat mark: a heading of 0
    // gives 180, 90 gives 90 and 270 gives -90.
    mark->GetTransform().SetLocalEulerAngles({0, 0, 180.0f - mesh->GetTransform().LocalEulerAngles().y});
}
