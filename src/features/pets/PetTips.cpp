/*
 * Fills and runs the tips window of one pet. SetupArg stores the pet and the mode, then OnOpen
 * draws the buttons, labels and attribute text from the client tables, while the durability line
 * waits for the server's reply in OnDurability. Clicks arrive by name through ReceiveUiMessage and
 * end in a request, another form or a plain close. The mode in openType decides the buttons and
 * the slot to empty, so it must be set before SetBtnState runs.
 */
#include "features/pets/PetTips.h"

#include <algorithm>
#include <map>

#include "app/CTimeZoneMgr.h"
#include "app/DateTime.h"
#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "app/TimeSpan.h"
#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemRows.h"
#include "data/rows/PetRows.h"
#include "features/items/Item.h"
#include "features/pets/PetMessages.h"
#include "features/pets/PetStorage.h"
#include "features/pets/PetTables.h"
#include "features/pets/PetWindowTools.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "ui/text/AttrToStringTools.h"
#include "ui/text/ColorTools.h"
#include "ui/widgets/UINormal3DModel.h"

namespace {

// The pet's type is added to this id: type 2 shows text 12251.
constexpr uint32_t kTextTypeBase = 12249;        // + petType
constexpr uint32_t kTextEvolvedName = 13027;     // PET_TIPS_NAME
constexpr uint32_t kTextBonusPeriod = 12210;     // PET_TIPS_TEXT_1
constexpr uint32_t kTextDurability = 12429;      // PET_NAIJIU
constexpr uint32_t kTextLimitLevel = 12430;      // PET_DATAONE
constexpr uint32_t kTextLimitDays = 12431;       // PET_DATATWO
constexpr uint32_t kTextLimitHours = 12432;      // PET_DATATHREE
constexpr uint32_t kTextSunday = 914;            // Week_Sunday7
constexpr uint32_t kTextMonday = 908;            // Week_Monday1 .. 913 Week_Saturday6
constexpr uint32_t kTextPvpSuffixEvolved = 13026;  // PET_TIPS_ONPVP
constexpr uint32_t kTextNoPvp = 13025;           // PET_TIPS_NOPVP
constexpr uint32_t kTextPvp = 13024;             // PET_TIPS_PVP
constexpr uint32_t kTextAdd = 849;               // Common_Add
constexpr const char* kResetTask = "ResetPosition";
constexpr plaf::UiColor kLevelColor{0.04f, 0.97f, 0.46f, 1};

// Sunday is day 0 but its text comes after Saturday's, so it needs its own case. Days 1 to 6 count
// on from Monday: 3 gives 908 + 3 - 1 = 910. A number above 6 gives an empty name.
std::string PetDayName(uint32_t day) {
    if (day == 0) return DataManager::GetText4UI(kTextSunday);
    if (day <= 6) return DataManager::GetText4UI(kTextMonday + day - 1);
    return {};
}

} // namespace

void PetTips::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    const PetPropPtr* pet = p ? CodeShare::ArgAs<PetPropPtr>(p->mArg0) : nullptr;
    // The window shares the record and does not look it up again, so it goes on showing this one
    // even after the storage loads a new list. Without a pet argument the pet is cleared, whereas
    // the mode below is kept.
    m_Pet = pet ? *pet : nullptr;
    if (const PET_TIPS_TYPE* mode = p ? CodeShare::ArgAs<PET_TIPS_TYPE>(p->mArg1) : nullptr) openType = *mode;
    // Read once per window; GetMainAttData uses the list to tell which attribute ids are shown as
    // percentages.
    if (!m_FloatPointAddID) m_FloatPointAddID = DataManager::GetGlobalValueU32Vals(global_value_Id::FloatingPointAttID);
}

void PetTips::OnOpen() {
    TableForm::OnOpen();
    // The reply may come when the window is gone or shows another pet, hence the Ref and the pet
    // id captured now. With no session the callback runs right here with an error, which
    // OnDurability ignores.
    if (m_Pet)
        if (PetStorage* storage = PetStorage::OfHero())
            storage->SendGetPetDurable(m_Pet->guid, [ref = plaf::Ref<PetTips>(this), petId = m_Pet->Id](NetBuffer& reply, int32_t err, bool) {
                if (PetTips* tips = ref.Get()) tips->OnDurability(reply, err, petId);
            });
    SetBtnState();
    if (plaf::Grid* grid = btnGrid.Get()) grid->Reposition();
    GetItemData();
    GetMainAttData();
    if (plaf::Table* t = attTable.Get()) t->Reposition();
    // Stopping first keeps a reset left from an earlier opening from running beside the new one.
    StopTask(kResetTask);
    StartTask(kResetTask, ResetPosition());
}

