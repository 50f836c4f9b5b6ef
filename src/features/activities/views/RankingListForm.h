// The ranking window: four list pages as tabs (players by level, by reborn count, by
// main-quest progress, guilds by their members' reborn count) over a model area for the
// player lists. Every opening shows the level list. Opened by "RankingListForm".
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"

class UIItemTexture;
namespace plaf {
class GameObject;
class Toggle;
}

class RankingListForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Toggle> m_ClassBtn;
    plaf::Ref<plaf::GameObject> m_playerMode, gbTextureObj_1, gbTextureObj_2;
    plaf::Ref<UIItemTexture> m_ItemTexture_1, m_ItemTexture_2;
    // The tab shown: a player RANK_SUBTYPE, or 2 (GUILD_ALL_REBORN) for the guild tab.
    uint8_t m_rankType = 0;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_RANKINGLISTFORM; }
    void OnOpen() override;

    void OnClickOpenClassListForm();
    void OnClickOpenRestListForm();
    void OnClickOpenGradListForm();
    void OnClickOpenMainlineForm();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    void OpenPlayerTab(uint8_t type, const char* child);
};

namespace RankingClasses {
// The ranking window, its pages and cells, by their template class names.
void Register();
}
