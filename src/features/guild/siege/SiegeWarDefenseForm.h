// "SiegeWarDefenseForm": the defending guild's leader and second post strengthen the city's
// six doors (hit points, defence) and four stones (also recovery) during the battle, one
// level at a time up to 3, after a confirmation naming the cost; the server answers with the
// levels of every building.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "features/guild/siege/SiegeRecords.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/Form.h"
#include "ui/UIItemData.h"

namespace plaf {
class ComponentFactory;
class Label;
}
namespace CodeShare {
class UIItemGrid;
}
class CastleUpgrade;
class SiegeWarDoorSlot;
class SiegeWarStoneSlot;

class SiegeWarDefenseForm : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    using DoorMap = std::map<int32_t, std::shared_ptr<SiegeWarDoorData>>;
    using StoneMap = std::map<int32_t, std::shared_ptr<SiegeWarStoneData>>;
    static constexpr int32_t kHp = 1, kDefense = 2, kRecovers = 3, kMaxLevel = 3;

    bool isNpcOpen = false;
    plaf::Ref<plaf::GameObject> root, goDoor, goStone, selectedDoor, selectedStone;
    plaf::Ref<SiegeWarDoorSlot> doorIndex;
    plaf::Ref<SiegeWarStoneSlot> stoneIndex;
    int32_t defaultDoorIndex = 0, defaultStoneIndex = 0;
    DoorMap* doorDicDatas = &mOwnDoors;     // the manager's once Init has run
    StoneMap* stoneDicDatas = &mOwnStones;
    plaf::Ref<plaf::Label> doorHintHp, doorHp, doorHintDef, doorDef;
    plaf::Ref<plaf::Label> stoneHintHp, stoneHp, stoneHintDef, stoneDef, stoneHintRec, stoneRec;
    plaf::Ref<CodeShare::UIItemGrid> doorGrid, stoneGrid;
    int32_t typeDoorIndex = 1000, typeStoneIndex = 2000;
    const CastleUpgrade* cast_doorHp = nullptr;
    const CastleUpgrade* cast_doorDef = nullptr;
    const CastleUpgrade* cast_stoneHp = nullptr;
    const CastleUpgrade* cast_stoneDef = nullptr;
    const CastleUpgrade* cast_stoneRec = nullptr;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_SIEGEWARDEFFORM; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void Init();
    void RefreshDoorInfo(int32_t index);
    void RefreshStoneInfo(int32_t index);
    void RefreshDic();
    void OnClickDoor();
    void OnClickStone();
    void OnClickSelectedDoor(SiegeWarDoorSlot* slot);
    void OnClickSelectedStone(SiegeWarStoneSlot* slot);
    void OnClickIntensifyDoorHp();
    void OnClickIntensifyDoorDef();
    void OnClickIntensifyStoneHp();
    void OnClickIntensifyStoneDef();
    void OnClickIntensifyRecover();

    static void Register(plaf::ComponentFactory& factory);

protected:
    void OnMPEventHandler(const MPEventArgs& args) override;

private:
    // The held row and the value of one attribute at level `level`.
    const CastleUpgrade* HeldRow(int32_t base, int32_t attribute, int32_t level, int32_t& value) const;
    // The confirmation of one upgrade; `level` reads the building's level (at the press too).
    void Intensify(int32_t index, int32_t base, int32_t attribute, uint32_t kindText, std::function<int32_t()> level);
    // Init's rebuild of the lists, without the one-kind rule and the NPC's door tab.
    void Rebuild();
    void KeepOneKind();
    void SelectedDoorInfo();
    void SelectedStoneInfo();

    DoorMap mOwnDoors;
    StoneMap mOwnStones;
    CodeShare::UIItemDataList mDoorRows, mStoneRows;
};