plaf::Task PetTips::ResetPosition() {
    // OnOpen has just changed texts and buttons, so scrolling and table layout wait until that
    // frame is done.
    co_await plaf::EndOfFrame{};
    if (plaf::ScrollView* view = scrollView.Get()) view->ResetPosition();
    if (plaf::Table* t = table.Get()) t->Reposition();
}

void PetTips::SetBtnState() {
    const bool buttons = openType != PET_TIPS_TYPE::NOBTN && m_Pet;
    const PetPrototype* proto = m_Pet ? PetTables::Prototype(*m_Pet) : nullptr;
    plaf::SetActive(equipBtn, openType == PET_TIPS_TYPE::NONE);
    plaf::SetActive(helpBtn, openType == PET_TIPS_TYPE::NONE);
    plaf::SetActive(unloadBtn, openType == PET_TIPS_TYPE::EQUIP || openType == PET_TIPS_TYPE::HLEP);
    // Evolving needs a pet that has not evolved yet and stands at exactly its prototype's top
    // level.
    plaf::SetActive(evoBtn, buttons && proto && !m_Pet->isEvolved && m_Pet->level == proto->petUpgradeMaxLevel);
    plaf::SetActive(upBtn, buttons && PetItemDataSlot::CanLevelUp(*m_Pet));
    // Cleared first so that a callback from an earlier mode cannot empty a slot when this opening
    // offers no take-out button.
    unloadCallback = nullptr;
    if (openType == PET_TIPS_TYPE::EQUIP || openType == PET_TIPS_TYPE::HLEP) {
        const PetEquipSlotType slot = openType == PET_TIPS_TYPE::EQUIP ? PetEquipSlotType::Equip : PetEquipSlotType::Help;
        // Holds the slot by value and not the window, so the reply can still be handled after
        // OnClickUnLoadEquip has closed the tips and reset openType. Only result 0 posts the
        // refresh event.
        unloadCallback = [slot] {
            if (PetStorage* storage = PetStorage::OfHero())
                storage->SendUnequip(slot, [](NetBuffer& reply, int32_t err, bool) {
                    const std::optional<int32_t> result = PetStorage::ResultOf(reply, err);
                    if (result && *result == 0)
                        if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::EVENT_REFRESH_PET_DATA);
                });
        };
    }
}

void PetTips::GetItemData() {
    const PetPrototype* proto = m_Pet ? PetTables::Prototype(*m_Pet) : nullptr;
    if (!proto) {
        for (const auto* label : {&itemNameLbl, &itemLevelLbl, &itemTypeLbl, &itemBaseLbl, &itemTimeLbl}) plaf::SetText(*label, "");
        return;
    }
    // A temporary Item made from the prototype's item id supplies the name; the quality color
    // comes from the item prototype instead.
    std::shared_ptr<Item> item = Item::FakeFromItemTypeID(proto->ItemID, 0, 0);
    std::string name = item ? item->GetName() : std::string();
    if (m_Pet->isEvolved) name = StringBuilderManager::Format("{0}{1}", name, DataManager::GetText4UI(kTextEvolvedName));
    plaf::SetText(itemNameLbl, name);
    if (plaf::Label* label = itemNameLbl.Get())
        if (const ItemPrototype* itemProto = DataManager::GetItemPrototype(proto->ItemID))
            label->color = DataManager::GetItemQualityTextColor(itemProto->itemQuality);
    plaf::SetText(itemLevelLbl, m_Pet->isEvolved ? std::string("LevelMax")
                                           : "Level" + std::to_string(m_Pet->level) + "/Leve" + std::to_string(proto->petUpgradeMaxLevel));
    if (plaf::Label* label = itemLevelLbl.Get()) label->color = kLevelColor;
    plaf::SetText(itemTypeLbl, DataManager::GetText4UI(kTextTypeBase + proto->petType));
    plaf::SetText(itemBaseLbl, "");
    // The bonus ends multiAttrDuration days of 24 hours after getTime: with 7, the date shown lies
    // 168 hours later.
    const DateTime until = CTimeZoneMgr::GetDateTimeByStamp(static_cast<uint64_t>(m_Pet->getTime)) +
                           std::chrono::duration_cast<TimeSpan>(std::chrono::hours(24) * proto->multiAttrDuration);
    plaf::SetText(itemTimeLbl, DataManager::GetText4UI(kTextBonusPeriod, {DataManager::DateTimeToStringYMDChinese(until, " "), proto->multiAttr}));
    // This is a key into tblCharPrototype, whose row holds the id of the model drawn. An evolved
    // pet takes the key from its evolution row. When no character row is found, model 0 is passed.
    uint32_t charKey = proto->modelId;
    if (m_Pet->isEvolved) {
        const PetEvolution* evolution = PetTables::Evolution(m_Pet->Id);
        charKey = evolution ? evolution->modelId : 0;
    }
    const CharPrototype* character = DBMgr::Instance().tblCharPrototype->GetEntry(charKey);
    if (UINormal3DModel* model = itemModel.Get()) model->ResetModel(character ? character->modelId : 0, 0, 0);
}

