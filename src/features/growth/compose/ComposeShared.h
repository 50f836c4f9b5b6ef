// What the compose windows (item compose, wing compose, book synthesis and the synthesis
// windows built like them) share: the opening arguments of an NPC compose function, the
// recipe-type list that switches between the NPC's compose windows, the material and money
// cells of a recipe, the bag list padded to the bag's capacity and its pages, and the recipe
// strip that two arrows move by one cell. Each window keeps its own fields and operations and
// passes them in.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/ObjGUID.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "ui/FormParamter.h"
#include "ui/UIItemData.h"

class Item;
class npc_function;
class qir_GameItemSlot;
namespace CodeShare {
class Form;
class UIGameItemData;
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class Component;
class GameObject;
class Label;
}

namespace ComposeShared {

// Material ids below this are currencies (ChequeType values); 11 is gold.
constexpr uint32_t kFirstItemId = 23;
constexpr uint32_t kGoldId = 11;

// The arguments an NPC compose function opens a compose window with.
struct OpenArgs {
    std::string param;                     // mArg0: window name, '|', recipe group
    ObjGUID guid;                          // mArg1: the NPC
    const npc_function* npcFunc = nullptr;  // mArg2 when it is an npc_function
};
OpenArgs ReadOpenArgs(const CodeShare::FormParamterPtr& p);
// The recipe group: the unsigned decimal second '|' field of the parameter string; 0, with a
// warning naming the string, when it is missing or not such a number.
uint32_t GroupOf(const std::string& param);

// The recipe-type buttons keyed by their parameter string.
using BtnDic = std::unordered_map<std::string, std::shared_ptr<CodeShare::FunctionBtnData>>;

// Rebuilds the recipe-type buttons from the NPC function's branches (entries 1 onward of
// funcVParams1, up to the first without a branch row): the branches naming a compose window,
// labelled by their chat text. The list goes to `grid` unless a branch row is missing. A
// second branch with the same parameter string is skipped with a warning.
void GetBtnsItemData(const npc_function* npcFunc, CodeShare::UIItemDataList& itemDataList, BtnDic& popItemDataDic,
                     CodeShare::UIItemGrid* grid);
// The header label shows the name of the button whose parameter string is `param`; kept
// when there is none.
void ShowHeader(const plaf::Ref<plaf::Label>& compoundLab, const BtnDic& popItemDataDic, const std::string& param);
// The recipe-type list of a window opened with `args`: the buttons rebuilt from the NPC
// function (GetBtnsItemData), the header naming the button of the parameter string, and the
// list closed.
void OpenBtnsList(const OpenArgs& args, CodeShare::UIItemDataList& itemDataList, BtnDic& popItemDataDic,
                  const plaf::Ref<CodeShare::UIItemGrid>& grid, const plaf::Ref<plaf::Label>& compoundLab,
                  bool& isOpen);
// A chosen recipe type: `self` closes, `onClickClose` runs when the button closes the NPC
// window, and the named window opens with (args, NPC id, NPC function). A name without a
// window template opens nothing and is logged.
void OnBtnsSelectItem(CodeShare::Form& self, CodeShare::UIItemSlot* slot, const BtnDic& popItemDataDic, ObjGUID pGUID,
                      const npc_function* npcFunc, const std::function<void()>& onClickClose);

// A list entry of a recipe's table lists, 0 (with a warning naming `what`) past its end.
uint32_t EntryOr0(std::span<const uint32_t> list, size_t i, const char* what);
float EntryOr0(std::span<const float> list, size_t i, const char* what);

// The materials of a recipe: each currency (id below 23) into the money cell (the last one
// stays; drawn at once or in the next frame), the rest appended to `list` as display records.
// True when gold (11) is among them.
bool FillMaterials(std::span<const uint32_t> demand, std::span<const uint32_t> nums, CodeShare::UIItemDataList& list,
                   qir_GameItemSlot* moneyCell, bool drawMoneyAtOnce);
// The money cell is no list's: it takes the first place before its first frame, else it hides
// itself there for good.
void PlaceMoneyCell(qir_GameItemSlot* moneyCell);
// The success rate of a probability: probability x 100 truncated toward zero, then "%".
std::string RateText(float probability);

// The hero's bag slots 0 to its capacity - 1, each item that exists.
void ForEachBagItem(const std::function<void(const std::shared_ptr<Item>& item)>& visit);
uint32_t BagCapacity();
// Empty places up to the bag's capacity after `n` records.
void PadToBag(CodeShare::UIItemDataList& list, size_t n);
// Binds the bag list to its grid padded to whole pages; the page count.
int32_t BindBagPages(CodeShare::UIItemGrid* grid, CodeShare::UIItemDataList& list);
// Calls `action` at the end of every drag of the grid's scroll view.
void OnBagDragFinished(CodeShare::UIItemGrid* grid, plaf::Component& owner, std::function<void()> action);
// A newly selected bag cell's model turns, the one left stops; then the tips of its item.
void SelectBagCell(CodeShare::UIItemSlot* select, CodeShare::UIItemSlot* previous);
// The tips of a cell's item without buttons; nothing without one.
void ShowCellTips(CodeShare::UIItemSlot* slot);

// The item compose request (424) for one piece of the record's product; nothing without one.
void SendCompose(const std::shared_ptr<CodeShare::UIGameItemData>& product);

// The rule toggle's state: the consume panel shown exactly when `isActive`, the rule text
// exactly when not.
void SetConsumeTempState(const plaf::Ref<plaf::GameObject>& consumeTemp, const plaf::Ref<plaf::Label>& ruleDes,
                         bool isActive);
// The recipe-type list opens or closes: `isOpen` flips and the list follows it.
void ToggleBtnsList(CodeShare::UIItemGrid* grid, bool& isOpen);
// The expand-bag button: prompt 10910 without an extension bag, else "EXBagForm".
void OpenExpandBag();
// The arrange button: the server arranges the bag (70).
void ArrangeBag();

// The recipe strip's arrows: a move of `step` units toward minX (left) or toward 0 (right),
// one move at a time, then every 0.01 s a step toward the target by frame time x 5, snapped
// when under 1 unit away.
class StripMove {
public:
    // The leftmost position of a strip of `cells` cells, `step` apart, three in view.
    static float MinX(float step, size_t cells) { return step * (3.0f - static_cast<float>(cells)); }

    StripMove(plaf::Component& owner, plaf::Vector3& endPos) : mOwner(owner), mEndPos(endPos) {}
    void TurnLeft(plaf::GameObject* strip, float minX, float step);
    void TurnRight(plaf::GameObject* strip, float step);
    bool Moving() const;

private:
    void Start(plaf::GameObject* strip, float dx);
    // One step of the move; false once the strip is at the target.
    bool MoveToEndPos(plaf::GameObject* strip);

    plaf::Component& mOwner;
    plaf::Vector3& mEndPos;
};

} // namespace ComposeShared
