// The side panels of two special maps, child tables of the main view in place of the quest
// tracker: "FairylandTable" (map type 26) counts a player's fairyland map's opening period,
// then its close time and the practice time left, with the hero's hosting time and
// experience there; "JuyiTingTable" (map type 27) counts the JuYi Hall's two ten-minute
// periods. Both grow their background with their label table (its height + 35).
#pragma once

#include <cstdint>
#include <string_view>

#include "app/DateTime.h"
#include "app/ObjGUID.h"
#include "platform/ObjectRef.h"
#include "ui/TableForm.h"

class MPEventArgs;
class NetBuffer;

namespace plaf {
class ComponentFactory;
class GameObject;
class Label;
class Sprite;
class Table;
} // namespace plaf

class zov_FairyLandTableView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    // The live panel, or null.
    static zov_FairyLandTableView* instance;

    plaf::Ref<plaf::GameObject> Beginview, Nextview, m_MySelfmap, m_DontSelfmap;
    plaf::Ref<plaf::Label> m_TimeDesc, m_Time1Desc, m_Time2Desc, m_NotEnoughDesc, m_EnoughDesc, m_HostNotEnough, m_baijuTime,
        m_baijuEX;
    plaf::Ref<plaf::Sprite> m_Bg;
    plaf::Ref<plaf::Table> m_lblTable;

    uint64_t ValidHostingTime = 0, HostingTime = 0, HostingEXP = 0;
    uint64_t m_ItemTime = 0, m_UseTime = 0, m_AllTime = 0, m_CreateTime = 0, m_CopyCloseTime = 0, m_PracticeTime = 0;
    ObjGUID WhoisCreate;
    float t_time = 0;
    bool IsUsemyMap = false;

    // The map data requests: empty hooks (the map data request is not specified).
    void PaperData() {}
    void PaperData2() {}
    // 576, at most once every 5 s and one at a time; its reply is not read (577 brings the times).
    void PaperDataBaiJU();
    // u64 valid hosting time, then u64 values to the end added to the hosting time.
    void ReadPaperDataBaiJU(NetBuffer& packet);
    void ReadPaperDataBaiJuEXP(uint64_t exp);
    void showDesNotEnough();
    ObjGUID GetCreaterGUID() const { return WhoisCreate; }
    void OnClickTarget();

    void Awake() override;
    void OnDestroyed() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    static void Register(plaf::ComponentFactory& factory);

protected:
    void OnFrame() override;

private:
    DateTime mInfoSent;  // the minimum: none sent yet
    bool mInfoPending = false;
};

class zov_JuYiTingTableView : public CodeShare::TableForm {
public:
    static zov_JuYiTingTableView* instance;
    // The start of the first countdown for team members; 0 until set.
    static int64_t g_time;

    plaf::Ref<plaf::GameObject> BeginObj, NextObj;
    plaf::Ref<plaf::Label> m_Time1, m_Time2, m_Point, m_npcName;
    plaf::Ref<plaf::Table> m_lblTable;
    plaf::Ref<plaf::Sprite> m_Bg;
    int64_t time = 0, time2 = 0;
    bool IsTimeOneGo = false, IsTimeTwoGo = false;
    uint32_t Point = 0;

    void SetOneTime();
    void SetTwoTime(uint32_t dicepoint);
    void SetTwoTimeNoPar() { SetTwoTime(Point); }

    void Awake() override;
    void OnDestroyed() override;

    static void Register(plaf::ComponentFactory& factory);

protected:
    void OnFrame() override;
};
