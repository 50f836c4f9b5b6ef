/*
 * Shows an NPC's services as a grid of buttons and runs the one selected, including the paid
 * reduction of the hero's PK value. OnOpen fills the grid from the function's branch rows, grows
 * the backgrounds to fit, and works out the PK phase and price. A selection passes through level
 * and PK checks before a window opens. The stored PK value and price are refreshed at opening and
 * after a successful reduction.
 */
#include "features/quests/npc/NpcMutifunctionChatForm.h"

#include <algorithm>
#include <memory>

#include "app/MPEventArgs.h"
#include "app/MPETypes.h"
#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/ChequeType.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ObjectDef.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/NpcFunctionRows.h"
#include "data/rows/SystemRows.h"
#include "features/quests/npc/NpcCommands.h"
#include "features/quests/npc/NpcRequests.h"
#include "hud/PromptBoxMgr.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/MessageManager.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kComposeText = 4507;          // COMPOSE
constexpr uint32_t kCannotCreateGuildText = 1698;  // Family_NotCreate
constexpr uint32_t kCannotJoinGuildText = 1699;    // Family_NotJoin
constexpr uint32_t kRedNameLockedText = 15608;   // PKLEVELTOALL
constexpr uint32_t kReduceAskText = 15609;       // REDUCE_PK_LEVEL
constexpr uint32_t kReducedText = 15610;         // REDUCE_PK_LEVEL_SUCCESS
constexpr uint32_t kSwitchOverText = 15614;      // REDUCE_PK_LEVEL_SWITCHOVER
constexpr uint32_t kNothingToReduceText = 18215;  // REDUCE_PKLEVEL_ZERO_TIPS
constexpr uint32_t kBuyConfirmText = 2226;       // CapeView_BuyButtonConfirm
constexpr uint32_t kBuyCancelText = 2225;        // CapeView_BuyButtonCancel
constexpr size_t kLastPhase = 10;

// These three windows share a single compose button in the grid.
bool IsComposeWord(const std::string& word) {
    return word == "ComposeForm" || word == "ComposeWingForm" || word == "qir_BookSyntheticWindow";
}

void PromptOnce(uint32_t textId) { PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(textId), true); }

std::shared_ptr<CodeShare::FunctionBtnData> MakeButton(std::string name, const npc_function_branch& row) {
    auto button = std::make_shared<CodeShare::FunctionBtnData>();
    button->btnName = std::move(name);
    button->args = row.funcParams;
    button->isClose = row.isClose != 0;
    return button;
}

// Two buttons, with the close control and without count-down.
void AskTwice(const std::string& text, Response confirm) {
    MessageManager::Instance().PopMsgBox(text, DataManager::GetText4UI(kBuyConfirmText), std::move(confirm),
                                         DataManager::GetText4UI(kBuyCancelText), nullptr, nullptr, nullptr, false, true);
}

} // namespace

// A cell without data gets an empty caption, so no old one remains.
void NpcMutifunctionItemSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<CodeShare::FunctionBtnData>();
    if (plaf::Label* label = btnName.Get()) label->SetText(data ? data->btnName : std::string());
}

// The thresholds and prices are read once here, and GetCost uses them at each opening. The grid's
// callback holds a raw `this`, so it must not be called after the form is gone.
void NpcMutifunctionChatForm::Awake() {
    NpcFunctionForm::Awake();
    m_pvpValue = DataManager::GetGlobalValue(global_value_Id::PvpLevelsDemotionmoneyValues);
    RedNameValue = DataManager::GetGlobalValueU32Vals(global_value_Id::PvpRedNamePhaseValue);
    if (CodeShare::UIItemGrid* grid = itemGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnSelectItem(slot); };
}

void NpcMutifunctionChatForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    NpcFunctionForm::SetupArg(p);
    if (p) ReadNpcArgs(p->mArg0, p->mArg1, p->mArg2);
}

void NpcMutifunctionChatForm::OnOpen() {
    NpcFunctionForm::OnOpen();
    ShowBranchText(contentLbl, npcFunc, 0);
    GetItemData();
    // Needs the grid filled by GetItemData, since the growth is computed from the number of cells.
    SetBgHeight();
    GetCost();
}

