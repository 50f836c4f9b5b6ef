/*
 * Builds the text of the mount tip and carries out its buttons. Awake registers one visibility
 * rule per button, SetupArg takes the arguments, OnOpen turns the item into its mount row and
 * skill rows, and OnReset writes the lines from those rows and the hero's current state. OnOpen
 * reads what SetupArg stored and OnReset reads what OnOpen resolved, so that order matters. A null
 * m_mountProto means that no row was found: the lines that depend on it are hidden and riding is
 * refused. Most click handlers send a request or post an event and then close the tip.
 */
#include "features/items/windows/MountTips.h"

#include <algorithm>
#include <array>
#include <span>

#include "app/GameTools.h"
#include "app/MPETypes.h"
#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "app/Utils.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/ObjectDef.h"
#include "data/rows/AttributeEnums.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemRows.h"
#include "data/rows/MountRows.h"
#include "data/rows/SpellRows.h"
#include "data/rows/SystemRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/tips/TipsShared.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "scene/SceneSetUpHooks.h"
#include "ui/FormParamter.h"
#include "ui/text/AttrToStringTools.h"
#include "ui/text/ColorTools.h"
#include "world/Hero.h"

namespace {

using CodeShare::TipBtnStatus;
using CodeShare::TipsOpenType;
using plaf::SetText;

constexpr uint32_t kTextReqLevel = 402;          // ItemTips_ReqLevel
constexpr uint32_t kTextCareer = 10410;          // ScriptText697
constexpr uint32_t kTextSkillWithCost = 13124;   // ScriptText832
constexpr uint32_t kTextRideIncrease = 18202;    // MOUNTTIPS_SKILLS_LAB
constexpr uint32_t kTextMountDurability = 6112;       // ScriptText213
constexpr uint32_t kTextExperience = 18200;      // MOUNTTIPS_EXPERIENCE_LAB
constexpr uint32_t kTextMountLevel = 18201;      // MOUNTTIPS_LEVEL_LAB
constexpr uint32_t kTextDisabledMap = 18104;     // MOUNT_DISABLED_MAPID_TIPS
constexpr uint32_t kTextMountLevelTooLow = 17409;     // EQUIP_LEVEL_TIPS
// The highest career number tested against an item's career mask; a career added above it would
// not be listed until this is raised.
constexpr int32_t kLastCareer = 11;
// The number of attribute groups, equal to the default size of m_attrDesList. Raising it also
// needs another label there and in the template.
constexpr size_t kGroups = 4;
// The colour tags stay even around an empty text, so the result is never empty. Callers therefore
// decide on visibility from the text before it is wrapped.
constexpr const char* kBlueText = "[78A9F1]{0}[-]";

// An empty list gives false, so a mount with no disabled maps is refused nowhere, and an empty
// exemption list exempts no mount.
bool HasId(std::span<const uint32_t> ids, uint32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The text is written even when the label is hidden, so a line of the previous mount cannot
// reappear when the label is next shown. A label the template leaves empty is skipped.
void ShowText(const plaf::Ref<plaf::Label>& label, bool shown, const std::string& text) {
    if (plaf::Label* l = label.Get()) {
        l->GetGameObject()->SetActive(shown);
        l->SetText(text);
    }
}

} // namespace

void MountTips::Awake() {
    RegisterBtns();
    ItemTipsBase::Awake();
}

const ItemTipsBase::Operations& MountTips::TipOperations() const {
    // Built once and shared by the windows of this class, since an entry holds no window and
    // receives it at the call. Call casts that window to MountTips, so the table must not be used
    // on another tip. A new handler can be reached by name from a template button only after it is
    // added here.
    static const Operations kOperations = {
        {"OnClickClose", &Call<MountTips, &MountTips::OnClickClose>},
        {"OnClickEquip", &Call<MountTips, &MountTips::OnClickEquip>},
        {"OnClickUnequip", &Call<MountTips, &MountTips::OnClickUnequip>},
        {"OnClickSell", &Call<MountTips, &MountTips::OnClickSell>},
        {"OnClickUpTradeBack", &Call<MountTips, &MountTips::OnClickUpTradeBack>},
        {"OnClickTradePutItem", &Call<MountTips, &MountTips::OnClickTradePutItem>},
        {"OnClickTradeOutItem", &Call<MountTips, &MountTips::OnClickTradeOutItem>},
        {"OnClickCB", &Call<MountTips, &MountTips::OnClickCB>},
        {"RegisterBtns", &Call<MountTips, &MountTips::RegisterBtns>},
        {"GetCareerLimitData", &Call<MountTips, &MountTips::GetCareerLimitData>},
        {"ResetSkillInfo", &Call<MountTips, &MountTips::ResetSkillInfo>},
        {"ResetAttrDes", &Call<MountTips, &MountTips::ResetAttrDes>},
        {"SetDurabilityInfo", &Call<MountTips, &MountTips::SetDurabilityInfo>},
        {"SetExperienceInfo", &Call<MountTips, &MountTips::SetExperienceInfo>},
        {"ResetLeftTime", &Call<MountTips, &MountTips::ResetLeftTime>},
    };
    return kOperations;
}

bool MountTips::IsSpecial() const { return item && item->IsSpecial(); }

bool MountTips::IsBound() const { return item && item->IsItemBinding(); }

// The list is cleared first because this function can also be called by name through
// TipOperations, and a second run must not add to the first. The rules read item and openType when
// they are evaluated, not now, so one registration serves later openings. The manager keeps the
// object pointers fetched here, so a button reference changed afterwards needs another call.
void MountTips::RegisterBtns() {
    m_TipsMgr.ClearAllStatus();
    auto opened = [this](TipsOpenType type) { return openType == type; };
    m_TipsMgr.AddBtn(TipBtnStatus::TakeOut, m_takeOut.Get(),
                     [=, this] { return !IsSpecial() && opened(TipsOpenType::RoleTradeOut) && !IsBound(); });
    m_TipsMgr.AddBtn(TipBtnStatus::PutIn, m_putIn.Get(), [=, this] { return !IsSpecial() && opened(TipsOpenType::RoleTradePut); });
    m_TipsMgr.AddBtn(TipBtnStatus::Equip, m_equip.Get(), [=, this] {
        // The guids compared as 32-bit values: the ridden mount offers no ride.
        const uint32_t ridden = static_cast<uint32_t>(Hero::Instance().GetEquipMountGuid());
        return item && ridden != item->GetGuid() && opened(TipsOpenType::RoleBag);
    });
    // No explicit this is captured because the copied helper "opened" already carries it.
    m_TipsMgr.AddBtn(TipBtnStatus::Unequip, m_unequip.Get(), [=] { return opened(TipsOpenType::RoleEquipBar); });
    m_TipsMgr.AddBtn(TipBtnStatus::Sell, m_sell.Get(), [=, this] { return item && item->CanSell() && opened(TipsOpenType::NPCShopSell); });
    // The open type alone is not enough: without a callback the button would have nothing to run.
    m_TipsMgr.AddBtn(TipBtnStatus::CallBack, m_cbBtn.Get(), [=, this] {
        return callBack && (opened(TipsOpenType::CallBack) || opened(TipsOpenType::WareHouse));
    });
    m_TipsMgr.AddBtn(TipBtnStatus::TradeBack, m_tradeBackBtn.Get(),
                     [=, this] { return !IsSpecial() && opened(TipsOpenType::TradeBack) && !IsBound(); });
}

void MountTips::SetupArg(const CodeShare::FormParamterPtr& p) {
    ItemTipsBase::SetupArg(p);
    // The base keeps the old value of an absent argument. A new callback without a caption would
    // thus show the caption of an earlier opening: after "Store" with its callback, an opening
    // with only a callback must give an empty caption.
    if (p && p->mArg2.has_value() && !p->mArg3.has_value()) m_btnName.clear();
}

void MountTips::OnOpen() {
    const auto& mounts = DBMgr::Instance().tblMountPrototype;
    // Cleared before the lookup, so that an item without a row does not show the data of the mount
    // opened before it.
    m_mountProto = nullptr;
    if (item && item->GetItemProp() && itemProto && !itemProto->itemParams.empty()) {
        // The row key joins the mount number and the item's mount level: a first parameter of 12
        // at level 3 gives 12003. Levels must stay below 1000, or the key would run into the rows
        // of the next number.
        const uint32_t key = itemProto->itemParams[0] * 1000u + item->GetItemProp()->itemMountLevel;
        m_mountProto = mounts->GetEntry(key);
    }
    m_mountReserCanUse = DataRules::GetGlobalValueU32Vals(global_value_Id::MountResetCanUse);
    m_mountSkillList.clear();
    if (m_mountProto) {
        const auto& skills = DBMgr::Instance().tblMountSkill;
        // Skill ids without a row are dropped here, so the skill text can use the entries without
        // a null test.
        for (uint32_t id : m_mountProto->spellIds)
            if (const MountSkill* skill = skills->GetEntry(id)) m_mountSkillList.push_back(skill);
    }
    m_TipsMgr.SetShowStatus(CodeShare::TipBtnsMgr::AllBtnStatus);
    if (m_TipsMgr.CheckCanBtnShow(TipBtnStatus::CallBack))
        if (auto* caption = m_cbBtn.Get()->GetComponentInChildren<plaf::Label>(true)) caption->SetText(m_btnName);
    // The base step comes last, so it runs with the rows, the button states and the caption of
    // this opening already in place.
    ItemTipsBase::OnOpen();
}

// A true result also means that m_mountProto is set, and OnClickEquip relies on that when it reads
// the disabled maps.
bool MountTips::CanRide() const {
    if (!m_mountProto) return false;
    const Hero& hero = Hero::Instance();
    // The level is tested for being negative before the cast. A level of -1 would otherwise turn
    // into 4294967295 and meet any requirement.
    if (hero.GetLevel() >= 0 && static_cast<uint32_t>(hero.GetLevel()) >= m_mountProto->reqLevel) return true;
    // The exemption covers a reborn hero whose level is low again: with a required level of 80, a
    // level 1 hero with one rebirth may ride if the mount id is in the list. The same hero without
    // a rebirth may not.
    return HasId(m_mountReserCanUse, m_mountProto->mountId) && hero.RebornNum() != 0;
}

void MountTips::OnReset() {
    ItemTipsBase::OnReset();
    m_TipsMgr.ResetBtns();
    // Without an item the buttons have been reset, but the labels below keep their former text.
    if (!item) return;
    if (plaf::Label* name = m_mountName.Get()) {
        name->SetText(item->ItemName());
        ColorTools::SetLabelColorByColorType(name, item->GetItemQualityColorType());
    }
    if (m_mountProto) {
        ShowText(m_levelReq, true, DataManager::GetText4UI(kTextReqLevel) + std::to_string(m_mountProto->reqLevel));
        // The colour comes from CanRide and not from a plain level comparison, so an exempt reborn
        // hero sees the line as met.
        ColorTools::SetLabelColorWhiteOrRed(m_levelReq.Get(), CanRide());
    } else {
        ShowText(m_levelReq, false, "");
    }
    GetCareerLimitData();
    ResetSkillInfo();
    ResetAttrDes();
    SetDurabilityInfo();
    SetExperienceInfo();
    ResetLeftTime();
    // The layout follows the text functions because they change label heights and hide lines; an
    // earlier call would arrange the old content.
    if (plaf::Table* table = attTable.Get()) table->Reposition();
    if (plaf::Grid* grid = btnGrid.Get()) grid->Reposition();
    // The scroll position is reset a frame later, once the new layout is in place. The lambda
    // holds a copy of the reference instead of this, and tests it, because the window may be gone
    // by then.
    GameTools::WaitOneFarmeDo([scroll = m_scrollView] {
        if (plaf::ScrollView* view = scroll.Get()) view->ResetPosition();
    });
}

// The career name depends on the transfer count as well as on the career. A career other than the
// hero's is wrapped in red. The line ends with a newline for joining, and the caller strips the
// last one.
std::string MountTips::GetCareerDetail(int32_t changCount, PlayerCareer careerId) const {
    const std::string name = DataManager::GetCareerTypeName(static_cast<uint32_t>(changCount), static_cast<uint32_t>(careerId));
    std::string line = DataManager::GetText4UI(kTextCareer, {FormatArg(name)});
    if (careerId != Hero::Instance().Career()) line = StringBuilderManager::Format("[c61e00]{0}[-]", line);
    return line + "\n";
}

void MountTips::GetCareerLimitData() {
    std::string text;
    // An item without a career limit has a mask of 0, which yields no lines and hides the label,
    // so no text means no restriction. With careers 1 and 3 allowed and a hero of career 1, two
    // lines appear and the second is red.
    const uint32_t limit = item ? item->GetCareerLimit() : 0;
    const int32_t transfers = Hero::Instance().GetTransferCount();
    for (int32_t career = 1; career <= kLastCareer; ++career)
        if (Utils::BIT_ISSET(limit, career)) text += GetCareerDetail(transfers, static_cast<PlayerCareer>(career));
    const std::string shown = CheckStr(text);
    ShowText(m_careerReq, !text.empty(), shown);
}

void MountTips::ResetSkillInfo() {
    const int32_t career = static_cast<int32_t>(Hero::Instance().Career());
    std::string lines;
    for (const MountSkill* skill : m_mountSkillList) {
        const auto& careers = skill->itemOccupationLimit;
        // A skill is listed only when its row names the hero's career. An empty list matches no
        // career, so such a skill is left out and not treated as open to everyone.
        if (std::find(careers.begin(), careers.end(), career) == careers.end()) continue;
        const std::string name = DataManager::GetSpellName(skill->spellID);
        const std::string cost = TipsShared::SpellCostText(skill->spellID);
        lines += (cost.empty() ? name : DataManager::GetText4UI(kTextSkillWithCost, {FormatArg(name), FormatArg(cost)})) + "\n";
    }
    ShowText(m_skillInfo, !lines.empty(), StringBuilderManager::Format(kBlueText, CheckStr(lines)));
}

void MountTips::ResetAttrDes() {
    // Clears every label in the list, including those past the fourth, which the final loop does
    // not reach.
    for (const plaf::Ref<plaf::Label>& label : m_attrDesList) SetText(label, "");
    std::array<std::string, kGroups> groups;
    if (m_mountProto) {
        const MountPrototype& row = *m_mountProto;
        // Parallel lists: only the positions that all of them have.
        const size_t n = std::min({row.attTypes.size(), row.attValues.size(), row.attDisplay.size()});
        const Hero& hero = Hero::Instance();
        for (size_t i = 0; i < n; ++i) {
            const std::string base = AttrToStringTools::GetAttrValueStr(row.attTypes[i], row.attValues[i]);
            // The test uses the formatted base value, before the hero's bonus. An attribute with a
            // base of zero is left out even if potential points would raise it, and so is a
            // percentage small enough to print as 0.00%.
            if (base == "0" || base == "0.00%") continue;
            const uint32_t group = row.attDisplay[i];
            // Display groups count from 1 in the table and from 0 in the array. A value of 0 or
            // above 4 belongs to no label, and the attribute is skipped.
            if (group < 1 || group > kGroups) continue;
            double value = row.attValues[i];
            // The two point lists may be shorter than the attribute lists, so they are checked by
            // position instead of limiting n. A type of 0 means no bonus. A base of 100 with a
            // factor of 2 and 40 points shows 180.
            if (i < row.pointtype.size() && i < row.pointmodulus.size() && row.pointtype[i] != 0) {
                const uint32_t cell = ObjectDef::S32POTENTIAL(static_cast<PotentialType>(row.pointtype[i]));
                value += row.pointmodulus[i] * hero.GetS32Value(cell);
            }
            groups[group - 1] += AttrToStringTools::FormatStrNameAndValueByString("{0}{1}\n", row.attTypes[i], value);
        }
        const GlobalValue* increase = DataRules::GetGlobalValue(global_value_Id::RideIncreaseRange);
        if (increase)
            for (uint32_t id : increase->u32Vals)
                if (id == row.mountId)
                    groups[1] += DataManager::GetText4UI(kTextRideIncrease) + std::to_string(increase->value) + "\n";
    }
    for (size_t i = 0; i < kGroups && i < m_attrDesList.size(); ++i) {
        // Changes every colon in the group, not only the first, so a line "Attack:120" reads
        // "Attack+120". The ride increase line goes through the same change.
        std::replace(groups[i].begin(), groups[i].end(), ':', '+');
        const std::string text = CheckStr(groups[i]);
        ShowText(m_attrDesList[i], !text.empty(), StringBuilderManager::Format(kBlueText, text));
    }
}

void MountTips::SetDurabilityInfo() {
    // The row's maximum only decides whether the line appears; the number shown is the item's own
    // current value. The item and its property record are read without a test because OnOpen sets
    // a row only when both exist.
    m_durabilityMax = m_mountProto ? m_mountProto->Durability : 0;
    if (m_durabilityMax == 0) {
        ShowText(m_durability, false, "");
        return;
    }
    ShowText(m_durability, true,
             DataManager::GetText4UI(kTextMountDurability) + ":" + std::to_string(item->GetItemProp()->itemCreatureLife));
}

void MountTips::SetExperienceInfo() {
    SetText(m_experience, "");
    // A cost of 0 hides the whole label, the mount level included, since both share one text.
    if (!m_mountProto || m_mountProto->costValue == 0) {
        ShowText(m_experience, false, "");
        return;
    }
    const inst_item_prop& prop = *item->GetItemProp();
    ShowText(m_experience, true,
             DataManager::GetText4UI(kTextExperience, {FormatArg(prop.itemMountExp), FormatArg(m_mountProto->costValue)}) +
                 "\n" + DataManager::GetText4UI(kTextMountLevel) + std::to_string(prop.itemMountLevel));
}

std::string MountTips::CheckStr(const std::string& s) {
    // Removes a single newline, so "a\n\n" becomes "a\n". The empty test must come first, because
    // back() on an empty string is undefined.
    if (!s.empty() && s.back() == '\n') return s.substr(0, s.size() - 1);
    return s;
}

// --- clicks ---

void MountTips::OnClickClose() { SafeClose(); }

void MountTips::OnClickEquip() {
    if (!item) return;
    // A refusal shows its message and leaves the tip open; the tip closes only once the checks are
    // passed. This check must stay ahead of the map test, which reads the mount row.
    if (!CanRide()) {
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(kTextMountLevelTooLow, true);
        return;
    }
    // The map id falls back to 0 when the scene hook gives no answer.
    const uint32_t mapId = AskHook<uint32_t>(SceneSetUpHooks::Get().CurrentMapId, 0u);
    if (HasId(m_mountProto->disabledmapid, mapId)) {
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(kTextDisabledMap, true);
        return;
    }
    // The local copy keeps the item alive during the request, even if the window's own item is
    // replaced meanwhile.
    std::shared_ptr<Item> ridden = item;
    if (ItemStorage* storage = Hero::Instance().GetItemStorage()) storage->EquipItem(ridden);
    OnClickClose();
}

void MountTips::OnClickUnequip() {
    std::shared_ptr<Item> mount = item;
    if (mount)
        if (ItemStorage* storage = Hero::Instance().GetItemStorage()) storage->DeEquipItem(mount);
    OnClickClose();
}

void MountTips::OnClickSell() {
    if (item)
        if (GameSession* session = GameSession::Instance()) session->SendMeltItem({{item->GetItemSlot(), item->GetOverlap()}});
    OnClickClose();
}

void MountTips::OnClickUpTradeBack() {
    // In another open type the click does nothing and the tip stays open, unlike the handlers that
    // always close.
    if (openType != TipsOpenType::TradeBack) return;
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddNewEvent(MPETypes::ITEM_UP_TRADE_BACK, 0, {std::shared_ptr<LookupItem>(item)});
    OnClickClose();
}

void MountTips::OnClickTradePutItem() {
    // This event and the take-out event below carry no arguments, so a receiver must know from its
    // own state which item is meant.
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::ROLE_TRADE_PUT_ITEM, 0, {});
    OnClickClose();
}

void MountTips::OnClickTradeOutItem() {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::ROLE_TRADE_TAKE_OUT, 0, {});
    OnClickClose();
}

void MountTips::OnClickCB() {
    // The callback runs while the tip is still open, and the tip closes afterwards whether or not
    // there was one.
    if (callBack) callBack();
    OnClickClose();
}
