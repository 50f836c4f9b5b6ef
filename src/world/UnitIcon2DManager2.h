// The text-mesh head plates: the window "UnitIcon2DView2" (kind 504, like "UnitIcon2DView",
// which every plate request goes to; nothing routes requests here). It keeps one builder per
// controller on a screen-space canvas of the game camera and, once a second, shows at most
// 30 plates (NPCs excepted) near the local player, narrowing or widening its show distance
// by one unit per check between 2 and 16 from the count of the last check. Main thread only.
#pragma once

#include <cstdint>
#include <map>

#include "platform/ObjectRef.h"
#include "platform/ui/UiTypes.h"
#include "ui/Form.h"

class LocatableController;
class UnitIcon2D;
class UnitIconBuilder;
namespace plaf {
class Canvas;
class GameObject;
} // namespace plaf

class UnitIcon2DManager2 : public CodeShare::Form {
public:
    plaf::UiColor NpcColor{1, 0.93f, 0.694f, 1};
    plaf::UiColor NpcEffectColor{0.396f, 0.337f, 0.137f, 1};
    plaf::UiColor PlayerColor{0, 1, 1, 1};
    plaf::UiColor PlayerColorYellow{1, 1, 0, 1};
    plaf::UiColor PlayerColorDarkGreen{0, 1, 0, 1};
    plaf::UiColor PlayerColorGreen{0.3f, 1, 0.3f, 1};
    plaf::UiColor PlayerColorBlue{0.45f, 0.73f, 1, 1};
    plaf::UiColor PlayerColorAggress{1, 0.57f, 0.57f, 1};
    plaf::UiColor PlayerColorBrown{1, 0.44f, 0.19f, 1};
    plaf::UiColor PlayerColorRed{1, 0, 0, 1};
    plaf::UiColor PlayerEffectColor{0, 1, 1, 1};
    plaf::UiColor CreatureColor{1, 0.39f, 0.39f, 1};
    plaf::UiColor PassiveCreatureColor{1, 0.796f, 0, 1};
    plaf::UiColor PassiveEffectCreatureColor{0.32f, 0.27f, 0.086f, 0.5f};
    plaf::UiColor MineObjectColor{0, 1, 0, 1};
    plaf::UiColor MineEffectObjectColor{0, 1, 0, 1};
    plaf::UiColor OtherColor{1, 1, 1, 1};
    plaf::UiColor OtherEffectColor{1, 1, 1, 1};
    plaf::Ref<plaf::GameObject> m_Template;  // read by no plate code
    std::map<LocatableController*, plaf::Ref<UnitIconBuilder>> m_UnitIconMap;
    int32_t m_nHideIconAngle = 18;  // read by no plate code
    int32_t guiLayer = 0;
    int32_t unactiveGuiLayer = 0;
    plaf::Ref<plaf::Canvas> IconCanvas;
    double m_fLastUpdateTime = 0;  // real seconds of the last visibility check
    uint32_t m_nLastIconCount = 0;
    uint32_t m_nCurCheckDis = 15;
    static constexpr uint32_t MAX_SHOWICON_DIS = 15;
    static constexpr uint32_t MIN_SHOWICON_DIS = 3;
    static constexpr uint32_t MAX_PLAYERCOUNT_REDUCE = 20;
    static constexpr uint32_t MIN_PLAYERCOUNT_ADD = 15;
    static constexpr uint32_t kMaxShownIcons = 30;

    static UnitIcon2DManager2* Instance() { return m_Instance; }

    // Nothing for traps and elves; a living builder is shown again; creatures, NPCs and the
    // local player's own controller go on to CreateHeadIcon.
    void AddUnitIcon(LocatableController* controller);
    // A PlayerIconBuilder (type 10) or CreatureUnitIconBuilder (type 9) on
    // "<object name>HeadIcon" under the canvas; null for any other type.
    UnitIconBuilder* CreateHeadIcon(LocatableController* controller);
    // Unregisters the builder and destroys its object at the end of the frame.
    void RemoveUnitIcon(LocatableController* controller);
    void ShowUnitIcon(LocatableController* controller, bool show);
    void OnClickUnitIconShow(LocatableController* controller);
    // Shown regardless of distance for the next 10 seconds.
    void AddForceShowNameIcon(LocatableController* controller);
    void ResetUnitIconHeight(LocatableController* controller);
    void ResetIcon(LocatableController* controller);
    void ResetIcon(UnitIcon2D* plate);
    // ShowGang and ShowTitle on every player plate.
    void RefreshTitleSetting();
    void RefreshSeizesWarCamp();
    void ShowLeftTime(LocatableController* controller, uint32_t expireTime, uint32_t totalTime) {
        (void)controller, (void)expireTime, (void)totalTime;
    }
    UnitIconBuilder* GetBuilder(LocatableController* controller) const;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_UNIT_ICON_2D_VIEW; }

protected:
    void Awake() override;
    void OnDestroyed() override;
    // The visibility pass, after every per-frame step.
    void OnLateFrame() override;

private:
    void VisibilityCheck(double now);

    static inline UnitIcon2DManager2* m_Instance = nullptr;
};