void NpcMutifunctionChatForm::GetItemData() {
    itemDataList.clear();
    bool compose = false;
    const size_t count = npcFunc ? npcFunc->funcVParams1.size() : 0;
    // Starts at 1 because branch 0 is the window's text.
    for (size_t i = 1; i < count; ++i) {
        const npc_function_branch* row = Branch(npcFunc, i);
        if (!row) return;  // the list ends here; the grid keeps the cells it had
        if (IsComposeWord(NpcCommands::Word(row->funcParams))) {
            // The first compose row supplies the command and the close flag of the shared button;
            // later ones are skipped.
            if (compose) continue;
            compose = true;
            itemDataList.push_back(MakeButton(DataManager::GetText4UI(kComposeText), *row));
        } else {
            itemDataList.push_back(MakeButton(DataManager::GetNpcFunctionChatDesc(row->Id), *row));
        }
    }
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) grid->DataProvider(&itemDataList);
}

// Extra height for the rows beyond the first. With 7 buttons, 3 per line and cells 50 high, 7 / 3
// gives 2 plus 1 for the remainder, so 3 rows and a growth of 100. A maxPerLine of 0 counts as one
// row and gives no growth.
int NpcMutifunctionChatForm::BgGrowth() const {
    const CodeShare::UIItemGrid* grid = itemGrid.Get();
    if (!grid) return 0;
    const int n = grid->DataProvider() ? static_cast<int>(grid->DataProvider()->size()) : 0;
    const int p = grid->maxPerLine;
    const int rows = p > 0 ? n / p + (n % p != 0 ? 1 : 0) : (n > 0 ? 1 : 0);
    return rows > 1 ? static_cast<int>(static_cast<float>(rows - 1) * grid->cellHeight) : 0;
}

void NpcMutifunctionChatForm::GrowBgs(int amount) {
    for (const auto& bg : bgs)
        if (plaf::Sprite* sprite = bg.Get()) sprite->height += amount;
}

void NpcMutifunctionChatForm::SetBgHeight() { GrowBgs(BgGrowth()); }

// Computes the growth again instead of remembering it. The grid's data, line length and cell
// height must therefore be the same as when SetBgHeight ran, or the heights don't return to their
// start.
void NpcMutifunctionChatForm::RestoreBgHeight() { GrowBgs(-BgGrowth()); }

void NpcMutifunctionChatForm::GetCost() {
    PKValue = Hero::Instance().GetS64Value(ObjectDef::S64CURRENCY(CurrencyType::SlaughterValue));
    costnum = 0;
    // Only the phase values present count: at or above the last listed one is its phase
    // (at most 10); a phase without its own price costs the last listed price.
    size_t phase = 0;
    // Stops at the first threshold not reached, so the values must ascend. With 100, 200, 300 and
    // a PK value of 250, the phase is 2.
    while (phase < RedNameValue.size() && phase < kLastPhase && PKValue >= static_cast<int64_t>(RedNameValue[phase]))
        ++phase;
    // Below the first threshold, or without prices, the cost stays 0.
    if (phase == 0 || !m_pvpValue || m_pvpValue->u32Vals.empty()) return;
    const auto& prices = m_pvpValue->u32Vals;
    // Phase 2 takes prices[2]; with only two prices listed it takes the last, prices[1].
    costnum = phase < prices.size() ? prices[phase] : prices.back();
}

// Locks from the second threshold on: with 100 and 200, a value of 199 is free and 200 is locked.
// With fewer than two thresholds nothing is locked.
bool NpcMutifunctionChatForm::IsRedNameLocked() const {
    return RedNameValue.size() > 1 && PKValue >= static_cast<int64_t>(RedNameValue[1]);
}

uint32_t NpcMutifunctionChatForm::PaidCurrency() const { return m_pvpValue ? m_pvpValue->value : 0; }

