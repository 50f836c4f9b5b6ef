// The skill book window: hosts the "BasicSkill" and "SpecialSkill" tabs and fills the slot
// grid that both use.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "combat/skillbook/SkillBookRules.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

namespace plaf {
class GameObject;
class Toggle;
}

class JiNengWindow : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr const char* kBasicSkill = "BasicSkill";
    static constexpr const char* kSpecialSkill = "SpecialSkill";
    // The careers that have the special-skill tab (bits over careers 0 to 7).
    static constexpr uint32_t kSpecialCareers = 0xDE;

    static JiNengWindow* Instance() { return instance; }

    plaf::Ref<plaf::Toggle> bacisSkillTog, specialSkillTog;
    plaf::Ref<plaf::GameObject> b_Address, s_Address;
    uint32_t m_skillId = 0;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_JINENGWINDOW; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;
    // The buttons bound in the template (the tab toggles and the close button).
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void OnClickBasic();
    void OnClickSpecial();

    // Element 0 of the hero's slot array, then elements 1 to 10, all castable.
    static std::vector<SkillBookEntry> SlotRecords();
    // One spell cell record per entry, for the tabs' grids.
    static CodeShare::UIItemDataList CellRecords(const std::vector<SkillBookEntry>& entries);
    // Hands the slot records to `slots`, shows the page on `grid`, then runs `cb`.
    void SetSpellDetailsGrid(plaf::GameObject* grid, bool isFive, std::vector<SkillBookEntry>& slots,
                             const std::function<void()>& cb);
    // Hides the base-attack cell and the cells of the other page.
    static void Show(bool isFive, plaf::GameObject* grid);

protected:
    void Awake() override;

private:
    void SetToggles(bool basic);

    static JiNengWindow* instance;
};
