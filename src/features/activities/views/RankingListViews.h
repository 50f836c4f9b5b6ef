// The list pages of the ranking window: the player lists (level, reborn, main quest) with the
// selected player's dressed model, and the guild list with the selected guild's name and flag.
// Each page asks for its list on opening and shows the EXAM_RANK_LIST reply of its own list.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "features/activities/RankRecords.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"

class UICharacter3DModel;
class UIItemTexture;
namespace plaf {
class GameObject;
class Label;
}

namespace RankingTextures {
// Adds the missing textures of the model area's two backgrounds and loads "ranking_playerBG".
void OpenItemTexture(plaf::GameObject* bg1, plaf::GameObject* bg2, plaf::Ref<UIItemTexture>& tex1,
                     plaf::Ref<UIItemTexture>& tex2);
}

class ClassListForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> m_playerName, m_hintText;
    plaf::Ref<UICharacter3DModel> m_playerCharacter;
    plaf::Ref<CodeShare::UIItemGrid> m_ItemGrid;
    std::vector<RankPlayerData> rankPlayerDatas;
    bool m_hasRankData = false;  // rankPlayerDatas holds a reply
    plaf::Ref<CodeShare::UIItemSlot> m_lastItemSlot;
    uint32_t m_playerId = 0;
    RANK_SUBTYPE m_rankType = RANK_SUBTYPE::PLAYER_LEVEL;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

    void GetRankData(const std::vector<std::any>& params);
    void ShowRankData();
    void OnSelectItem(CodeShare::UIItemSlot* cell);
    void OnClickPlayerInfo();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    // The list this page shows.
    virtual RANK_SUBTYPE RankType() const { return m_rankType; }
    void LoadPlayerModel(const RankingItemData& record);
    CodeShare::UIItemDataList mCells;
};

// The reborn list: always PLAYER_REBORN, with its own model backgrounds.
class RestListForm : public ClassListForm {
public:
    plaf::Ref<plaf::GameObject> gbTextureObj_1, gbTextureObj_2;
    plaf::Ref<UIItemTexture> m_ItemTexture_1, m_ItemTexture_2;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;

protected:
    void Awake() override;
    RANK_SUBTYPE RankType() const override { return RANK_SUBTYPE::PLAYER_REBORN; }
};

class GradListForm : public CodeShare::TableForm {
public:
    plaf::Ref<plaf::Label> m_gradName, m_hintText;
    plaf::Ref<CodeShare::UIItemGrid> m_textItemGrid, m_flogGrid;
    std::vector<RankGuildData> m_rankGuildDatasList, m_rankPlayerGuildDatasList;
    RankGuildData m_rankPlayerGuildData;
    plaf::Ref<CodeShare::UIItemSlot> m_lastItemSlot;

    void OnOpen() override;
    void OnClose() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

    void GetRankData(const std::vector<std::any>& params);
    void OnSelectItem(CodeShare::UIItemSlot* cell);
    void ShowGuildFlag(const RankGuildData& guild);

private:
    CodeShare::UIItemDataList mCells, mFlagCells;
};
