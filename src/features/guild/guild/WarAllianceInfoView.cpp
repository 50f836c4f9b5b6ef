/*
 * Fills the information tab from the hero's guild record and lets the master edit the notice.
 * Opening requests the record and raises a local refresh; both refresh events then end in
 * SetInfoByFationInfo. Editing has no flag of its own: the state is the enabled collider of the
 * notice input, which IsEditing reads and SetEditing writes. A refresh puts the stored notice back
 * and ends editing, so text typed but not saved is lost.
 */
#include "features/guild/guild/WarAllianceInfoView.h"

#include <algorithm>
#include <string>

#include "app/MPEventArgs.h"
#include "app/MPETypes.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "features/guild/guild/GuildWindowSupport.h"
#include "features/guild/guild/WarAllianceSignItemSlot.h"
#include "features/guild/records/GangInformation.h"
#include "net/GameSession.h"
#include "platform/ComponentFactory.h"
#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace gw = guildwindows;

namespace {
constexpr uint32_t kNoticeUnchangedText = 1634, kSaveCaption = 864, kEditCaption = 3807;
constexpr uint8_t kInfoHostile = 2;
} // namespace

void WarAllianceInfoView::OnOpen() {
    CodeShare::TableForm::OnOpen();
    if (GameSession* session = gw::Session()) session->SendGetSelfGangInfo(gw::OwnGuildId());
    gw::Raise(static_cast<uint32_t>(MPETypes::RefreshSelfGangData));
    InputLimit();
}

void WarAllianceInfoView::InputLimit() {
    // Set again at each opening from the global value table, which is the single source of the
    // notice's length limit.
    if (plaf::InputField* input = mNoticeInput.Get())
        input->byteLimit = static_cast<int>(DataManager::GetGlobalValueValue(global_value_Id::GuildPostWordsNum));
}

// The notice input is enabled (takes touches and typing) through its collider, so that the
// read-only notice still shows its text.
bool WarAllianceInfoView::IsEditing() const {
    // A missing input or collider counts as not editing.
    const plaf::InputField* input = mNoticeInput.Get();
    const plaf::BoxCollider* touch = input ? input->GetGameObject()->GetComponent<plaf::BoxCollider>() : nullptr;
    return touch && touch->Enabled();
}

void WarAllianceInfoView::SetEditing(bool editing) {
    plaf::InputField* input = mNoticeInput.Get();
    // Without a collider this does nothing, so IsEditing stays false and the button keeps its edit
    // caption.
    if (plaf::BoxCollider* touch = input ? input->GetGameObject()->GetComponent<plaf::BoxCollider>() : nullptr)
        touch->SetEnabled(editing);
}

void WarAllianceInfoView::OnMPEventHandler(const MPEventArgs& args) {
    CodeShare::TableForm::OnMPEventHandler(args);
    // The own guild's local refresh and the general guild data event are treated alike.
    if (args.Type != MPETypes::REFRESHGANGDATA && args.Type != MPETypes::RefreshSelfGangData) return;
    const Gang* gang = gw::HeroGang();
    // With no guild, null is passed and the old texts stay, while the hostile count below still
    // becomes 0.
    SetInfoByFationInfo(gang ? &gang->m_selfGangInfo : nullptr);
    size_t hostile = 0;
    if (gang) {
        const auto& relations = gang->m_selfGangInfo.m_info.socialRelations;
        // Counts the entries whose relation is exactly 2: the map 31:1, 32:2, 33:2 shows "2".
        hostile = static_cast<size_t>(
            std::count_if(relations.begin(), relations.end(), [](const auto& entry) { return entry.second == kInfoHostile; }));
    }
    plaf::SetText(mHostilityCount, std::to_string(hostile));
}

void WarAllianceInfoView::SetInfoByFationInfo(const GangInformation* info) {
    if (!info) return;
    plaf::SetText(mWarAllianceName, info->mName());
    if (plaf::InputField* input = mNoticeInput.Get()) input->SetValue(info->gangNotice());
    // Comes after the value is set, leaving the input read-only with the stored text. SetEditing
    // does not touch the caption, so that is reset separately below.
    SetEditing(false);
    // Only the master gets the edit button; for others the notice stays read-only.
    plaf::SetActive(mEditorNotice, gw::IsMaster());
    plaf::SetText(mEditorNoticeLab, gw::Text(kEditCaption));
    plaf::SetText(mMemberCountLbl, std::to_string(info->m_factionMember.totalMemberCount()) + "/" +
                                       std::to_string(info->m_factionMember.maxMemberCount()));
    plaf::SetText(GangMoney, std::to_string(info->GangGold()));
    WarAllianceSignItemSlot::ShowFlag(info->m_info.flag, mFlagCells, mSginGrid.Get());
}

void WarAllianceInfoView::OnClickSaveEditNotice() {
    plaf::InputField* input = mNoticeInput.Get();
    if (!input) return;
    // True on the press that ends an edit. The first press skips this block and just starts
    // editing.
    if (IsEditing()) {
        const Gang* gang = gw::HeroGang();
        const std::string stored = gang ? gang->m_selfGangInfo.gangNotice() : std::string();
        // An unchanged notice sends no request and gives a prompt instead. The stored copy is not
        // altered here; it changes when the guild record does.
        if (input->Value() != stored) {
            if (GameSession* session = gw::Session()) session->SendChangeGangNotice(gw::OwnGuildId(), input->Value());
        } else {
            gw::Prompt(kNoticeUnchangedText);
        }
    }
    // Flips the state after the save, so the comparison above still saw the editing state. From
    // reading, the press gives true and the save caption; the next one gives false and the edit
    // caption.
    SetEditing(!IsEditing());
    // IsEditing is asked again on purpose, since the line above has just changed it.
    plaf::SetText(mEditorNoticeLab, gw::Text(IsEditing() ? kSaveCaption : kEditCaption));
}

bool WarAllianceInfoView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    // The edit button's message is the only one taken; the rest are reported as not handled.
    if (message != "OnClickSaveEditNotice") return false;
    OnClickSaveEditNotice();
    return true;
}

void WarAllianceInfoView::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<WarAllianceInfoView>("WarAllianceInfoView");
    CodeShare::TableFormFields(b);
    b.Field("mSginGrid", &WarAllianceInfoView::mSginGrid)
        .Field("mWarAllianceName", &WarAllianceInfoView::mWarAllianceName)
        .Field("mMemberCountLbl", &WarAllianceInfoView::mMemberCountLbl)
        .Field("mHostilityCount", &WarAllianceInfoView::mHostilityCount)
        .Field("GangMoney", &WarAllianceInfoView::GangMoney)
        .Field("mEditorNoticeLab", &WarAllianceInfoView::mEditorNoticeLab)
        .Field("mWarAlliancePoint", &WarAllianceInfoView::mWarAlliancePoint)
        .Field("mNoticeInput", &WarAllianceInfoView::mNoticeInput)
        .Field("mEditorNotice", &WarAllianceInfoView::mEditorNotice);
}
