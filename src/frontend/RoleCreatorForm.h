// The character create window: the careers of the hero creation table with their model,
// description (with the creation conditions the server reported), displayed attributes and
// voice; a random name from the name pools; the create request; and the way back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/HeroCreateData.h"
#include "frontend/RandomNamePools.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Controls.h"
#include "ui/TableForm.h"
#include "ui/UIItemGrid.h"

struct LoadedObject;

class RoleCreatorForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr float kModelScale = 30.0f;
    static constexpr const char* kModelTemplate = "Role/create_role_";

    RoleCreatorForm();
    ~RoleCreatorForm() override;

    // The window, set when its component is created; null once it is destroyed.
    static RoleCreatorForm* mInstance() { return _instance; }

    plaf::Ref<CodeShare::UIItemGrid> itemGrid;     // the careers (RoleCreateItemSlot)
    plaf::Ref<CodeShare::UIItemGrid> roleAttGrid;  // the displayed attributes (RoleCreateAttItemSlot)
    plaf::Ref<plaf::InputField> nameInput;
    plaf::Ref<plaf::Label> careerName;
    plaf::Ref<plaf::Label> miaosu;  // the career description
    plaf::Ref<plaf::GameObject> rolePos;  // holds the career's model

    CodeShare::UIItemDataList roleDataList;
    CodeShare::UIItemDataList attDataList;
    std::shared_ptr<HeroCreateData> currRoleData;
    std::shared_ptr<HeroCreateData> oldRoleData;
    std::string firstName;
    std::string secName;
    std::string mSound;
    RandomNamePools namePools;
    // The server's creation check, in parallel: the careers with conditions and whether
    // the level and the item condition of each is met.
    std::vector<uint32_t> createableCharacter;
    std::vector<bool> IsLevelEonugh;
    std::vector<bool> IsItemEonugh;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_CREATECHARATER; }
    void OnOpen() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

    void GetRoleData();
    void OnSelectItem(CodeShare::UIItemSlot* cell);
    void GetRoleAtt();
    void LoadRoleModel(uint32_t career);
    void OnClickRandomName();
    std::string GetNameFomular2(const std::string& name, bool addSymbol) const;
    std::string RandomSymbol() const;
    void OnClickCreateRole();
    void OnClickReturn();

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    static void Register();

protected:
    void Awake() override;
    void OnDestroyed() override;

private:
    // The loaded model: scale, rotation and the idle clips; a load overtaken by a newer one
    // is dropped.
    void LoadComplete(const LoadedObject& obj, uint64_t load);
    void ShowDescription(const HeroCreateInfo& row);
    // The index of the career in the creation check lists, or -1.
    static int FindCheck(const std::vector<uint32_t>& careers, uint32_t career);

    static inline RoleCreatorForm* _instance = nullptr;
    uint64_t mModelLoad = 0;
};
