// The second main-screen window: head frame with the HP and MP bars, map name and hero
// position, clock and battery, a foldable menu of function buttons, two skill-bar modes (the
// second one in pages turned by a swipe), the quick-use bars, and a left column of side
// tables switched by the map the hero is in. No code opens it by name: it exists when a
// template carrying it is made, and callers reach it through Instance (null when absent).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppGame.h"
#include "app/DateTime.h"
#include "hud/mainview/OperatingEntry.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Widget.h"
#include "ui/TableForm.h"
#include "ui/UIItemGrid.h"

class UnitController;
class MessageBox;

class MainView : public CodeShare::TableForm, public plaf::UiMessageReceiver, public plaf::UiPointerHandler {
public:
    // The side tables, added as children at creation in this order.
    static const std::vector<std::string>& SideTables();
    static constexpr uint32_t kSitSpell = 50102, kSitSpell2 = 51686, kRunSpell = 50118;
    static constexpr float kSwipeDistance = 30;

    // The view, or null: a destroyed view reads as absent.
    static MainView* Instance();
    // The key of the last side table requested; outlives the view.
    static std::string m_sLastShowTable;
    static bool isActivityAuctionOpen;
    static int64_t ActivityAuctiontime;

    struct ButtonSubToggleQuest {
        plaf::Ref<plaf::Toggle> m_tgQuestPanel, m_tgTeamPanel;
    };
    struct ButtonGridMain {
        plaf::Ref<plaf::GameObject> m_btnStore, m_btnRank;
        plaf::Ref<plaf::GameObject> btn_GiftBag, btn_Wonderful, btn_ActivityAuction;
    };
    struct ButtonGridHide {
        plaf::Ref<plaf::GameObject> m_btnHangUp, m_btnWander;
    };
    struct ButtonGridFunction {
        plaf::Ref<plaf::GameObject> m_btnSetting;
    };

    // --- widgets (set in the window template) ---
    plaf::Ref<plaf::GameObject> actRemindTips;
    plaf::Ref<plaf::GameObject> sJAtrrEasyBrowsingView;
    plaf::Ref<plaf::Sprite> HeadIcon;
    plaf::Ref<plaf::Slider> Hp, SliderMp;
    plaf::Ref<plaf::Label> lbl_hp, lbl_mp, lbl_fighting;
    plaf::Ref<plaf::Sprite> m_CareerIcon;
    plaf::Ref<plaf::Label> lbl_fps;
    ButtonSubToggleQuest m_ButtonSubQuest;
    plaf::Ref<plaf::GameObject> m_BenefitRedDot;
    plaf::Ref<plaf::GameObject> CloseBg;
    // The objects moved for a notched screen, and whether their positions were taken.
    std::vector<IphoneXAdaptInfo> iphonexAdaptList;
    bool isInitIphonexAdaptList = false;
    plaf::Ref<plaf::GameObject> btn_ExitDungeon, btn_Convene, btn_GuildExam;
    plaf::Ref<plaf::Label> lblMapName, lblHeroPos;
    plaf::Ref<plaf::GameObject> TopRightGO, SocalaGo;
    plaf::Ref<plaf::GameObject> BottomRightGo, BottomRightGo2;
    std::vector<plaf::Ref<plaf::GameObject>> SecondSkillPart;
    std::vector<plaf::Ref<plaf::Sprite>> SecondSkillPartMsg;
    int32_t SecondSkillPartIndex = 0;
    int32_t mPlayerLimitLevel = 0;
    bool isDragBegin = false;
    plaf::Ref<plaf::GameObject> LeftQuestGO;
    plaf::Ref<CodeShare::UIItemGrid> GridHitNum;
    plaf::Ref<plaf::GameObject> GBHitNum;
    CodeShare::UIItemDataList mHitData;
    plaf::Ref<plaf::GameObject> m_TaskPanel;
    plaf::Ref<plaf::GameObject> HideBtns;
    std::map<uint32_t, plaf::Ref<plaf::GameObject>> m_ButtonList;  // function id -> button
    plaf::Ref<plaf::GameObject> m_sfxFullScreen, m_sfxAutofighting;
    plaf::Ref<plaf::GameObject> m_quickUseObj, m_quickUseObj2;
    plaf::Ref<plaf::GameObject> m_ChangeSkillBtn;
    plaf::Ref<plaf::GameObject> m_LevelRewardBtn;
    bool m_IsFirstMode = true;
    plaf::Ref<plaf::Slider> m_PowerValue;
    plaf::Ref<plaf::Label> m_TimeNow;
    bool bHasCheckedDownload = false;
    ButtonGridMain m_ButtonGridMain;
    ButtonGridHide m_ButtonGridHide;
    ButtonGridFunction m_ButtonGridFunction;
    plaf::Ref<plaf::GameObject> m_btnUnfoldMenu;
    plaf::Ref<plaf::Grid> m_btnGrid;
    plaf::Ref<plaf::GameObject> m_btnSit, m_btnRide, m_btnVip;
    plaf::Ref<plaf::GameObject> m_objGangHintRed;
    plaf::Ref<plaf::Toggle> m_tglRide, m_tglGuaji, m_tglSit, m_tglRun;
    bool isOpenAngeView = false;
    plaf::Ref<plaf::GameObject> m_fireBall;
    plaf::Ref<plaf::Label> m_SoloCD;
    bool MenuIsUnfold = false;
    plaf::Ref<plaf::GameObject> m_killInfo;
    plaf::Ref<plaf::GameObject> m_HitHintObj;
    // The NPC action button (its class is the quests folder's NpcBubbleForm).
    plaf::Ref<CodeShare::AnimationForm> pNpcBubbleForm;
    float m_fLatestPK = 0;  // the hero's PK value at the last open
    plaf::Ref<plaf::GameObject> m_AchievementTipsView;
    plaf::Ref<plaf::GameObject> tableBtnListObj;
    plaf::Ref<CodeShare::UIItemGrid> OpratTopLeftGrid1, OpratTopLeftGrid2, OpratTopLeftGrid3;
    plaf::Ref<plaf::GameObject> OpratTopLeftGroup;
    plaf::Ref<plaf::GameObject> OpratTopLeftBtn;
    std::vector<plaf::Ref<plaf::GameObject>> m_CtrlPart;
    std::vector<bool> m_switchList;
    plaf::Ref<plaf::GameObject> Top, Bottom, Left, Right;  // corners of the swipe area
    plaf::Vector2 m_StartPos{}, m_EndPos{};
    DateTime ActivityAuctiontime_;  // the end of the activity auction
    bool m_OnClickHasFinished = true;
    CodeShare::UIItemDataList OpratTopLeftList1, OpratTopLeftList2, OpratTopLeftList3, giftBagSetMealList,
        WonderfulList;

