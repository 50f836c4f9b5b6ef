// The local player's currencies, bank amounts and enough-money tests, the attribute reply
// and the fighting value of an attribute map, and the small career and value reads.
#include <algorithm>
#include <string>
#include <vector>

#include "app/AppGame.h"
#include "app/AppTime.h"
#include "app/GameTools.h"
#include "app/MPEventManager.h"
#include "app/PlafHelper.h"
#include "app/ServerValue.h"
#include "app/StringBuilderManager.h"
#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ObjectDef.h"
#include "data/ports/PromptPort.h"
#include "data/rows/CreatureRows.h"
#include "platform/Log.h"
#include "ui/text/ColorTools.h"
#include "world/Hero.h"
#include "world/MoveableController.h"

namespace {

using P64 = ObjectDef::PLAYER64_PROPERTIES;

constexpr uint64_t kEnoughMoneyTextId = 9502;
// Added to the career number to get the text id of its name: career 3 reads text 15003.
constexpr uint32_t kCareerNameTextBase = 15000;

// The id ranges of the attribute reply, in reply order.
struct AttributeRange {
    uint32_t first;
    uint32_t count;
};
// The reply holds bare values without ids, so these ranges alone decide which id each value gets.
// Together they cover 24 + 3 * 87 = 285 values; a wrong count or order would shift every value
// after it.
constexpr AttributeRange kAttributeRanges[] = {{1, 24}, {1001, 87}, {1101, 87}, {1201, 87}};

} // namespace

// --- currencies ---

int64_t Hero::GetMoney(CurrencyType moneyType) const { return GetS64Value(ObjectDef::S64CURRENCY(moneyType)); }

// The number is taken as a CurrencyType. GetCheque with a number takes a ChequeType and converts
// it first, so the two are not interchangeable.
int64_t Hero::GetMoney(uint32_t moneyType) const { return GetMoney(static_cast<CurrencyType>(moneyType)); }

int64_t Hero::GetCheque(ChequeType chequeType) const { return GetMoney(ObjectDef::CHEQUE2CURRENCY(chequeType)); }

int64_t Hero::GetCheque(uint32_t chequeType) const { return GetCheque(static_cast<ChequeType>(chequeType)); }

bool Hero::IsChequeEnough(ChequeType type, int64_t req) const { return GetCheque(type) >= req; }

// The number goes to GetCheque, so it is read as a ChequeType and not as a CurrencyType.
bool Hero::GetIsMoneyEnough(uint32_t moneyType, int64_t targetCount) const { return GetCheque(moneyType) >= targetCount; }

// The position in sBankCurrencies is also the number of the bank slot that GetBankMoney reads, so
// reordering that list would make it read other slots. A currency not in the list gives -1.
int32_t Hero::GetBankCurrencyIndex(CurrencyType moneyType) {
    const auto found = std::find(sBankCurrencies.begin(), sBankCurrencies.end(), moneyType);
    return found == sBankCurrencies.end() ? -1 : static_cast<int32_t>(found - sBankCurrencies.begin());
}

int64_t Hero::GetBankMoney(CurrencyType moneyType) const {
    const int32_t index = GetBankCurrencyIndex(moneyType);
    // A currency without a bank amount has none (the slot below the bank's is another currency).
    if (index < 0) return 0;
    return GetS64Value(static_cast<uint32_t>(ObjectDef::S64BANKCURRENCY(index)));
}

int64_t Hero::GetBankMoney(ChequeType chequeType) const { return GetBankMoney(ObjectDef::CHEQUE2CURRENCY(chequeType)); }

// Bound gold may be topped up with gold: a cost of 100 passes with 30 bound and 80 unbound. It
// does not work the other way round, so a cost in gold needs gold alone. The prompt appears only
// on a shortfall and only with popMsg set.
bool Hero::IsMoneyEnough(CurrencyType moneyType, int64_t nMoney, int32_t /*popSource*/, bool popMsg) const {
    if (GetMoney(moneyType) >= nMoney) return true;
    // Both amounts are the server's: their sum saturates.
    if (moneyType == CurrencyType::BindGold &&
        SaturatingAdd(GetMoney(CurrencyType::Gold), GetMoney(CurrencyType::BindGold)) >= nMoney)
        return true;
    if (!popMsg) return false;
    // The prompt names the missing currency; if the text cannot be formatted, it is shown as it
    // stands.
    const std::string text = StringBuilderManager::FormatArgsOrKeep(
        DataManager::GetTextById(kEnoughMoneyTextId), {FormatArg(DataManager::GetCurrencyTypeName(moneyType))},
        "enough-money text");
    RunHook(PromptPort::Get().PopPromptBubblingBox, text, false);
    return false;
}

