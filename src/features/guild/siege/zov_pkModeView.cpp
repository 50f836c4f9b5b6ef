/*
 * Shows the hero's player-kill mode, lists the modes the map allows and sends changes to the
 * server. RefreshCurrPKMode decides what the cell shows and may send an imposed mode through
 * SendMode; a pick from the list goes through OnClickSelectMode. Both meet in Request, which sets
 * the end of the wait in m_time. OnFrame turns that time into isCanChange, which holds back the
 * imposed modes but not the player's picks.
 */
#include "features/guild/siege/zov_pkModeView.h"

#include "app/AppTime.h"
#include "app/MPETypes.h"
#include "app/MPEventManager.h"
#include "buffer/NetBuffer.h"
#include "data/DataManager.h"
#include "data/ObjectDef.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/MapRows.h"
#include "data/rows/SystemRows.h"
#include "features/guild/SiegeWarMgr.h"
#include "features/guild/siege/SiegeMessages.h"
#include "features/guild/siege/zov_pkModeItemSlot.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/RefSetters.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "world/Hero.h"

plaf::Ref<zov_pkModeView> zov_pkModeView::mInstance;

namespace {
constexpr uint32_t kSoulSquareMapType = 7;
constexpr uint32_t kTooFewModesText = 5101, kChangedText = 5100;
constexpr int32_t kFirstMode = 1, kLastMode = 6;
constexpr auto kPeace = static_cast<int32_t>(ObjectDef::PK_MODE::PK_MODE_PEACE);
constexpr auto kAlliance = static_cast<int32_t>(ObjectDef::PK_MODE::PK_MODE_ALLIANCE);

const MapInfo* CurrentMap() { return AskHook<const MapInfo*>(GameStatePort::Get().CurrentMapInfo, nullptr); }

void RaiseBuffHide() {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::BUFF_HIDE);
}

} // namespace

void zov_pkModeView::Awake() {
    CodeShare::TableForm::Awake();
    Instance(this);
    // The current-mode cell stands alone, outside any list: it keeps its place as cell 0.
    if (zov_pkModeItemSlot* cell = currPKModeIcon.Get()) cell->nIndex = 0;
    // The list starts closed; RefreshMapPKMode takes an active panel as a request to close it.
    plaf::SetActive(pkModeObj, false);
    if (CodeShare::UIItemGrid* grid = pkModeGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnClickSelectMode(slot); };
}

void zov_pkModeView::OnFrame() {
    CodeShare::TableForm::OnFrame();
    // With m_time 110 the wait still holds at server second 109 (difference 1) and ends at 110
    // (difference 0). Because isCanChange starts false, no imposed mode is sent before the first
    // frame.
    if (m_time - AppTime::RealServerTime() < 1) {
        isCanChange = true;
        m_time = 0;
    } else {
        isCanChange = false;
    }
}

void zov_pkModeView::OnMPEventHandler(const MPEventArgs& args) {
    CodeShare::TableForm::OnMPEventHandler(args);
    // On a map of type 7 a scene switch leaves both objects as they are.
    if (args.Type == MPETypes::SWITCHSCENE) {
        // Outside a map there is no map type to judge by.
        if (const MapInfo* map = CurrentMap(); map && map->type != kSoulSquareMapType) JudgeMode(false);
    } else if (args.Type == MPETypes::SOULSPARETEAM) {
        JudgeMode(true);
    }
}

bool zov_pkModeView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickOpenModeView") OnClickOpenModeView();
    else if (message == "OnClickCloseModeView") OnClickCloseModeView();
    else return false;
    return true;
}

void zov_pkModeView::JudgeMode(bool pd) {
    plaf::SetActive(soulSquareMode, pd);
    plaf::SetActive(otherMode, !pd);
}

void zov_pkModeView::ShowCurrent(int32_t mode, bool makeVisible) {
    zov_pkModeItemSlot* cell = currPKModeIcon.Get();
    if (!cell) return;
    if (makeVisible) cell->GetGameObject()->SetActive(true);
    cell->SetPkMode(mode);
}