    // --- window slots ---
    void OnReset() override;
    void OnOpen() override;
    void OnClose() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_MAINVIEW; }
    void OnMPEventHandler(const MPEventArgs& args) override;
    void myOnAttrDataChanged(uint32_t attrId) override;
    bool IsPlayingAnimation() const override;
    using TableForm::SetNextTable;
    void SetNextTable(const std::string& keyname, bool isImme, bool isForce) override;

    // The open step of a view carried inside another window's template, run when that window
    // opens (the view's object is already active then; a view on a stack opens by Open).
    void OpenCarried();

    bool GetMenuIsUnfold() const { return MenuIsUnfold; }
    // The template's button bindings, by operation name.
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // --- menu fold ---
    void OnClickUnfoldMenu();
    void ResetMenuPos();
    void OpenUnfold();
    void CloseUnfold();
    bool IsOpenState(const std::string& name) const;

    // --- skill-bar modes and the swipe of the second mode's pages ---
    void ActiveSkill(int idx);
    void ActivePartSkill(int idx);
    void ActiveQuickUse();
    void OnClickChangeSkillBtn();
    void OnDragStart(const plaf::Vector2& pointer);
    void OnDrag(const plaf::Vector2& pointer);
    void OnDragEnd();
    bool IsCanDrag(const plaf::Vector2& pos) const;
    // The raw pointer, heard from creation on: down starts a swipe, a move or drag continues
    // it, up ends it.
    void OnPointerDown(const plaf::Vector2& position) override { OnDragStart(position); }
    void OnPointerMove(const plaf::Vector2& position) override { OnDrag(position); }
    void OnPointerDrag(const plaf::Vector2& position) override { OnDrag(position); }
    void OnPointerUp(const plaf::Vector2&) override { OnDragEnd(); }

    // --- side tables and map switches ---
    void ResetLeftTable();
    void OnClickQuestTable();
    void OnClickTeamTable();
    void SetTaskActive(bool isActive);
    void ShowTableBtnList();
    void HideTableBtnList();
    bool IsNotShowTeamView() const;
    bool IsNotGrabCityView() const;
    void SetMapSpecialUIShow();
    void RefreshInstanceExitBtn();
    // Places the notch list for the screen's orientation once the list was filled.
    void AdaptIphoneX();

    // --- function locks ---
    void FunctionLockDisplay();
    void AddLockRelation();
    void SetActiveAndReposition(plaf::GameObject* gb, bool enable);
    void LockMainViewFunction(uint32_t BtnIndex, bool bshow);
    void MakeButtonListSpirtePerfect();
    void InvokeCallFunc();

    // --- refreshes ---
    void RefreshHPMP();
    void ResetCareerIcon();
    void RefreshMapName();
    void RefreshTimeAndPower();
    void RefreshAutoControl();
    void SetAutoFightingIcon(bool isshow);
    void ChangeRideBtnState(bool status);
    void SetSFXAutofighting();
    void ResetSpecialBtn();
    void RefreshConveneBtnBg();
    void RefreshPKMode();
    void ShowBattleTitle();
    void WelcomeNewCharacter();
    void ShowQuestNotDone(uint32_t questTypeId);
    void OnTeamInvitation();
    void OnTeamInviteFollow();
    void CheckEnterMapTips();
    void OutchengchongTown();
    void PlayFullSfx(bool isplay, uint32_t m_modelId);
    void PlayFullSfxtime(const std::string& sfxname);
    void ShowHitNum(uint64_t hits);
    void ShowHitHint();
    void HideHitHint();
    void ResetMainViewState();
    void EnterMapReset();
    // The battery level shown for a device level `b` (0 to 1), in fifths.
    static float PowerStep(float b);

    // --- activity entries ---
    void UpdateActivityAuction();
    void ActivityAuction();
    void RefreshActivityAuctionBtn();
    void RefreshOperatingActivityData();
    void GetOperatActivityData();
    void RefreshWonderfulData();
    void SetGiftBagSetMealEntry(const CodeShare::UIItemDataList& itemList);
    void SetWonderfulEntry(const CodeShare::UIItemDataList& itemList);
    static bool CheckOperaActivityRedDot(const CodeShare::UIItemDataList& itemList);
    static bool CheckMonthCardsRedDot();
    void CheckGiftBagRedDot();
    void OnClickShowTopLeftOpratActivity();
    void OnClickOpenGiftBagForm();
    void OnClickOpenWonderfulForm();
    void SetLevelrewardbtn();
    void ConfigBattleField();

    // --- buttons and actions (MainViewActions.cpp; ReceiveUiMessage binds them by name) ---
    enum class IncidentTipType : int32_t {
        NORMAL = 0,
        BAG_FULL = 1,
        ON_HOOK_TIME_DEPLETE = 2,
        LITTLE_DEVIL_TIME_DEPLETE = 3,
        RESOURCE_FIND = 4,
    };
    static constexpr float kTargetRange = 3, kTargetListSeconds = 3;
    static constexpr int32_t kLastLockedLevel = 9;
    static constexpr plaf::Vector3 kFlyFrom{-520, -280, 0}, kFlyTo{-110, -200, 0};
    static constexpr float kFlySeconds = 1.5f, kMapFreezeSeconds = 5.1f;
    // The item flying into the bag and its quality frame.
    plaf::Ref<plaf::Sprite> ItemGetFly, ItemGetFlyBg;
    bool ItemIsFlying = false;
    // The units the target button goes through, players first; forgotten 3 s after the last click.
    std::vector<plaf::Ref<UnitController>> m_TargetList;
    int32_t mLastPkMode = 0;
    std::vector<IncidentTipType> incidentTypeList;
    IncidentTipType mType = IncidentTipType::NORMAL;
    float incidentTipsCountDown = 0;
    bool isLoginSuccess = false;

    void OnClickCharacterHead();
    void OnClickUpLevel();
    void OnClickOpenBag();
    // The mount and skill buttons: locked up to level 9.
    void OnClickMount();
    void OnClickOpenSkill();
    void OnClickSit();
    void OnClickRunState();
    void OnClickRide();
    void OnClickGuaJi();
    void OnClickLeaveDungeon();
    void ConfirmLeaveDungeon(MessageBox* box);
    void OnClickHangUp();
    void OnClickCloseIncidentTip();
    void ShowIncidentTips(IncidentTipType oldType);
    void OnClickSwitchTarget();
    void OnClickChangeTargetBtn();
    void ClearTargetList();
    void ClearTargetListButShowChose() { m_TargetList.clear(); }
    void OnClickConvene();
    // Buttons of the template without an action in this client (OnClickFriend is also the
    // hook of a friend-count quest condition).
    void OnClickFriend() {}
    void MountRide(bool isRide) { (void)isRide; }
    // The item-to-bag animation, one item at a time from the hero's queue.
    void ItemFlyToBackPack(uint32_t ItemID);
    void HideFlyItem();
    void HideDisplayFlyItems();
    void OpenCountDownTime();
    // The leave-instance text of a map type; 0 (an empty text) for a map type without one.
    static uint32_t LeaveDungeonTextId(uint32_t mapType);

    // --- hooks with no action yet; callers expect the mini map, the attribute-title red dot
    // and the experience bar to be refreshed ---
    void ShowMimimap() {}
    void CheckAttrTitleRedDot() {}
    void RefreshExpBar() {}
    void ActivityAuctionTest() {}

protected:
    void Awake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    // Keeps the event and attribute subscriptions: a hidden view still follows the game.
    void OnDisabled() override;
    // Every close, disable and destroy lands the flying items (HideDisplayFlyItems).
    void OnDestroyed() override;

private:
    void RequestTable(const std::string& key) { SetNextTable(key, false, false); }
    static bool ListedActivity(const OperatingEntry& entry);
    int PageCount() const { return static_cast<int>(SecondSkillPart.size()); }
};
