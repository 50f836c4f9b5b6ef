// The cells of the character select window: the list cell, the compact cell of the delete
// and create buttons, and an alternative character cell; plus the appearance record of a
// window's model view.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/ObjGUID.h"
#include "frontend/GC_CharacterItem.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Controls.h"
#include "ui/UIItemSlot.h"

class RoleSelectItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::GameObject> createObj;
    plaf::Ref<plaf::GameObject> infoObj;
    plaf::Ref<plaf::GameObject> closeObj;
    plaf::Ref<plaf::Label> careerLabel;
    plaf::Ref<plaf::Label> nameLabel;
    plaf::Ref<plaf::Label> levelLabel;
    uint32_t PlayerId = 0;

    void OnReset() override;
    // The delete object: the confirm box, whose confirm deletes PlayerId.
    void OnClickDeleteRole();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};

class RoleSelectListSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> nameLabel;
    plaf::Ref<plaf::Label> levelLabel;
    uint32_t PlayerId = 0;
    std::shared_ptr<GC_CharacterItem> itemData;  // assigned by the window

    void OnReset() override;
};

class RoleUIItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> careerSprite;
    plaf::Ref<plaf::Sprite> careerIcon;
    plaf::Ref<plaf::Label> nameLabel;
    plaf::Ref<plaf::Label> levelLabel;
    plaf::Ref<plaf::GameObject> createObj;
    plaf::Ref<plaf::GameObject> uncheckedObj;

    void OnReset() override;
    static std::string GetLoginMenPaiIconCheckStr(uint32_t career);
    static std::string GetLoginCareerDescIcon(uint32_t career);
    static std::string GetLoginMenPaiIconStr(uint32_t career, uint32_t gender);
    static std::string GetLoginCareerNameIcon1(uint32_t career);
};

// The appearance record a window's 3D model view accepts; nothing fills one yet.
struct RoleModelData {
    ObjGUID guid;
    std::string name;
    uint32_t cls = 0, fashionId = 0, fashionColor = 0, weaponId = 0, weaponEffectId = 0, weaponEffectLevel = 0;
    uint32_t faceId = 0, bodyId = 0, bodyColorId = 0, hairId = 0, hairColorId = 0, wingResId = 0, mountId = 0;
};
