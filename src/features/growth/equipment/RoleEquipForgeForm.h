// The equipment forge hub "RoleEquipForgeForm": the four growth tabs (enhancement, append,
// regenerate, evolution), opened on the enhancement tab with the item it was opened from, and
// the extension-bag button. Closing it always reopens the bag window.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/ui/Button.h"
#include "ui/TableForm.h"

class Item;

class RoleEquipForgeForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr const char* kIntensifyView = "EquipIntensifyView";
    static constexpr const char* kAppendView = "EquipAppendView";
    static constexpr const char* kRegenerateView = "EquipRegenerateView";
    static constexpr const char* kEvolutionView = "EquipEvolutionView";

    // Both keep their values while the hub is pooled; an opening without arguments keeps them.
    uint32_t itemguid = 0;         // the item to put in on the enhancement tab; 0 = none
    std::shared_ptr<Item> m_itme;  // the item the hub was opened from

    // The open hub, or none.
    static RoleEquipForgeForm* Instance() { return insance; }
    static RoleEquipForgeForm* getInstance() { return insance; }

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_EQUIP_FORGE; }
    bool IsNeedSetLayer() override { return true; }
    // Arguments: the boxed u32 guid, the item.
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;

    // The tab buttons act only when the toggle that sent them is switched on.
    void OnClickOpenIntensifyView(plaf::GameObject* sender);
    void OnClickOpenAppendView(plaf::GameObject* sender);
    void OnClickOpenRegenerateView(plaf::GameObject* sender);
    void OnClickOpenEvolutionView(plaf::GameObject* sender);
    void OnClickOpenExpandBag();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    void OpenTab(plaf::GameObject* sender, const char* view);

    static RoleEquipForgeForm* insance;
};