// The order of the checks matters. Repairs and the PK reduction come before the red-name lock, so
// a locked hero can still use them, while the windows opened below are refused.
void NpcMutifunctionChatForm::OnSelectItem(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    const std::shared_ptr<CodeShare::FunctionBtnData> button = slot->GetItemData<CodeShare::FunctionBtnData>();
    if (!button) return;
    // Copied before a possible close, so the rest of the method doesn't read these from the form
    // afterwards.
    const ObjGUID npc = NpcGuid();
    const Creature* creature = pCreature;
    const npc_function* function = npcFunc;
    if (button->isClose) OnClickClose();
    const std::string word = NpcCommands::Word(button->args);
    const int32_t level = Hero::Instance().GetLevel();
    if (word == "FixSingleItem") return NpcCommands::FixSingleItem(npc);
    if (word == "FixAllItem") return NpcCommands::FixAllItem(npc);
    if (word == "WarAllianceCreateForm" &&
        level < static_cast<int64_t>(DataManager::GetGlobalValueValue(global_value_Id::CreateGuildTeamLvl)))
        return PromptOnce(kCannotCreateGuildText);
    // Joining takes its minimum level from the key of the same global row whose value limits
    // creating.
    if (word == "WarAllianceListForm" &&
        level < static_cast<int64_t>(DataManager::GetGlobalValueKey(global_value_Id::CreateGuildTeamLvl)))
        return PromptOnce(kCannotJoinGuildText);
    if (word == "ReducePKValueWindow") return ReducePKValueConduct();
    if (IsRedNameLocked()) return PromptOnce(kRedNameLockedText);
    // This window gets the creature pointer as its argument; the others get the command, the GUID
    // and the function row.
    if (word == "EvolutionStoneExchangeView")
        return NpcCommands::OpenWindow(word, std::make_shared<CodeShare::FormParamter>(std::any(creature)));
    NpcCommands::OpenWindow(word, std::make_shared<CodeShare::FormParamter>(std::any(button->args), std::any(npc),
                                                                           std::any(function)));
}

void NpcMutifunctionChatForm::OnClickClose() {
    // Takes off the height added at opening before the base closes the window, so it doesn't stay
    // on the backgrounds.
    RestoreBgHeight();
    NpcFunctionForm::OnClickClose();
}

void NpcMutifunctionChatForm::ReducePKValueConduct() {
    if (PKValue == 0) return PromptOnce(kNothingToReduceText);
    std::vector<FormatArg> args;
    args.emplace_back(costnum);
    args.emplace_back(DataManager::GetChequeTypeName(PaidCurrency()));
    // The confirmation may come after the window has gone, so the callback holds a reference and
    // checks it instead of capturing `this`.
    plaf::Ref<NpcFunctionForm> window(this);
    AskTwice(DataManager::GetText4UI(kReduceAskText, args), [window](MessageBox*) {
        if (auto* form = dynamic_cast<NpcMutifunctionChatForm*>(window.Get())) form->ReducePKBox();
    });
}

// Sends the request at once if the balance covers the price. With a price of 500 and a balance of
// 499, it first asks again, naming both currencies, and confirming sends the same request.
void NpcMutifunctionChatForm::ReducePKBox() {
    const ObjGUID npc = NpcGuid();
    if (Hero::Instance().GetCheque(PaidCurrency()) >= static_cast<int64_t>(costnum)) {
        NpcRequests::SendReducePKLevel(npc);
        return;
    }
    std::vector<FormatArg> args;
    args.emplace_back(DataManager::GetChequeTypeName(PaidCurrency()));
    args.emplace_back(DataManager::GetChequeTypeName(m_pvpValue ? m_pvpValue->key : 0));
    // Captures only the GUID, so this answer works without the window.
    AskTwice(DataManager::GetText4UI(kSwitchOverText, args), [npc](MessageBox*) { NpcRequests::SendReducePKLevel(npc); });
}

void NpcMutifunctionChatForm::OnMPEventHandler(const MPEventArgs& args) {
    NpcFunctionForm::OnMPEventHandler(args);
    if (args.Type != MPETypes::REDUCE_PK_LEVEL_SUCCESS) return;
    PromptOnce(kReducedText);
    // Reads the PK value again, so the price and the red-name lock follow the reduction while the
    // window stays open.
    GetCost();
}