std::string Hero::GetHaveChequeString(ChequeType chequeType, bool isBank) const {
    // A cheque type whose currency has no bank slot shows as 0 when the bank amount is asked for.
    const int64_t amount = isBank ? GetBankMoney(chequeType) : GetCheque(chequeType);
    int32_t colorType = 0;
    const std::string shown = GameTools::GetMoneyStrByCount(amount, static_cast<int32_t>(chequeType), colorType);
    return ColorTools::GetStringWithColorByColorType(shown, static_cast<CommonColorType>(colorType));
}

uint64_t Hero::m_vipTotleExp() const {
    return static_cast<uint64_t>(GetS64Value(static_cast<uint32_t>(P64::PLAYER64_FIELD_VIP_EXP)));
}

// --- attributes and fighting values ---

void Hero::HandleGetHeroAttributes(NetBuffer& pck) {
    const uint32_t usedPotential = pck.Read<uint32_t>();
    std::map<uint32_t, double> attributes;
    // Values get their ids by position: the first 24 become ids 1 to 24, and the 25th becomes
    // 1001. A Read that throws part way leaves both members below untouched.
    for (const AttributeRange& range : kAttributeRanges)
        for (uint32_t i = 0; i < range.count; ++i) attributes[range.first + i] = pck.Read<double>();
    // Only a complete reply replaces what is held.
    m_UsedPotenial = usedPotential;
    m_heroAttributes = std::move(attributes);
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::RefreshHeroAttributes);
}

// Adds the same value to each listed attribute that is held; an id listed twice gets it twice. Ids
// not held are not created, and only the first of them is logged, so a long list gives a single
// warning.
void Hero::AddAllStatus(const std::vector<uint32_t>& typeList, double value) {
    bool warned = false;
    for (uint32_t id : typeList) {
        const auto found = m_heroAttributes.find(id);
        if (found != m_heroAttributes.end()) {
            found->second += value;
        } else if (!warned) {
            warned = true;
            plaf::Log::Warning("AddAllStatus: attribute " + std::to_string(id) + " is not in the attribute map; skipped");
        }
    }
}

// The fighting value is a weighted sum: values 10 and 4 with factors 2 and 5 give 40. A null map
// gives 0.
double Hero::GetFightingByAttrMap(const std::map<uint32_t, double>* attrs) {
    if (!attrs) return 0;
    double sum = 0;
    for (const auto& [id, value] : *attrs) sum += value * DataManager::GetFightCapacityFactor(id);
    return sum;
}

double Hero::GetFightingByAttrMap(const std::map<uint32_t, std::vector<double>>* attrs) {
    if (!attrs) return 0;
    double sum = 0;
    for (const auto& [id, values] : *attrs) {
        // The factor depends on the id alone, so it is looked up once and used for all values of
        // that id.
        const double factor = DataManager::GetFightCapacityFactor(id);
        for (double value : values) sum += value * factor;
    }
    return sum;
}

// An id that is not held reads as 0, so the result cannot tell it from an attribute whose value is
// 0.
double Hero::GetAttribute(uint32_t id) const {
    const auto found = m_heroAttributes.find(id);
    return found == m_heroAttributes.end() ? 0 : found->second;
}

float Hero::GetSpeed() const {
    AppGame* game = AppGame::Instance();
    // The speed comes from the controller registered under the hero's id, not from the attribute
    // map. With no game, no such controller or one that cannot move, the result is 0.
    auto* controller = game ? dynamic_cast<MoveableController*>(game->GetLocatableController(Guid())) : nullptr;
    return controller ? controller->GetRealSpeed() : 0.0f;
}

// --- career and small values ---

bool Hero::IsOutAttackCareer() const {
    const uint32_t career = static_cast<uint32_t>(Career());
    // Career 0 ends here without a table lookup; a career without a row in the table also gives
    // false.
    if (career == 0) return false;
    const SectInfo* row = DBMgr::Instance().tblSectInfo->GetEntry(career);
    return row && row->IsOutAttack;
}

std::string Hero::GetCareerName() const {
    return DBMgr::GetText(static_cast<uint64_t>(static_cast<uint32_t>(Career())) + kCareerNameTextBase);
}

uint32_t Hero::GetSect() const { return DataManager::GetSectByCareer(static_cast<uint32_t>(Career())); }

uint32_t Hero::GetRoute() const { return DataManager::GetRouteByCareer(static_cast<uint32_t>(Career())); }

void Hero::SetHeroHeadIcon(plaf::Sprite* sprite) const {
    DataManager::SetPlayerHeadIcon(sprite, static_cast<uint32_t>(Career()), static_cast<uint32_t>(Gender()));
}

DateTime Hero::GetServerTime() const { return PlafHelper::ConvertIntDatetime(AppTime::RealServerTime()); }

int64_t Hero::GetUseAblePotentialPointValue() const {
    // Both sides are widened to signed before subtracting, so using more points than are held
    // gives a negative number: 5 held and 8 used give -3, not a huge unsigned value.
    return static_cast<int64_t>(GetPotentialPointValue()) - static_cast<int64_t>(m_UsedPotenial);
}
