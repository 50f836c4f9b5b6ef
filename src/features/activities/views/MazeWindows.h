// The maze's windows: the layer select window with its layer cells, the confirmation before
// joining a layer already over its entries, the result window, and the room cell of the
// map windows' maze grid.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class Label;
class ScrollView;
class Sprite;
}
namespace CodeShare {
class UIItemGrid;
}
class MazeData;
class MazeReward;

class MazeSelectDiffData : public CodeShare::UIItemData {
public:
    explicit MazeSelectDiffData(uint32_t layer = 0) : m_difficulty(layer) {}
    uint32_t m_difficulty = 0;
};

class MazeSelectSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_lblDifficulty;

protected:
    void OnReset() override;
};

class MazeSelectView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> m_difficultyGrid;
    plaf::Ref<CodeShare::UIItemGrid> m_reqGrid;
    plaf::Ref<CodeShare::UIItemGrid> m_rewardGrid;
    plaf::Ref<plaf::ScrollView> m_scroll;
    plaf::Ref<plaf::GameObject> OverLab;
    std::map<uint32_t, bool> playerOverLayer;
    float m_startY = 0;
    CodeShare::UIItemDataList difficultyList, reqList, rewardList;

    // The 0-based layer of the centred line (halves to the even line).
    uint32_t m_curLevel() const;
    float LineHeight() const;
    bool IsNeedSetLayer() override { return true; }

    void OnClickEnter();
    void OnEnterMaze();
    void OnTopLayer();
    void OnMoveUpLayer();
    void OnMoveDownLayer();
    void OnBottomLayer();
    void JudgeOverLayer();
    void SetPlayerOverLayer(uint32_t layer, bool isOver);
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    void OnReset() override;

private:
    void MoveLines(float lines);
    // Asked for by the over-flag replies: false once the window is gone.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
    void OnDestroyed() override;
};

class MazeTips : public CodeShare::TableForm {
public:
    plaf::Ref<plaf::Label> title, layerLab, hintLab, enterLab, closeLab;
    plaf::Ref<plaf::Button> enterBtn, closeBtn;
    plaf::Ref<MazeSelectView> parent;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_MAZETIPS; }
};

class MazeOverPanel : public CodeShare::TableForm {
public:
    plaf::Ref<plaf::Label> title, expLab, killNumLab, RewardLab, closeLab;
    plaf::Ref<plaf::Button> closeBtn;
    CodeShare::FormParamterPtr P;
    const MazeReward* mrData = nullptr;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_MAZEOVERPANEL; }
};

// One room of the maze grid: drawn once passed, with its open doors, the player mark (turned
// the way the hero faces) and the end mark.
class MazeMapClipSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::GameObject> m_showObj;
    std::vector<plaf::Ref<plaf::GameObject>> m_roadSpList;  // Top, Right, Down, Left
    plaf::Ref<plaf::GameObject> m_playerSp;
    plaf::Ref<plaf::GameObject> m_endPointSp;
    std::shared_ptr<MazeData> m_data;

protected:
    void Awake() override;
    void OnReset() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void OnPlayerMoved();
    bool mSubscribed = false;
};
