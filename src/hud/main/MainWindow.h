// The in-world main screen window: the hero's head and bars, experience, mount bar, buffs,
// the bottom chat strip, the party list and invitation box, the map's task panel, activity
// tips, the interaction button, the clock, two foldable menus, and the click handlers of its
// buttons (MainWindowButtons.cpp) and target cycling (MainWindowTargets.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/ObjGUID.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TextList.h"
#include "platform/ui/Widget.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemGrid.h"
#include "ui/widgets/UIPositionTweener.h"

class LocatableController;
class MainView;
class SkillGroupCtrl;
class UnitController;

enum class GameCopyPhase { None = 0, Ready = 1, Play = 2 };

class MainWindow : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    // The open main window, or null (none yet, destroyed, or the main screen is MainView).
    static MainWindow* Instance() { return mInstance.Get(); }

    // --- widgets (template fields) ---
    plaf::Ref<plaf::Label> m_fpsLbl;
    plaf::Ref<plaf::Slider> hpSlider, mpSlider, agSlider, sdSlider, expSlider, stewardExpSlider;
    plaf::Ref<plaf::Sprite> m_hpSprite;
    plaf::Ref<plaf::Label> agLabel, sdLabel, hpLbl, mpLbl, lblexp, m_name, level;
    plaf::Ref<plaf::Sprite> headicon;
    plaf::Ref<plaf::TextList> mTextList;
    plaf::Ref<SkillGroupCtrl> mSkillGroupCtrl;  // the skill bar
    plaf::Ref<CodeShare::UIPositionTweener> m_btnMenuTweener, m_BtnTopMenuTweener, mUIPositionTweener;
    plaf::Ref<plaf::Toggle> MenuBtnTog;
    plaf::Ref<plaf::Sprite> select;
    plaf::Ref<CodeShare::UIItemGrid> m_MyTeamMenberGrid;
    plaf::Ref<plaf::GameObject> m_smallTable, m_teamObj, TeamObj, teamRedDot;
    plaf::Ref<plaf::GameObject> taskFinishPanel, m_MapBottomBtns, m_ExitDuelBtn, npcDisable;
    plaf::Ref<plaf::GameObject> taskWindow, gameCopyInfoView, phantomTempleView, soulSquareView, m_wolfSoulBattleView,
        demonSquareMainView, fakeDemonSquareView, imperialFortressView, mazeTaskWindow, refineTowerTaskWindow,
        siegeWarTaskWindow, duleViewTaskWindow, m_spiderHatachView, m_ancientBattleFieldView;
    plaf::Ref<plaf::GameObject> taskBtn, RoleTaskBtn, GameCopyInfoBtn, SoulSquareBtn, PhantomTempMainBtn, WolfSoulBattleBtn,
        DemonSquareBtn, FakeDemonSquareBtn, ImperialFortressBtn, MazeTaskBtn, RefineTowerTaskBtn, SiegeWarTaskBtn, DuelBtn,
        m_spiderHatachBtn, m_ancientBattleFieldBtn;
    plaf::Ref<CodeShare::UIItemGrid> heroBuffGrid, BuffTipsGrid, ActivityTipsGrid;
    plaf::Ref<plaf::GameObject> heroBuffTips;
    plaf::Ref<plaf::Sprite> buffTipsBg;
    plaf::Ref<plaf::GameObject> hiddenBtn, hiddenBtnT, m_chatNpcObj;
    plaf::Ref<plaf::Sprite> m_sprAutoCombat;
    plaf::Ref<plaf::Label> m_curTime;
    plaf::Ref<plaf::GameObject> friednRedDot, friednframe, emailFrame, mount_Root;
    plaf::Ref<plaf::Label> mountName;
    plaf::Ref<plaf::Sprite> mountHpSlider;
    // The second main-screen view the template carries beside this window (empty when it
    // carries none): it opens with this window.
    plaf::Ref<MainView> m_mainView;

    // --- state ---
    GameCopyPhase gameCopyPhase = GameCopyPhase::None;
    CodeShare::UIItemDataList m_MyTeamMemberDataList;
    plaf::Ref<LocatableController> m_selectInteractionTarget;
    bool IsHideOtherPlayer = true;
    CodeShare::UIItemDataList heroBuffList, BuffTipsList;
    bool isOpen = true;
    bool isSafeArea = false;
    int32_t mountHpMax = 0;
    double m_lastChangeMountRideTime = 0;
    double m_chatCacheUpdateTime = 0;
    bool m_chatCacheChanged = false;
    std::vector<std::string> m_chatCache;  // at most kChatLines, oldest first
    plaf::Vector3 miniMapAddress{};
    bool miniMapKnown = false;
    std::vector<plaf::Ref<UnitController>> m_TargetList;
    plaf::Ref<UnitController> m_CurSelectedTarget;

    static constexpr size_t kChatLines = 5;
    static constexpr float kBuffTipsMaxHeight = 500;

    // --- slots ---
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_MAINVIEW; }
    void OnOpen() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void myOnAttrDataChanged(uint32_t attrId) override;

    // --- what other parts call ---
    void ShowChatMessage(int32_t channelNum, const std::string& sendername, ObjGUID senderId, const std::string& msg,
                         uint32_t viplevel, uint32_t senderFaction);
    void ResetCurrMapTaskBar(uint32_t extrValue);
    void RefreshLocatableInteractiveBtn();
    void RefreshLocatableInteractiveBtn(LocatableController* target);

    // --- views ---
    void SetHeadData();
    void RefreshHPMP();
    void RefreshAGSD();
    void RefreshExpBar();
    void ShowMountHP();
    void SetMountHp();
    void RefreshHeroBuff();
    void GetHeroBuffTips();
    void RefreshPKMode();
    void ChangeBtnMenuActive(bool isMenuActive);
    void OnClickOpenTopMenu(bool isTopMenuActive);
    void OnClickChange();
    void InitChatData();
    void LoadMyTeamGridData();
    void ShowTeamInvitation();
    void ResetActivityTips();
    void ResetChildPosition();
    void RefreshAutoCombatSprite();

    // --- buttons (MainWindowButtons.cpp) ---
    bool ShowFriendFormLimit() const;
    bool GameCopyShowChatLimit() const { return ShowFriendFormLimit(); }
    void OnClickOpenFriendWindow();
    void OnClickFamily();
    void OnClickGuild();
    void OnClickMapTeleport();
    void OnClickHaveNotOpen();
    void OnClickAutoCombat();
    void OnClickMount();
    void OnClickHideOtherPlayer();
    void OnClickExitDuel();
    void OnClickInteractionBtn();
    void OnClickTeamMember(CodeShare::UIItemSlot* selected);
    void OnClickTask();
    void OnClickTaskOpen();
    void OnClickTaskClose();
    void ShowChatPanel();
    // The guild chat link: the chat panel shown on the guild channel and slid by its tweener.
    void ShowChatGangPanel();
    void ShowChatPanelByItem(plaf::GameObject* go);
    void HideChatPanel(plaf::GameObject* go);
    // The chat panel's mail page, its compose page addressed to `recipientName`.
    void OpenWriteMailPanel(const std::string& recipientName);
    void OnChatShowStatusChanged();
    void OnClickOpenMiniMap();
    void OnClickCloseMiNiMap();
    void OnCliackCloseMapBtns();
    void OnClickShowBuffTips();
    void OnClickCloseBuffTips();
    void OnClickCloseNpcDisable();
    void OnCLickOpenMenu();
    void OnClickOpenTopMenuT();
    // Pushes a window template on the main stack (the plain openers).
    static void OpenWindow(const std::string& name);
    static void OpenWindow(const std::string& name, int32_t firstArg);
    // Dispatches a button message to its handler; false for an unknown name.
    bool HandleButton(std::string_view message, plaf::GameObject* sender);
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override { return HandleButton(message, sender); }

    // --- target cycling (MainWindowTargets.cpp) ---
    void OnClickChangeTarget();
    void ClearTargetListButShowChose();
    static constexpr float kTargetListSeconds = 3;

protected:
    void Awake() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void SetBar(plaf::Slider* slider, plaf::Label* label, int64_t current, int64_t maximum);
    void ShowTaskPair(plaf::GameObject* panel, plaf::GameObject* button);
    void RebuildChatStrip();
    // SkillGroupCtrl::SetSkillGroup(false) of the skill bar.
    void ResetSkillGroup();
    void PlayTaskTween(plaf::GameObject* object, bool forward);

    static plaf::Ref<MainWindow> mInstance;
};