// The first limit that is set wins, in the order hero level, week days, hours, so a pet with
// several shows just one.
std::string PetTips::LimitText() const {
    const PetPrototype* proto = m_Pet ? PetTables::Prototype(*m_Pet) : nullptr;
    if (!proto) return {};
    if (proto->limitHeroLevel != 0) return DataManager::GetText4UI(kTextLimitLevel, {proto->limitHeroLevel});
    if (!proto->limitWeekDays.empty()) {
        std::string days;
        for (size_t i = 0; i < proto->limitWeekDays.size(); ++i) days += (i ? "、" : "") + PetDayName(proto->limitWeekDays[i]);
        return DataManager::GetText4UI(kTextLimitDays, {days});
    }
    // The values are in seconds and only the first two are shown, as whole hours: {36000, 79200}
    // gives 10 and 22. A missing second value gives 0.
    const auto& ranges = proto->limitTimeRanges;
    if (!ranges.empty())
        return DataManager::GetText4UI(kTextLimitHours, {ranges[0] / 3600, ranges.size() > 1 ? ranges[1] / 3600 : 0u});
    return {};
}

// Builds the limit text, the attribute names each followed by "/", and one number with its unit
// and a PVP or PVE note. The names and the base number come from the upgrade row, but text is
// added only when the pet's id has an evolution row, even if the pet has not evolved yet.
void PetTips::GetMainAttData() {
    plaf::SetActive(tisi, m_Pet && m_Pet->level < 2);
    // These fields live as long as the window, so a "%" or an evolution bonus left from the last
    // pet would otherwise show on this one.
    upValue = jieValue = 0;
    bfh.clear();
    StringBuilderManager& builders = StringBuilderManager::Instance();
    std::string* text = builders.GetBuilder();
    itemAttGroup.clear();
    if (m_Pet) {
        if (const PetUpgrade* row = PetTables::Upgrade(*m_Pet)) {
            for (size_t i = 0; i < row->otherAttrIds.size(); ++i) {
                const uint32_t id = row->otherAttrIds[i];
                double value = i < row->otherAttrValues.size() ? row->otherAttrValues[i] : 0;
                // Attributes in this list are stored as fractions: 0.25 becomes 25 and turns the
                // unit to "%".
                if (m_FloatPointAddID && std::find(m_FloatPointAddID->begin(), m_FloatPointAddID->end(), id) != m_FloatPointAddID->end()) {
                    bfh = "%";
                    value *= 100;
                }
                itemAttGroup.push_back(id);
                // The names share a single number, the value of the last attribute in the row.
                upValue = value;
            }
        }
        if (const PetEvolution* evolution = PetTables::Evolution(m_Pet->Id)) {
            *text += LimitText();
            // The bonus counts only once the pet has evolved. The line shows the sum, so an
            // upValue of 25 and a jieValue of 5 give 30.
            if (m_Pet->isEvolved && !evolution->otherAttrValues.empty()) jieValue = evolution->otherAttrValues[0];
            for (uint32_t id : itemAttGroup) *text += AttrToStringTools::GetAttrTypeNameById(id) + "/";
            std::string suffix;
            // The first attribute alone decides the note; with no attributes there is none.
            const std::string kind = itemAttGroup.empty() ? std::string() : DataManager::GetPVPorPVE(itemAttGroup.front());
            if (kind == "PVP")
                suffix = m_Pet->isEvolved ? DataManager::GetText4UI(kTextPvpSuffixEvolved)
                                          : DataManager::GetText4UI(kTextNoPvp) + "\n" + DataManager::GetText4UI(kTextPvp);
            else if (kind == "PVE")
                suffix = DataManager::GetText4UI(kTextNoPvp);
            *text += StringBuilderManager::Format("{3}+{0}{1}{2}", upValue + jieValue, bfh, suffix, DataManager::GetText4UI(kTextAdd));
        }
    }
    // The string from GetBuilder goes back here, so a return added above this line would have to
    // free it as well.
    plaf::SetText(mainAttLbl, builders.FreeBuilder(text));
    ColorTools::SetLabelColorByColorType(mainAttLbl.Get(), CommonColorType::Quality_Blue);
}

