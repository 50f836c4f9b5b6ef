/*
 * Draws the cells of the server page from their bound data each time they are reset. A server cell
 * always refreshes the name, status bar and flag sprites, then fills the character part only for
 * entries that carry one. A page tab works from its index alone.
 */
#include "frontend/ServerSelectorSlots.h"

#include <string>

#include "app/StringBuilderManager.h"
#include "data/DataIcons.h"
#include "data/DataNames.h"
#include "data/ServerDataCache.h"
#include "frontend/ServerItem.h"
#include "platform/GameObject.h"

namespace {

void Show(plaf::Component* widget, bool show) {
    if (widget) widget->GetGameObject()->SetActive(show);
}

// The corner sprite ("new" before "recommended") or the label sprite ("hot" before "full").
void ShowFlagSprite(plaf::Sprite* sprite, uint32_t flags, uint32_t first, const char* firstName, uint32_t second,
                    const char* secondName) {
    if (!sprite) return;
    const char* name = (flags & first) ? firstName : (flags & second) ? secondName : nullptr;
    // With neither flag set the sprite is hidden and keeps its old name. When both are set the
    // first wins, so flags 3 show "huobao".
    Show(sprite, name != nullptr);
    if (name) sprite->spriteName = name;
}

} // namespace

void UIServerItemSlot::Awake() {
    UIItemSlot::Awake();
    // Looked up once and kept; it stays null on a cell without a collider, hence the check in
    // OnReset.
    mCollider = GetGameObject()->GetComponent<plaf::BoxCollider>();
}

void UIServerItemSlot::OnReset() {
    UIItemSlot::OnReset();
    auto item = GetItemData<ServerItem>();
    if (!item) return;
    if (mCollider) mCollider->SetEnabled(true);
    if (plaf::Label* name = m_lblName.Get()) {
        Show(name, true);
        name->SetText(item->LogicName.empty()
                          ? DataNames::GetText4UI(Text4UI::ScriptText364) + std::to_string(nIndex)
                          : item->LogicName);
    }
    if (plaf::ProgressBar* bar = m_statusBar.Get()) {
        const uint32_t status = item->LogicOpenStatus;
        if (status == GameServerRegister::eServerStat_Normal || status == GameServerRegister::sServerStat_Hide) {
            // The whole flag value, not its bits.
            const uint32_t flags = item->LogicSpecialFlags;
            // Combined flags match neither case: 1 gives 0.15, 2 gives 0, but 3 or 0x101 gives
            // 0.66, the same as no flags.
            bar->SetValue(flags == 1 ? 0.15f : flags == 2 ? 0.0f : 0.66f);
        } else if (status == GameServerRegister::eServerStat_Mainten) {
            bar->SetValue(1.0f);
        }
    }
    ShowFlagSprite(m_spConf.Get(), item->LogicSpecialFlags, GameServerRegister::SeverSpecialFlag_New, "xinfu",
                   GameServerRegister::SeverSpecialFlag_Recommand, "tuijian");
    ShowFlagSprite(m_spLblStatus.Get(), item->LogicSpecialFlags, GameServerRegister::SeverSpecialFlag_Hot, "huobao",
                   GameServerRegister::SeverSpecialFlag_Full, "baoman");
    const auto& character = item->m_characterInfo;
    // Visibility is set before the early return below, so a cell reused for a plain server does
    // not keep showing the previous character.
    Show(m_lblCharName.Get(), character != nullptr);
    Show(m_lblLevel.Get(), character != nullptr);
    // The icon's parent is switched, which hides whatever else sits under it too.
    if (plaf::Sprite* head = m_spHeadIcon.Get())
        if (plaf::GameObject* parent = head->GetGameObject()->Parent()) parent->SetActive(character != nullptr);
    if (!character) return;
    if (plaf::Label* label = m_lblCharName.Get()) label->SetText(character->CharacterName);
    if (plaf::Label* label = m_lblLevel.Get())
        label->SetText(std::to_string(character->CharacterLevel) + DataNames::GetText4UI(Text4UI::Common_Level));
    if (plaf::Sprite* head = m_spHeadIcon.Get())
        DataIcons::SetPlayerHeadIcon(head, character->CharacterCareer, character->CharacterGender);
}

void ServerRangeItemSlot::OnReset() {
    UIItemSlot::OnReset();
    if (plaf::Label* label = m_lblRange.Get()) {
        // Index 0 has its own caption. The others count down from the page size: with a size of
        // 10, index 1 shows 9 and index 2 shows 8.
        if (nIndex == 0)
            label->SetText(DataNames::GetText4UI(Text4UI::SERVER_LIST_GROUP_1));
        else
            label->SetText(DataNames::GetText4UI(
                Text4UI::ServerStatus_Group, {FormatArg(ServerDataCache::Instance()._serverListConfig.pageSize - nIndex)}));
    }
    if (plaf::Toggle* toggle = m_toggle.Get()) toggle->SetValue(false);
}
