/*
 * Describes the chat forms and their item slots to the component factory, one block per class.
 * Each block registers the type under its class name, adds the fields common to its kind through
 * FormFields or ItemSlotFields, and then binds its own fields by name. Control runs straight
 * through once per call of Register, and the blocks share nothing but the factory reference. The
 * compiler checks the member pointers but not the strings, so a wrong string still builds.
 */
#include "features/social/chat/ChatClasses.h"

#include "features/social/chat/ChatForm.h"
#include "features/social/chat/ChatFormItemSlot.h"
#include "features/social/chat/ChatMiniForm.h"
#include "features/items/rewards/yurk_RewardItemSlot.h"
#include "platform/ui/Tween.h"
#include "features/social/chat/ChatPanels.h"
#include "features/social/chat/WhisperChatForm.h"
#include "features/social/chat/wupa_ChatForm.h"
#include "features/social/mail/wupa_MailView.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextList.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "ui/lists/UIItemSlotTable.h"
#include "ui/text/FaceExpression.h"
#include "ui/text/TextScroll.h"
#include "ui/widgets/UIPositionTweener.h"

namespace ChatClasses {

// SocialModule::Install calls this along with the registrations for mail, friends and contacts. A
// new chat class needs its own block here, with the type's full definition included above, since a
// pointer to member cannot be named on an incomplete type.
void Register() {
    // The factory is taken by reference, so every block below adds to the one shared instance and
    // not to a copy.
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    {
        // The type argument and the string are independent of each other: renaming the class
        // changes the first, while the string keeps the old registered name until it is edited
        // too. The braces around each block let the builder be called b every time and end its
        // life before the next class starts.
        auto b = factory.Register<wupa_ChatForm>("wupa_ChatForm");
        // The common form fields are added to the same builder before the class's own. The four
        // forms here use this helper, while the two item slots use ItemSlotFields, so a new class
        // must take the one that fits its base.
        CodeShare::FormFields(b);
        // Each string repeats the member's spelling exactly, including odd ones such as
        // m_intiToggle. Renaming only the member still compiles, because the string is not derived
        // from it, so decide on both together. The calls chain on what Field returns; a new entry
        // goes before the final semicolon.
        b.Field("m_objInputBar", &wupa_ChatForm::m_objInputBar)
            .Field("m_inputChat", &wupa_ChatForm::m_inputChat)
            .Field("rightObj", &wupa_ChatForm::rightObj)
            .Field("mainRight", &wupa_ChatForm::mainRight)
            .Field("mainBom", &wupa_ChatForm::mainBom)
            .Field("m_showPlayerOper", &wupa_ChatForm::m_showPlayerOper)
            .Field("m_lbltargetName", &wupa_ChatForm::m_lbltargetName)
            .Field("m_tl_chatcontent", &wupa_ChatForm::m_tl_chatcontent)
            .Field("m_GridChatContent", &wupa_ChatForm::m_GridChatContent)
            .Field("m_ChatScrollView", &wupa_ChatForm::m_ChatScrollView)
            .Field("m_btn_chat_voice", &wupa_ChatForm::m_btn_chat_voice)
            .Field("m_FacePanel", &wupa_ChatForm::m_FacePanel)
            .Field("m_GridFaceExpression", &wupa_ChatForm::m_GridFaceExpression)
            .Field("faceLbl", &wupa_ChatForm::faceLbl)
            .Field("bagLbl", &wupa_ChatForm::bagLbl)
            .Field("m_BagPanel", &wupa_ChatForm::m_BagPanel)
            .Field("m_GridProps", &wupa_ChatForm::m_GridProps)
            .Field("m_tglSmallHorn", &wupa_ChatForm::m_tglSmallHorn)
            .Field("m_msgTipWhenLock", &wupa_ChatForm::m_msgTipWhenLock)
            .Field("lockTip", &wupa_ChatForm::lockTip)
            .Field("m_ChannelNameInInput", &wupa_ChatForm::m_ChannelNameInInput)
            .Field("m_FunctionPanel", &wupa_ChatForm::m_FunctionPanel)
            .Field("m_GridSendLocationGrid", &wupa_ChatForm::m_GridSendLocationGrid)
            .Field("m_ObjChat", &wupa_ChatForm::m_ObjChat)
            .Field("m_ObjMail", &wupa_ChatForm::m_ObjMail)
            .Field("m_mailView", &wupa_ChatForm::m_mailView)
            .Field("m_SendMsgCDText", &wupa_ChatForm::m_SendMsgCDText)
            .Field("positionTweener", &wupa_ChatForm::positionTweener)
            .Field("m_intiToggle", &wupa_ChatForm::m_intiToggle)
            .Field("m_whisperToggle", &wupa_ChatForm::m_whisperToggle)
            .Field("m_gangToggle", &wupa_ChatForm::m_gangToggle)
            .Field("toggles", &wupa_ChatForm::toggles)
            .Field("m_CannotTalk", &wupa_ChatForm::m_CannotTalk)
            .Field("m_labelVoiceText", &wupa_ChatForm::m_labelVoiceText)
            .Field("m_gSpeakVolumeTable", &wupa_ChatForm::m_gSpeakVolumeTable)
            .Field("m_sliderVolume", &wupa_ChatForm::m_sliderVolume)
            .Field("m_btnChat", &wupa_ChatForm::m_btnChat)
            .Field("m_btnMail", &wupa_ChatForm::m_btnMail);
    }
    {
        // ChatForm is registered beside wupa_ChatForm as a separate class. Ten names, among them
        // m_FacePanel and m_whisperToggle, occur in both blocks but point at members of different
        // types, so a change in one block does not carry over to the other.
        auto b = factory.Register<ChatForm>("ChatForm");
        CodeShare::FormFields(b);
        // Mind the near twins when copying entries: this class has m_input_chat where
        // wupa_ChatForm has m_inputChat. The member pointer would fail to compile if mixed up, but
        // the string would not.
        b.Field("m_Input_Go", &ChatForm::m_Input_Go)
            .Field("m_input_chat", &ChatForm::m_input_chat)
            .Field("m_tg_scroll", &ChatForm::m_tg_scroll)
            .Field("m_channelSelect", &ChatForm::m_channelSelect)
            .Field("m_mainHtml", &ChatForm::m_mainHtml)
            .Field("m_whisperHtml", &ChatForm::m_whisperHtml)
            .Field("m_showPlayerOper", &ChatForm::m_showPlayerOper)
            .Field("m_lbltargetName", &ChatForm::m_lbltargetName)
            .Field("m_onlineFriend", &ChatForm::m_onlineFriend)
            .Field("m_whisperChat", &ChatForm::m_whisperChat)
            .Field("m_insertPanel", &ChatForm::m_insertPanel)
            .Field("m_tl_chatcontent", &ChatForm::m_tl_chatcontent)
            .Field("m_GridChatContent", &ChatForm::m_GridChatContent)
            .Field("m_ChatScrollView", &ChatForm::m_ChatScrollView)
            .Field("m_itemGrid", &ChatForm::m_itemGrid)
            .Field("m_spr_chat_mode", &ChatForm::m_spr_chat_mode)
            .Field("m_btn_chat_voice", &ChatForm::m_btn_chat_voice)
            .Field("m_btn_whisper", &ChatForm::m_btn_whisper)
            .Field("Ts", &ChatForm::Ts)
            .Field("m_hornPanel", &ChatForm::m_hornPanel)
            .Field("m_lbl_hornCount", &ChatForm::m_lbl_hornCount)
            .Field("m_hornInput", &ChatForm::m_hornInput)
            .Field("m_FacePanel", &ChatForm::m_FacePanel)
            .Field("m_GridFaceExpression", &ChatForm::m_GridFaceExpression)
            .Field("m_intiToggle", &ChatForm::m_intiToggle)
            .Field("m_whisperToggle", &ChatForm::m_whisperToggle);
    }
    {
        auto b = factory.Register<WhisperChatForm>("WhisperChatForm");
        CodeShare::FormFields(b);
        // m_tl_chatcontent is also a field name of both chat windows. Here it is bound to
        // WhisperChatForm's own member, which works because every name belongs to the builder of
        // its class.
        b.Field("m_grid_contact", &WhisperChatForm::m_grid_contact)
            .Field("m_tl_chatcontent", &WhisperChatForm::m_tl_chatcontent);
    }
    {
        // Registered under its own name because the factory call takes one type at a time; the
        // form that shows contacts does not bring its slot class along.
        auto b = factory.Register<ChatContactItemSlot>("ChatContactItemSlot");
        // Slots take the common slot fields, not the form fields, before their own.
        CodeShare::ItemSlotFields(b);
        b.Field("lbl_contact_name", &ChatContactItemSlot::lbl_contact_name);
    }
    {
        auto b = factory.Register<ChatFormItemSlot>("ChatFormItemSlot");
        CodeShare::ItemSlotFields(b);
        // The fields for the other side's line, the hero's own line and system lines are bound
        // separately, for example m_lblContent, m_selfContent and m_lblSystemContent. Two entries
        // swapped between members of the same type would still compile, so check string and member
        // as a pair.
        b.Field("m_lblName", &ChatFormItemSlot::m_lblName)
            .Field("m_lblContent", &ChatFormItemSlot::m_lblContent)
            .Field("m_myName", &ChatFormItemSlot::m_myName)
            .Field("m_selfContent", &ChatFormItemSlot::m_selfContent)
            .Field("m_lblTime", &ChatFormItemSlot::m_lblTime)
            .Field("m_lblSystemContent", &ChatFormItemSlot::m_lblSystemContent)
            .Field("theirlabel", &ChatFormItemSlot::theirlabel)
            .Field("mylabel", &ChatFormItemSlot::mylabel)
            .Field("m_BtnInfo", &ChatFormItemSlot::m_BtnInfo)
            .Field("m_objNormalChat", &ChatFormItemSlot::m_objNormalChat)
            .Field("m_objSystemChat", &ChatFormItemSlot::m_objSystemChat);
    }
    {
        // This is the strip that SocialModule drives through its ChatStrip hook and that ChatCache
        // opens when a line from someone else arrives.
        auto b = factory.Register<ChatMiniForm>("ChatMiniForm");
        CodeShare::FormFields(b);
        // TextList here is the name of a member, although a platform header of the same name is
        // included above. Five fields come in pairs where the second has the suffix 2, such as
        // mUseItemGrid and mUseItemGrid2; keep the suffix the same in the string and the member,
        // or one set would be bound to the other's object.
        b.Field("TextList", &ChatMiniForm::TextList)
            .Field("m_HornTextlbl", &ChatMiniForm::m_HornTextlbl)
            .Field("m_FadeHornTw", &ChatMiniForm::m_FadeHornTw)
            .Field("fadeTextTween", &ChatMiniForm::fadeTextTween)
            .Field("m_HornSfx", &ChatMiniForm::m_HornSfx)
            .Field("m_spLeftLine", &ChatMiniForm::m_spLeftLine)
            .Field("m_spBg", &ChatMiniForm::m_spBg)
            .Field("mUseItemGrid", &ChatMiniForm::mUseItemGrid)
            .Field("mUseItemGrid2", &ChatMiniForm::mUseItemGrid2)
            .Field("mUseItemPanelGrid", &ChatMiniForm::mUseItemPanelGrid)
            .Field("mUseItemPanelGrid2", &ChatMiniForm::mUseItemPanelGrid2)
            .Field("mUseItemPanel", &ChatMiniForm::mUseItemPanel)
            .Field("mUseItemPanel2", &ChatMiniForm::mUseItemPanel2)
            .Field("m_selectedChangeUse", &ChatMiniForm::m_selectedChangeUse)
            .Field("m_selectedChangeUse2", &ChatMiniForm::m_selectedChangeUse2)
            .Field("mSprLock", &ChatMiniForm::mSprLock)
            .Field("mSprLock2", &ChatMiniForm::mSprLock2)
            .Field("mNewEquipItemSlot", &ChatMiniForm::mNewEquipItemSlot)
            .Field("mShortCutUseItemSlot", &ChatMiniForm::mShortCutUseItemSlot)
            .Field("mShortcutRenewSlot", &ChatMiniForm::mShortcutRenewSlot)
            .Field("mQuickBuyItemSlot", &ChatMiniForm::mQuickBuyItemSlot)
            .Field("lblNewEquipBtnText", &ChatMiniForm::lblNewEquipBtnText)
            .Field("GBLevelBenefit", &ChatMiniForm::GBLevelBenefit)
            .Field("GBPractice", &ChatMiniForm::GBPractice)
            .Field("m_practiceAlpha", &ChatMiniForm::m_practiceAlpha);
    }
}

} // namespace ChatClasses