void PetTips::OnDurability(NetBuffer& reply, int32_t err, uint32_t petId) {
    const std::optional<int32_t> result = PetStorage::ResultOf(reply, err);
    // A timeout or a lost connection leaves the line as it is. A refusal, an unreadable reply or a
    // pet without durability hides it further down.
    if (err != 0) return;
    PetDurableReply durable;
    bool read = result && *result == 0;
    if (read) {
        try {
            netmsg::Decode(durable, reply, "(the pet durability reply)");
        } catch (const std::exception& e) {
            plaf::Log::Error(std::string("pets: ") + e.what());
            read = false;
        }
    }
    const PetPrototype* proto = PetTables::Prototype(petId);
    const uint32_t full = proto ? proto->Durability : 0;
    if (!read || full == 0) {
        plaf::SetActive(itemDurailityLbl, false);
        return;
    }
    // Both numbers are scaled down by this divisor: full 1000, used 250 and divisor 10 show 75 and
    // 100. A divisor of 0 shows two zeros and avoids the division.
    const uint32_t divisor = DataManager::GetGlobalValueValue(global_value_Id::EquipDurableReduceNum);
    // The reply tells how much is used up. The numbers are unsigned, so a use above the full value
    // must be caught or the difference would wrap to a huge one.
    const uint32_t left = durable.used > full ? 0 : full - durable.used;
    plaf::SetActive(itemDurailityLbl, true);
    plaf::SetText(itemDurailityLbl, DataManager::GetText4UI(kTextDurability, {divisor ? left / divisor : 0u, divisor ? full / divisor : 0u}));
}

void PetTips::SendToSlot(PetEquipSlotType slot) {
    PetStorage* storage = PetStorage::OfHero();
    if (!m_Pet || !storage) return;
    // The window may be gone when the reply comes; the refresh event is posted all the same, and
    // only the closing depends on the Ref.
    storage->SendEquip(m_Pet->guid, slot, [ref = plaf::Ref<PetTips>(this)](NetBuffer&, int32_t err, bool) {
        if (err != 0) return;
        if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::EVENT_REFRESH_PET_DATA);
        if (PetTips* tips = ref.Get()) tips->OnClickClose();
    });
}

void PetTips::OnClickUnLoadEquip() {
    if (unloadCallback) unloadCallback();
    OnClickClose();
}

// The tips close before the new form is pushed, because CloseSelf pops only a top window and could
// leave the tips open beneath it. The local copy keeps the pet at hand whatever closing does to
// this window.
void PetTips::OpenGrowth(const char* window) {
    PetPropPtr pet = m_Pet;
    OnClickClose();
    CodeShare::PushMainForm(window, std::make_shared<CodeShare::FormParamter>(pet));
}

void PetTips::OnClickClose() {
    // Reset even when CloseSelf pops nothing, so that a later opening without a mode offers equip
    // and help again.
    openType = PET_TIPS_TYPE::NONE;
    PetWindowTools::CloseSelf(*this);
}

bool PetTips::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    using Handler = void (PetTips::*)();
    // Built once, at the first message. The keys must equal the names the widgets send; a name not
    // listed returns false and does nothing.
    static const std::map<std::string_view, Handler> kHandlers = {
        {"OnClickEquip", &PetTips::OnClickEquip},         {"OnClickHelp", &PetTips::OnClickHelp},
        {"OnClickUnLoadEquip", &PetTips::OnClickUnLoadEquip}, {"OnClickEvolution", &PetTips::OnClickEvolution},
        {"OnClickUpGrade", &PetTips::OnClickUpGrade},     {"OnClickSell", &PetTips::OnClickSell},
        {"OnClickClose", &PetTips::OnClickClose},
    };
    auto it = kHandlers.find(message);
    if (it == kHandlers.end()) return false;
    (this->*it->second)();
    return true;
}
