// The character select window: up to five characters of the account stand as models on the
// places "pos1" to "pos5" of the login scene and as list entries; the player picks one,
// deletes one, goes to creation, or enters the game with one behind a 30-second waiting box.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <memory>
#include <string_view>
#include <vector>

#include "frontend/GC_CharacterItem.h"
#include "platform/ObjectRef.h"
#include "ui/TableForm.h"
#include "ui/UIItemGrid.h"

class RoleSelectListSlot;
class RoleSelectItemSlot;

class RoleSelectorForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    class RoleModelShow;
    using CharacterList = std::vector<std::shared_ptr<GC_CharacterItem>>;

    static constexpr float kEnterWaitSeconds = 30.0f;
    static constexpr uint32_t kGlobalDeleteResetReborn = 298;
    static constexpr int32_t kForceDownLoadLevel = 20;

    RoleSelectorForm();
    ~RoleSelectorForm() override;

    uint32_t roleCountMax = 5;
    std::array<plaf::Ref<plaf::GameObject>, 5> posGo;
    std::vector<std::unique_ptr<RoleModelShow>> m_characterFashion;
    RoleModelShow* m_curSelectRole = nullptr;
    plaf::Ref<CodeShare::UIItemGrid> itemGrid;
    CodeShare::UIItemDataList roleItemList;
    std::vector<plaf::Ref<RoleSelectListSlot>> solt;
    CharacterList characterItemList;
    uint32_t currRoleCount = 0;
    std::shared_ptr<GC_CharacterItem> currRoleItem;
    int32_t createPlayerIndex = 0;
    std::vector<std::shared_ptr<GC_CharacterItem>> roleDataList;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_SELECTCHARACTER; }
    void OnOpen() override;
    void OnClose() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

    void LoadCharacterData();
    void GetRoleListData();
    void OnSelectItem(CodeShare::UIItemSlot* cell);
    void OnClickPlayerModel(plaf::GameObject* clicked);
    void OnClickEnterGame() { EnterGame(); }
    void OnDoubleClickEnterGame() { EnterGame(); }
    void EnterGame();
    void OnClickReturn();
    void OnClickChangeName() {}
    void OnClickDeleteRole();
    void OnClickCreatePlayer(CodeShare::UIItemSlot* cell);
    void OnClickBtnCreatePlayer();
    void EnterRoleCreate();

    // The confirm box of a delete: its confirm sends the delete of that character.
    static void ConfirmDelete(uint32_t playerId, std::function<void()> afterSend);

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    // The hero's choice and the forced-download check; false when the download replaces the login.
    bool ChooseCharacter(const GC_CharacterItem& item, bool firstCharacter);
    static void ConfirmBox(const std::string& text, uint32_t playerId, std::function<void()> afterSend);
};