void zov_pkModeView::RefreshCurrPKMode() {
    const uint32_t mapId = AskHook<uint32_t>(GameStatePort::Get().MAPID, 0u);
    // The duel field's mode is the second value of its record and is shown without being sent.
    // Values {9, 3} show mode 3; with fewer than two values mode 0 is shown.
    if (const GlobalValue* duel = DataManager::GetGlobalValue(global_value_Id::DuelField); duel && duel->key == mapId) {
        ShowCurrent(duel->u32Vals.size() > 1 ? static_cast<int32_t>(duel->u32Vals[1]) : 0, true);
        return;
    }
    const SiegeWarMgr& siege = SiegeWarMgr::Instance();
    const GlobalValue* war = DataManager::GetGlobalValue(global_value_Id::GuildWarInfo);
    const bool siegeMap = war && war->key == mapId;
    const bool playing = siege.m_status == SiegeWarMgr::ActvtStatus::Playing;
    // Outside the playing phase the siege map imposes peace. While playing it imposes alliance as
    // long as LeftView has not passed its limit; after that the hero's own mode is shown.
    if (siegeMap && (!playing || siege.LeftView <= SiegeWarMgr::LeftView_Max)) {
        const int32_t forced = playing ? kAlliance : kPeace;
        // During the wait the cell keeps its present mode instead of falling through to the hero's
        // own.
        if (!isCanChange) return;
        ShowCurrent(forced, true);
        // Sending moves m_time ahead, so from the next OnFrame on, repeated refreshes send nothing
        // until the wait is over.
        SendMode(forced);
        return;
    }
    const auto mode = static_cast<int32_t>(Hero::Instance().GetPKMode());
    if (mode == 0) ShowCurrent(kPeace, false);
    else ShowCurrent(mode, true);
}

void zov_pkModeView::Request(int32_t mode, void (*onSuccess)(zov_pkModeView& view, int32_t mode)) {
    // The wait starts before the session is looked up, so it also runs when nothing can be sent or
    // the server refuses. A success restarts it: a request at second 100 waits until 110, a reply
    // at 102 moves that to 112.
    m_time = AppTime::RealServerTime() + m_TimeMax;
    GameSession* session = GameSession::Instance();
    if (!session) return;
    CMsgChangePkMode message;
    message.mode = static_cast<int8_t>(mode);
    // The reply may come after the view is gone, so the callback holds a Ref and tests it instead
    // of using this.
    plaf::Ref<zov_pkModeView> self(this);
    session->AsyncRPCInvoke(RPCSession::PackMessage(message), [self, mode, onSuccess](NetBuffer& reply, int32_t err, bool) {
        // The size is tested before the read, so a short reply is dropped. An error or a result
        // other than 0 ends here without a message, and the cell is not changed.
        if (err != 0 || reply.ReadableSize() < static_cast<int>(sizeof(int32_t)) || reply.Read<int32_t>() != 0) return;
        zov_pkModeView* view = self.Get();
        if (!view) return;
        view->m_time = AppTime::RealServerTime() + view->m_TimeMax;
        onSuccess(*view, mode);
    });
}

void zov_pkModeView::SendMode(int32_t mode) {
    Request(mode, [](zov_pkModeView& view, int32_t) { plaf::SetActive(view.pkModeObj, false); });
}

void zov_pkModeView::RefreshMapPKMode() {
    // The same button opens and closes the list.
    if (plaf::GameObject* panel = pkModeObj.Get(); panel && panel->ActiveSelf()) {
        panel->SetActive(false);
        return;
    }
    const MapInfo* map = CurrentMap();
    if (!map) return;  // outside a map there is nothing to choose from
    pkModeList.clear();
    // Each mode's number is its bit in pkFlags: flags 10 (binary 1010) list modes 1 and 3. Bit 0
    // is not looked at.
    for (int32_t mode = kFirstMode; mode <= kLastMode; ++mode)
        if (map->pkFlags & (1u << mode)) pkModeList.push_back(std::make_shared<PKModeData>(mode));
    if (pkModeList.size() < 2) {
        PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(kTooFewModesText), true);
        return;
    }
    plaf::SetActive(pkModeObj, true);
    if (CodeShare::UIItemGrid* grid = pkModeGrid.Get()) grid->DataProvider(&pkModeList);
}

void zov_pkModeView::OnClickOpenModeView() {
    RefreshMapPKMode();
    RaiseBuffHide();
}

void zov_pkModeView::OnClickCloseModeView() { plaf::SetActive(pkModeObj, false); }

void zov_pkModeView::OnClickSelectMode(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    auto data = slot->GetItemData<PKModeData>();
    if (!data) return;
    // The pick is kept before the server has agreed; the cell itself changes in the reply.
    selectData = data;
    RaiseBuffHide();
    // Request takes a plain function pointer, so this lambda can capture nothing and gets the view
    // and the mode as arguments.
    Request(data->pkModeId, [](zov_pkModeView& view, int32_t mode) {
        view.ShowCurrent(mode, false);
        plaf::SetActive(view.pkModeObj, false);
        PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(kChangedText), true);
    });
}

void zov_pkModeView::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<zov_pkModeView>("zov_pkModeView");
    CodeShare::TableFormFields(b);
    b.Field("currPKModeIcon", &zov_pkModeView::currPKModeIcon)
        .Field("pkModeObj", &zov_pkModeView::pkModeObj)
        .Field("pkModeGrid", &zov_pkModeView::pkModeGrid)
        .Field("soulSquareMode", &zov_pkModeView::soulSquareMode)
        .Field("otherMode", &zov_pkModeView::otherMode);
}
