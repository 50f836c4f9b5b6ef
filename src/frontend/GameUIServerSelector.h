// The server page of the login window: the account's characters (one entry per server) and
// the servers page by page or as a recommended selection. Choosing an entry makes it the
// server the enter button uses and remembers it in the device settings; the view never
// connects. Its fetch starts when it opens (FrontendHooks::StartGetServerList).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/ServerListConfig.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemGrid.h"

class ServerItem;

class GameUIServerSelector : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr int32_t SERVER_PAGE_NUM = ServerListConfig::SERVER_PAGE_NUM;

    // The view, set when it is created and never cleared (null before).
    static GameUIServerSelector* Instance() { return m_Instance; }

    plaf::Ref<plaf::GameObject> m_characterPanel;
    plaf::Ref<plaf::GameObject> m_serverPanel;
    plaf::Ref<CodeShare::UIItemGrid> m_characterGrid;
    plaf::Ref<CodeShare::UIItemGrid> m_serverItemGrid;
    plaf::Ref<CodeShare::UIItemGrid> m_serverPageGrid;
    plaf::Ref<plaf::Toggle> m_slotRecommend;
    plaf::Ref<plaf::Toggle> m_slotCharacters;
    int32_t m_selectIndex = 0;
    std::shared_ptr<ServerItem> m_CurSelectServer;
    bool m_serverState = false;
    uint16_t m_iLoadOver = 0;
    int32_t _num = 0;

    void OnOpen() override;
    // A completed fetch (the server list, then the characters); the first of the view's
    // life is only counted.
    void LoadInfoOver();
    static void GetServerFalied();
    static void GetCharacterListFailed();
    void OnClickRecommend();
    void OnClickAllCharacters();
    void OnClickBack();
    void OnClickExit();

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    static void ResetInstanceForTests() { m_Instance = nullptr; }

protected:
    void Awake() override;
    void OnDestroyed() override;

private:
    void ShowServerList(int32_t page);
    void OnSelectServerGroup(CodeShare::UIItemSlot* cell);
    void SelectServer(CodeShare::UIItemSlot* selected, CodeShare::UIItemSlot* unselected);
    void DefaultSelectItem(const CodeShare::UIItemDataList& items);
    CodeShare::UIItemDataList GetOpenServer(const CodeShare::UIItemDataList& items) const;
    void SetCurActivePanel(bool isCharacetrView);
    void ShowServers(CodeShare::UIItemDataList items);

    static inline GameUIServerSelector* m_Instance = nullptr;
    // The lists the grids show (a grid only refers to its list).
    CodeShare::UIItemDataList mServerRecords;
    CodeShare::UIItemDataList mCharacterRecords;
};
