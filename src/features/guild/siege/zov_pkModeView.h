// The main screen's player-kill mode switch: a cell showing the hero's mode and a drop-down
// list of the modes the map allows. On the duel field and on the siege map it imposes their
// modes; a change request starts a 10-second cool-down for the imposed ones.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "features/guild/siege/PKModeData.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class ComponentFactory;
}
class zov_pkModeItemSlot;

class zov_pkModeView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    // The switch created last; null when there is none.
    static zov_pkModeView* Instance() { return mInstance.Get(); }
    static void Instance(zov_pkModeView* view) { mInstance = plaf::Ref<zov_pkModeView>(view); }

    plaf::Ref<zov_pkModeItemSlot> currPKModeIcon;
    plaf::Ref<plaf::GameObject> pkModeObj;
    plaf::Ref<CodeShare::UIItemGrid> pkModeGrid;
    plaf::Ref<plaf::GameObject> soulSquareMode, otherMode;
    CodeShare::UIItemDataList pkModeList;
    std::shared_ptr<PKModeData> selectData;
    int64_t m_time = 0;  // server seconds before which no imposed mode is sent; 0 when free
    int64_t m_TimeMax = 10;
    bool isCanChange = false;

    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void JudgeMode(bool pd);
    void RefreshCurrPKMode();
    void SendMode(int32_t mode);
    void RefreshMapPKMode();
    void OnClickOpenModeView();
    void OnClickCloseModeView();
    void OnClickSelectMode(CodeShare::UIItemSlot* slot);

    static void Register(plaf::ComponentFactory& factory);

protected:
    void Awake() override;
    void OnFrame() override;

private:
    // Sends 139; `onSuccess` runs when the server answers with result 0.
    void Request(int32_t mode, void (*onSuccess)(zov_pkModeView& view, int32_t mode));
    void ShowCurrent(int32_t mode, bool makeVisible);

    static plaf::Ref<zov_pkModeView> mInstance;
};
