// The chat strip of the main view: a few recent lines drawn once a little after a burst, the
// horn line that briefly replaces them, the taller-strip button, the three shield buttons and
// the hold-to-talk button. The same window carries the quick-use bar with its lock, edit
// markers and candidates, and the small prompts of the main screen: new equipment with its
// count-down, the item shortcut, renewal, quick buy, level benefit and the practice view
// (ChatMiniFormBar.cpp). It lives inside the main view's template and is never stacked.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/ObjGUID.h"
#include "net/ChatDef.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/Form.h"
#include "ui/UIItemData.h"

class Item;
class MessageBox;
class UseItemSlot;
class yurk_RewardItemSlot;
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class GameObject;
class Label;
class Sprite;
class TextList;
class TweenAlpha;
}

class ChatMiniForm : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    static constexpr float SPEAK_LIMIT_TIME = 10.0f;
    static constexpr size_t kStripLines = 5;
    static constexpr int32_t kBarSlots = 14, kShownBarSlots = 12;
    static constexpr uint32_t kEquipTable = 35;

    // One entry of the equipment table, by attach type.
    struct Item_New {
        std::shared_ptr<Item> item;
        bool isNew = false;
    };

    // The strip once its object was first created; null when none exists.
    static ChatMiniForm* Instance();

    ~ChatMiniForm() override;

    // --- strip widgets (template) ---
    plaf::Ref<plaf::TextList> TextList;
    plaf::Ref<plaf::Label> m_HornTextlbl;
    plaf::Ref<plaf::TweenAlpha> m_FadeHornTw, fadeTextTween;
    plaf::Ref<plaf::GameObject> m_HornSfx;
    plaf::Ref<plaf::Sprite> m_spLeftLine, m_spBg;

    // --- strip state ---
    std::vector<std::string> m_chatCache;
    bool m_chatCacheChanged = false;
    float m_chatCacheUpdateTime = 0;
    std::vector<std::string> m_chatCacheOfHorn;
    std::string m_hornSfxName;  // the effect shown with the horn line; empty: none
    bool m_bIsExtented = false;
    bool isCanChange = true;
    float timer = 0;
    ChatDef::ChannelType m_nVoiceType = ChatDef::ChannelType::tServer;
    bool m_bTalkPress = false;
    double m_fTalkExpireTimer = -1;
    bool m_bDragOut = false;
    bool m_bLastPressHold = false;
    // Read and cleared by the chat cells; nothing here sets them.
    bool m_haveMail = false;
    bool m_haveGangInfo = false;

    // --- quick-use bar widgets (template) ---
    plaf::Ref<CodeShare::UIItemGrid> mUseItemGrid, mUseItemGrid2, mUseItemPanelGrid, mUseItemPanelGrid2;
    plaf::Ref<plaf::GameObject> mUseItemPanel, mUseItemPanel2, m_selectedChangeUse, m_selectedChangeUse2;
    plaf::Ref<plaf::Sprite> mSprLock, mSprLock2;
    plaf::Ref<yurk_RewardItemSlot> mNewEquipItemSlot, mShortCutUseItemSlot, mShortcutRenewSlot, mQuickBuyItemSlot;
    plaf::Ref<plaf::Label> lblNewEquipBtnText;
    plaf::Ref<plaf::GameObject> GBLevelBenefit, GBPractice;
    plaf::Ref<plaf::TweenAlpha> m_practiceAlpha;

    // --- quick-use bar and prompt state ---
    bool mIsLock = true;
    std::vector<std::shared_ptr<Item>> mUseItemList;
    int32_t iSelectUseItemIndex = -1;
    int32_t m_LastSelected = 0;
    plaf::Ref<CodeShare::UIItemSlot> m_curSelected;
    std::array<Item_New, kEquipTable> m_equipItem{};
    bool m_showNewEquipe = true;
    bool m_haveNewEquip = false;
    std::shared_ptr<Item> m_EquipCurItem;
    double m_fNewEquipCountDown = 0;
    float m_fNewEquipUpdateTime = 0;
    bool m_bNewEquiped = false;
    uint32_t ShortCutItemID = 0;
    float UpdateTime = 0, UpdateIntervalTime = 0.5f;
    uint32_t _curQuickBuyOrderId = 0;
    std::vector<uint32_t> m_practiceList;
    bool m_isPopPractice = false;
    float m_popPracticeTime = 0;

    const std::array<Item_New, kEquipTable>& NewEquipes() const { return m_equipItem; }

    // --- window slots ---
    void OnReset() override;
    void Open() override;
    void OnOpen() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // --- the strip ---
    void InitChatData();
    void ShowChatMessage(int32_t channelNum, const std::string& sendername, ObjGUID senderId, const std::string& msg,
                         int32_t viplevel, uint32_t senderFaction);
    void UpdateChatCache(float deltaTime);
    // Queues a horn line; the first one shows at once.
    void AddHornLine(const std::string& line);
    void UpdateHornChatCache();
    void FadeTextList();
    void OnVoicePlayed(const std::string& msg, const std::string& newmsg);
    // Every occurrence of `from` in `text` replaced by `to`, left to right.
    static void ReplaceAll(std::string& text, const std::string& from, const std::string& to);
    void OnClickExtent();
    void OnClickNoShiled();
    void OnClickHalfShiled();
    void OnClickAllShiled();
    void OnClickVoice();
    void OnHoldVoice();
    void OnReleaseVoice();
    void OnDragOut();
    void OnDragOver();
    void OnClickSubVoice(const plaf::GameObject* btnObj);

    // --- the quick-use bar ---
    void InitUseItemGrid();
    void OnSelectUseItemSlot(CodeShare::UIItemSlot* slot);
    void OnSelectUseItemPanelSlot(CodeShare::UIItemSlot* slot);
    void OnSelectUseItemSecondSlot(CodeShare::UIItemSlot* slot);
    void OnSelectUseItemSecondPanelSlot(CodeShare::UIItemSlot* slot);
    void SetNextSlotIndex();
    void SetSeconUsePanelActive(bool active);
    void OnClickAnyWhereToCloseSecondUsePanel();
    void CloseUseItemPanel();
    void OnClickExpectedBtn();
    void RePostionFirstQuickItemUseView();
    void RePostionSecondQuickItemUseView();
    // The main view's menu unfolded: the new-equipment and shortcut prompts and the
    // level-benefit button go.
    void HideMenuSlots();

    // --- the prompts ---
    bool GetNewEquip();
    void ResetNewEquipTime();
    void UpdateNewEquip(float deltaTime);
    void ConfirmEquipUp(MessageBox* box);
    void OnClickShowNewEquip();
    void OnClickCloseNewEquip();
    void OnGetNewItem();
    void GetShortCutItemInfo();
    void FreshItemDisplay();
    void onClickUseShortCutItem();
    void onClickCloseShortCutUseItem();
    void onClickShortcutRenew();
    void onClickCloseShortcutRenew();
    void RefreshQuickBuy();
    void OnClickQuickBuyItem();
    void OnClickCloseQuickBuy();
    void OnClickLevelBenefit() {}
    void OnClickCloseLevelBenefit();
    void OnClickOnlineBenefit() {}
    void OnClickPriactice();
    void OnPracticeTweenEnd();
    void UpdatePracticeView(float deltaTime);
    void OnLevelChange(uint32_t type);

protected:
    void Awake() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    // The quick-use bar's part of the first creation, of the redraw and of an event.
    void SetUpBar();
    void RedrawBar();
    void OnBarEvent(const MPEventArgs& args);
    // The shield buttons' common step with the prompt of an accepted press.
    void ChangeShield(uint32_t acceptedText);
    // Whether the main view's menu is unfolded (the prompts then stay hidden).
    static bool MenuUnfolded();
    // One bar cell tapped in use mode: the bead window or one use.
    void UseBarItem(const std::shared_ptr<Item>& item);
    // The candidate at `slot` put on the bar at the edit index.
    bool StoreCandidate(CodeShare::UIItemSlot* slot);
    void SetBarGrids();
    void SetCandidateGrids();

    CodeShare::UIItemDataList mBarData, mCandidateData;
    bool mSecondPanelOpen = false;
    bool mHeroHandlerAdded = false;
};
