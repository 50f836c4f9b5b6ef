// Online hosting and the offline experience, one window class in two places: the HUD's child
// table "HostingTable", whose per-frame decision (AutoOpen) offers hosting after five idle
// minutes in a safe map and asks the server to stop it when the hero acts again, and the
// window "zov_HostingTableView" opened with the offline summary, whose claim asks for the
// offline experience. What both share is static: one set for the whole run, put back to its
// first values at each character's entry (ResetShared).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/DateTime.h"
#include "app/TimeSpan.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "features/activities/hosting/HostingRemainPair.h"
#include "ui/TableForm.h"

class NetBuffer;
class stShopItem;

namespace plaf {
class ComponentFactory;
class GameObject;
class Label;
} // namespace plaf
class MPEventArgs;

class HostingTable : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    using CodeShare::TableForm::ReOpen;
    // The panel a decision shows (`NULL` of the item tables is NONE here).
    enum class WINDTYPE : int32_t { NONE = 0, HOSTING = 1, OFFLINE = 2, REMAIN = 3 };
    // What a purchase hands to the item use: the item type and how many to use.
    struct ITEMUSENEED {
        uint32_t itemid = 0;
        uint32_t itemneed = 0;
    };

    // --- shared by every instance ---
    static bool tableOpen;
    static WINDTYPE opt_windtype;
    static TimeSpan tim_offlineLogout;
    static TimeSpan tim_offlineValid;
    static std::vector<TimeSpan> tim_itemHave;  // entry k: item row k
    static const TimeSpan tim_interval;          // 5 minutes
    static const TimeSpan ini_timspOnlineStart;  // 6 s
    static const TimeSpan ini_timspOnlineStop;   // 2 s
    static const TimeSpan ini_timspOnlineInfo;   // 5 s
    static bool opt_expOnlineShowSum;
    static uint64_t expOnline;
    static DateTime buf_lastActTime;
    static uint16_t pas_mapid;
    static bool pas_mapSafe;
    static DateTime tim_getInfoOnline;  // the minimum: not armed
    static bool needRefreshOnlineInfo;
    static std::vector<uint32_t> ID_itemHost;  // in store order

    // Every shared field back to its first value.
    static void ResetShared();

    // --- per window ---
    WINDTYPE tableFlip = WINDTYPE::NONE;
    bool isCanHost = false;
    bool isRemainReady = false;
    bool lock_hostingOnlineStart = false;
    DateTime tim_hostingOnlineStart;
    DateTime tim_hostingOnlineStop;
    bool lock_getInfoOnline = false;

    // --- the panels, bound by the window's template (any of them may be missing) ---
    // The online hosting side panel: label 0 of lblTime the valid hosting time, label i >= 1
    // the time left of hosting item i - 1.
    struct PanelLeft {
        plaf::Ref<plaf::GameObject> panel;
        std::vector<plaf::Ref<plaf::Label>> lblTime;
        plaf::Ref<plaf::Label> lblExp;
    } m_left;
    plaf::Ref<plaf::GameObject> m_hosting;  // the online panel's title, text and button
    // The offline summary: totals [0] offline, [1] valid time, [last] experience; changes [0]
    // level before, [1] progress before, [2] level after, [3] progress after; one template
    // object per item row, whose labels ResetPanelOffline finds.
    struct PanelHostOffline {
        plaf::Ref<plaf::GameObject> panel;
        std::vector<plaf::Ref<plaf::Label>> lblTotalInfo, lblTotalChange;
        std::vector<plaf::Ref<plaf::GameObject>> templates;  // `template`
        std::vector<plaf::Ref<plaf::Label>> lblUse, lblRem, lblExp;
    } m_offline;
    // The purchase panel: [0] hero level, [1] gold, [2] bound gold; one row per hosting item.
    struct PanelHostRemain {
        plaf::Ref<plaf::GameObject> panel;
        std::vector<plaf::Ref<plaf::Label>> lblTop;
        std::vector<std::unique_ptr<HostingTable_RemainPair>> arrPair;
        plaf::Ref<plaf::Label> lblText, lblDesc;
    } m_remain;
    plaf::Ref<plaf::GameObject> m_background;
    plaf::Ref<plaf::GameObject> btn_1ButtonHosting;

    // The per-frame decision; true when a panel is open. `buttonWhenClosed`: whether the
    // one-button hosting button shows when none is.
    bool AutoOpen(bool buttonWhenClosed = true);
    static DateTime lastActTime() { return buf_lastActTime; }
    // Stores `time` only when it is later than the one held.
    static void lastActTime(DateTime time);
    static void TimeStampSetNow();
    static void TimeStampSet0() { buf_lastActTime = DateTime(); }
    // The offline panel has rows.
    bool isAwake() const;
    // The hero stands idle in a safe map (and restarts the idle clock when not).
    static bool isResting();
    static bool isSafeMap(uint16_t mapid);
    bool CheckOnline();
    void RPC_GetInfoOnline();
    void RPC_HostingOnlineStart();
    void MSG_HostingOnlineStop();
    void SafeCloseTop();
    static void MSG_HostingRunning(uint64_t getExp);
    void MSG_SetInfoOffline(NetBuffer* packet);
    static void RPC_GetReward();
    void MSG_AddItemTime(NetBuffer& packet);
    // The offline time hosting items can still cover: the smaller of the two durations.
    static TimeSpan TimeToCover();
    void ResetItemIDOnly();
    // Shows the panels of a type (none for NONE) and, with `button`, the one-button hosting
    // button (else hides it).
    void ReOpen(WINDTYPE type, bool button);
    // The fixed texts, by the names of the template's children.
    void LoadText2UI();
    // The offline panel's row labels, found under each row template (once).
    void ResetPanelOffline();
    // The online panel's labels; the redraw mark stays while a hosting item id is unknown.
    void RefreshOnlineInfo();
    // Binds the item rows from the first sell list that covers them all.
    void ResetRemainArr();
    // Fills the purchase panel for the time to cover.
    void ResetRemain();
    // Sends 292 for a row; on success its purchase callback gets what to use.
    static void MSG_BuyItme(HostingTable_RemainPair& row);
    // "{0}{1} " of the whole hours, minutes and seconds with texts 817, 818, 819.
    static std::string DurationText(TimeSpan span);
    // After a purchase: uses the bought items 0.1 s later (a null record does nothing).
    void UseItemAfterBuy(const std::shared_ptr<ITEMUSENEED>& obj);
    // The money was short: the gift-pack window, unless a recharge window is on top.
    static void ItemForceBuy();

    // The buttons.
    void OnClick_1ButtonHosting() {}
    void OnClose_Hosting() { TimeStampSetNow(); }
    void OnClick_HostingEnd();
    void OnClick_OfflineGetExp();
    void OnClose_OfflineHosting();
    void OnClose_RemainHost() { OnClose_OfflineHosting(); }

    void Awake() override;
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnEnabled() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    static void Register(plaf::ComponentFactory& factory);

protected:
    // The offline window on top runs its own decision when no main view runs it.
    void OnFrame() override;

private:
    void UseItemInvoke(ITEMUSENEED need);
    static void RequestStoreLists();
    // The offline summary's totals and level progress, and one row's labels.
    void SetOfflineTotals(uint64_t experience);
    void SetOfflineRow(size_t k, uint64_t used, uint64_t left, uint64_t experience);
    size_t ItemRows() const { return m_remain.arrPair.size(); }
    // The hero's fixed-store normal goods in their stored order, until `visit` says stop.
    static void WalkNormalGoods(const std::function<bool(const std::shared_ptr<stShopItem>&)>& visit);
};
