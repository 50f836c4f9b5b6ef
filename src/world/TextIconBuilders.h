// The two kinds of text-mesh head plate: players (the local player's own among them) with a
// loot mark, an (empty) title, the name, the guild line and a health bar; creatures with the
// name and a health bar.
#pragma once

#include <string>

#include "platform/ObjectRef.h"
#include "world/UnitIconBuilder.h"

class Player;
namespace plaf {
class TextMeshText;
}
namespace CodeShare {
class SpriteWidthController;
class TextMeshGradientController;
} // namespace CodeShare

class PlayerIconBuilder : public UnitIconBuilder {
public:
    plaf::Ref<plaf::TextMeshText> nameMesh;
    std::string nameBuilder;
    plaf::Ref<plaf::TextMeshText> titleMesh;
    std::string titleBuilder;
    plaf::Ref<plaf::TextMeshText> gangMesh;
    std::string gangBuilder;
    plaf::Ref<plaf::TextMeshText> seizeMesh;
    std::string seizeBuilder;  // never created
    plaf::UiColor nameColor{0.52f, 0.9f, 0.8f, 1};
    plaf::UiColor gangColor{};
    plaf::UiColor outlineColor{1, 0.796f, 0, 1};
    plaf::Ref<plaf::TextMeshText> hpMesh;
    float m_autoHideHpThreshold = 0;
    int32_t hpSpriteIndex = 19;
    plaf::Ref<CodeShare::SpriteWidthController> hpSpriteController;
    plaf::UiColor gangFlagColor{1, 1, 1, 1};  // read by no plate code
    plaf::Ref<plaf::TextMeshText> lootMesh;
    float m_TimerForCheckHpBarColor = 0;

    void AttrChange(uint32_t attrId) override;
    void SetUnitColor() override;
    void ShowHpValue() override;
    void Reset() override;
    void BuildTextMesh() override;
    void UpdateTextContent() override;
    void HideHpBar() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void SetElementActive(plaf::GameObject* go, bool active) override;

    void ShowUnitBossLoot();
    void ShowTitle(const Player& player) { (void)player; }
    void ShowName(uint16_t type, const Player& player);
    void ShowGang(const Player& player);
    void AppendGangFlagTag();

protected:
    void OnFrame() override;

private:
    const Player* PlayerData() const;
    bool IsLocalPlate() const;
    plaf::Ref<plaf::TextMeshText> gangSprite;
};

class CreatureUnitIconBuilder : public UnitIconBuilder {
public:
    plaf::Ref<plaf::TextMeshText> nameMesh;
    plaf::Ref<plaf::TextMeshText> hpMesh;
    std::string nameBuilder;
    plaf::UiColor textColor{1, 0.3f, 0.3f, 1};
    plaf::UiColor outlineColor{0, 0, 0, 1};
    float m_autoHideHpThreshold = 0;
    plaf::Ref<CodeShare::TextMeshGradientController> nameGradientController;  // made, not driven
    plaf::Ref<CodeShare::SpriteWidthController> hpSpriteController;

    void SetUnitColor() override {}
    void ShowHpValue() override;
    void BuildTextMesh() override;
    void UpdateTextContent() override;
    void HideHpBar() override;
};
