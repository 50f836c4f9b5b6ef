// The cast and progress bar of the in-world screen: a spell chant, item making, a teleport
// as a filling bar (straight or circle style), and an energy transfer as an emptying bar.
// The first instance that starts is the shared one (Instance). It ends by time, by the
// hero's movement (teleports and item making), or when a caller ends it.
#pragma once

#include <cstdint>
#include <functional>

#include "app/InstGUID.h"
#include "data/rows/SpellEnums.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/Form.h"
#include "ui/ports/HeroControllerPort.h"

class ItemPrototype;
class QuestPrototype;
class RuleQuestLog;

class Castbar : public CodeShare::Form {
public:
    enum class OpenType : int32_t {
        Open_None = 0,
        Quest_Hint_Type = 1,
        Quest_Create_Type = 2,
        Explore_Hint_Type = 3,
        Mine_Hint_Type = 4,
        Teleport_Hint_Type = 5,
        Teleport_Action_Type = 6,
        Make_Item_Type = 7,
    };
    using CallBack = std::function<void()>;

    static Castbar* Instance();

    // The template's parts.
    plaf::Ref<plaf::GameObject> _ProgressBar;  // carries the straight slider
    plaf::Ref<plaf::Sprite> _Icon;
    plaf::Ref<plaf::GameObject> _QuestSpell;
    plaf::Ref<plaf::GameObject> _InvertSpell;
    plaf::Ref<plaf::Slider> _InvertSlider;
    plaf::Ref<plaf::Label> lblState;
    plaf::Ref<plaf::GameObject> _CircleProgressBar;  // a slider among its children
    plaf::Ref<plaf::Sprite> _CircleIcon;
    plaf::Ref<plaf::GameObject> Immovable;  // optional

    CallBack LifeSkilCallBack;  // cleared whenever a bar ends

    bool bIsDoing() const { return isDoing; }
    OpenType TargetOpenType() const { return _openType; }
    // Also remembers the frame in which it was set.
    void TargetOpenType(OpenType type);
    InstGUID TargetInstanceGuid() const { return _targetInstanceGUID; }
    float CdTimeLeft() const { return _cdTime; }
    plaf::Slider* CurrentSlider() const { return _slider.Get(); }

    void Init();
    void BeginShowProgressBar(uint32_t chantTime, int32_t seticon, bool isPlaySound, uint32_t spellId);
    void BeginShowCircleProgressBar(uint32_t chantTime, bool isPlaySound, uint32_t spellId);
    // Starts at the end of the current frame and empties on scaled time.
    void BeginShowInvertBar(uint32_t chantTime);
    void EndShowProgreesBar(bool isFinished, bool isPlaySound, SpellInterruptBy interruptType);
    void SetIcon(uint32_t spellid, bool isCircle);
    void SetIcon(const std::string& iconname);
    void SwitchSpr(bool isCircle, uint32_t spellID);
    void ProcessSpell(uint32_t spellID, uint32_t spellLevel);
    bool ShowTeleportAction(const MoveToAction& moveToAction, const plaf::Vector3& pos, uint32_t chantTime, uint32_t hintId);
    bool ShowTeleportMap(InstGUID ins, uint32_t chantTime, uint32_t hintId);
    void ShowQuest(bool isShowQuest, uint32_t questId);
    bool IsTeleportAction() const { return _openType == OpenType::Teleport_Action_Type; }
    bool IsMakeItem() const { return _openType == OpenType::Make_Item_Type; }
    // The item of a quest hint; with one held the bar ends when the hint's quest log entry is
    // gone or finished while the quest frame shows.
    void QuestHintItem(const ItemPrototype* item) { _ItemPrototype = item; }
    const RuleQuestLog* QuestHintLog() const { return _pQuestLog; }
    // The hero moved in frame `frame`.
    void MoveInterupt(int32_t frame);
    void OnClickSpell();
    void OnClickHookUp();

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_CASTBAR; }
    bool IsNeedSetLayer() override { return _isNeedSetLayer; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void StepBar();
    void ShowTeleportBar(uint32_t chantTime);
    plaf::Slider* StraightSlider() const;
    plaf::Slider* CircleSlider() const;

    plaf::Ref<plaf::Slider> _slider;
    float _cdTime = 0;     // s left
    float _chantTime = 0;  // ms
    bool _isShowTime = false;
    bool _isShowInvertBar = false;
    bool isDoing = false;
    bool isPlaySound = true;
    uint32_t curSpellId = 0;
    OpenType _openType = OpenType::Open_None;
    int32_t m_frameTime = 0;
    MoveToAction _moveToAction;
    plaf::Vector3 _moveToTarget;
    InstGUID _targetInstanceGUID;
    uint32_t _questId = 0;
    // The quest hint: its item (nothing sets one yet), the hero's log entry and the quest row.
    const ItemPrototype* _ItemPrototype = nullptr;
    const RuleQuestLog* _pQuestLog = nullptr;
    const QuestPrototype* _questProto = nullptr;
    bool _isNeedSetLayer = false;

public:
    uint32_t CurSpellId() const { return curSpellId; }
};
