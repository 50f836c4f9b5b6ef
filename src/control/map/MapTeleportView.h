// The teleport list: every map teleport of the transmit table with its name, the level it asks
// of the hero's career, its cost and equipment requirement, and a favourite toggle; a second
// list shows the favourites, which the server keeps for the character (asked for at each
// opening, saved whole after each change).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/Form.h"
#include "ui/UIItemData.h"

namespace CodeShare {
class UIItemGrid;
}

class MapTeleportItemData : public CodeShare::UIItemData {
public:
    MapTeleportItemData(uint32_t teleportID, bool isFavorite, std::function<void(uint32_t, bool)> onFavoriteChanged)
        : m_teleportID(teleportID), m_isFavorite(isFavorite), m_onFavoriteChanged(std::move(onFavoriteChanged)) {}

    uint32_t m_teleportID = 0;
    bool m_isFavorite = false;
    std::function<void(uint32_t teleportID, bool value)> m_onFavoriteChanged;
};

class MapTeleportView : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    static constexpr uint32_t kFullListText = 14210;
    static constexpr size_t kMostFavorites = 127;  // the count travels as one signed byte

    plaf::Ref<CodeShare::UIItemGrid> m_teleportGrid;
    plaf::Ref<CodeShare::UIItemGrid> m_favoriteGrid;
    std::vector<uint32_t> m_favoriteList;

    bool IsNeedSetLayer() override { return true; }
    void OnOpen() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void OnClickClose();
    void OnFavoriteChanged(uint32_t teleportID, bool value);
    void SendGetFavoriteList();
    void SendSaveFavoriteList();
    void ResetTeleportGrid();
    void ResetFavoriteGrid();
    // Binds `grid` to its own list, emptied.
    static void InitGird(CodeShare::UIItemGrid* grid);

private:
    std::shared_ptr<MapTeleportItemData> Record(uint32_t teleportID) const;
    bool IsFavorite(uint32_t teleportID) const;
    // The limit of global value 121, capped at what one signed byte can count.
    size_t FavoriteLimit() const;
};
