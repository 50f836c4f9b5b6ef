/*
 * Keeps a tree of on/off markers and recomputes only the parts marked as changed. Features add
 * nodes with AddNode, and DirtyNode, called directly or through a hero attribute change, marks a
 * node and its ancestors. Update then walks down from the root, and CheckNode reads the stored
 * result, so a mark has no visible effect before the next Update. The tree owns the nodes through
 * childs, while dicNodes finds them by id. The static helpers at the end turn marker object names
 * into node ids.
 */
#include "ui/lists/RedDotManager.h"

#include <algorithm>

#include "app/MPEventManager.h"
#include "data/ObjectProperties.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/DecimalParse.h"
#include "ui/EnumNames.h"
#include "ui/FUNC_FORM_ARG.h"
#include "ui/FormType.h"
#include "ui/UiHooks.h"
#include "ui/ports/PetPort.h"
#include "ui/ports/WelfareVipPort.h"

namespace {

// Expands the same list as E_NODE_TYPE, so names and values cannot drift apart. The value 10000 is
// listed twice, as FORM_TYPE_END and as NODE_ROOT.
constexpr CodeShare::EnumName kNodeNames[] = {
#define RED_DOT_NODE_NAME_(name, value) {#name, value},
    RED_DOT_NODE_LIST(RED_DOT_NODE_NAME_)
#undef RED_DOT_NODE_NAME_
};

// Brings both property enums to one integer type so that a single switch can test them; constexpr
// is needed for use in case labels.
constexpr uint32_t Attr(ObjectProperties::PLAYER_PROPERTIES p) { return static_cast<uint32_t>(p); }
constexpr uint32_t Attr(ObjectProperties::UNIT_PROPERTIES p) { return static_cast<uint32_t>(p); }
using Player = ObjectProperties::PLAYER_PROPERTIES;

// Returns the slot itself, which lets callers test for or drop the instance without creating one.
std::unique_ptr<RedDotManager>& InstanceSlot() {
    UiHooks::Get();  // made first, so it outlives the instance, whose destructor leaves the hero
    static std::unique_ptr<RedDotManager> instance;
    return instance;
}

} // namespace

std::vector<uint32_t> RedDotManager::dirtyListOfMoney;
std::vector<uint32_t> RedDotManager::dirtyListOfLevel;

// --- nodes ---

std::shared_ptr<RedDotManager::RedDotNode> RedDotManager::RedDotNode::AddChild(uint32_t childType,
                                                                              RedDotCondition childCondition) {
    auto child = std::make_shared<RedDotNode>();
    child->type = childType;
    child->condition = std::move(childCondition);
    // Weak because the parent already owns the child; a strong link back would form a cycle that
    // is never freed.
    child->parent = weak_from_this();
    auto same = std::find_if(childs.begin(), childs.end(), [&](const auto& c) { return c.first == childType; });
    if (same != childs.end())
        same->second = child;
    else
        childs.emplace_back(childType, child);
    return child;
}

void RedDotManager::RedDotNode::Dirty(bool all) {
    dirty = true;
    dirtyRoot = dirtyRoot || all;
}

// A node marked only as dirty re-tests itself and asks its children, and clean children answer
// with their stored value. Example: tab A of a window turns on while tab B is clean and off; B
// returns at once, A reports a change, and the window becomes on even if its own condition is
// false.
bool RedDotManager::RedDotNode::Refresh(bool all) {
    dirtyRoot = all || dirtyRoot;
    if (!dirtyRoot && !dirty) return false;
    bool old = value;
    bool own = false;
    if (condition) own = condition();
    baseValue = own;
    value = own;
    bool changed = false;
    for (auto& [childType, child] : childs) {
        // Refresh stands left of the || so that it runs for every child; the other way round, the
        // first change would skip the remaining children.
        changed = child->Refresh(dirtyRoot) || changed;
        value = value || child->value;
    }
    dirty = false;
    dirtyRoot = false;
    return changed || value != old;
}

void RedDotManager::RedDotNode::Clear() {
    // With the marks gone too, conditions are not tested again until a new DirtyNode reaches the
    // node, so it stays off until then.
    dirty = false;
    dirtyRoot = false;
    value = false;
}

// --- the manager ---

RedDotManager& RedDotManager::Instance() {
    auto& slot = InstanceSlot();
    if (!slot) slot = std::make_unique<RedDotManager>();
    return *slot;
}

void RedDotManager::ResetInstance() {
    // Destroying the old instance first lets it unsubscribe before its successor subscribes.
    InstanceSlot().reset();
    dirtyListOfMoney.clear();
    dirtyListOfLevel.clear();
    InstanceSlot() = std::make_unique<RedDotManager>();
}

RedDotManager::RedDotManager() : root(std::make_shared<RedDotNode>()) {
    root->type = NODE_ROOT;
    Init();
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddEventHandlerOfObj(this, [](const MPEventArgs& args) {
            // Looks the instance up at call time instead of capturing this; with an empty slot the
            // event is dropped.
            if (auto& instance = InstanceSlot()) instance->OnMPEventHandler(args);
        });
}

RedDotManager::~RedDotManager() {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(this);
    if (mListensToHero)
        if (const auto& remove = UiHooks::Get().RemoveHeroAttrHandler) remove(this);
}

void RedDotManager::Init() { dicNodes[NODE_ROOT] = root; }

void RedDotManager::OnMPEventHandler(const MPEventArgs&) {}

std::string RedDotManager::NodeIdText(uint32_t id) { return CodeShare::FormTypeName(static_cast<int64_t>(id)); }

void RedDotManager::AddNode(uint32_t parent, uint32_t child, RedDotCondition condition) {
    auto it = dicNodes.find(parent);
    if (it == dicNodes.end()) {
        plaf::Log::Error("error : Please add node after adding the parent node." + NodeIdText(parent));
        return;
    }
    dicNodes[child] = it->second->AddChild(child, std::move(condition));
}

void RedDotManager::DirtyNode(uint32_t type) {
    auto it = dicNodes.find(type);
    // A full mark already covers the subtree, and the path upwards was marked along with it.
    // Unknown ids are ignored, so the dirty lists may name nodes that are not registered.
    if (it == dicNodes.end() || it->second->bDirtyRoot()) return;
    it->second->Dirty(true);
    for (std::shared_ptr<RedDotNode> up = it->second->parent.lock(); up; up = up->parent.lock()) up->Dirty(false);
}

void RedDotManager::Update() {
    if (!root->Refresh(false)) return;
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::RED_DOT_UPDATE);
}

bool RedDotManager::CheckNode(uint32_t nType) const {
    auto it = dicNodes.find(nType);
    return it != dicNodes.end() && it->second->value;
}

void RedDotManager::Clear() {
    for (auto& [id, node] : dicNodes) node->Clear();
}

void RedDotManager::InitMyAttrDataChanged() {
    if (const auto& add = UiHooks::Get().AddHeroAttrHandler) {
        // The handler captures this, so the destructor has to remove it; mListensToHero records
        // that there is something to remove.
        add(this, [this](uint32_t attrId) { OnAttrDataChanged(attrId); });
        mListensToHero = true;
    }
    InitWhenEnter();
}

void RedDotManager::InitWhenEnter() {
    if (const auto& reset = PetPort::Get().PetCultivateRDEbufInit) reset();
    if (const auto& reset = WelfareVipPort::Get().BenefitRDEbufInit) reset();
}

void RedDotManager::OnAttrDataChanged(uint32_t attrId) {
    const std::vector<uint32_t>* list = nullptr;
    switch (attrId) {
    case Attr(Player::PLAYER_FIELD_GOLD):
    case Attr(Player::PLAYER_FIELD_BIND_GOLD):
    case Attr(Player::PLAYER_FIELD_BIND_SILVER):
    case Attr(Player::PLAYER_FIELD_POWER):
        list = &dirtyListOfMoney;
        break;
    case Attr(ObjectProperties::UNIT_PROPERTIES::UNIT_FIELD_LEVEL):
        list = &dirtyListOfLevel;
        break;
    default:
        return;
    }
    const std::vector<uint32_t> ids = *list;  // a condition may register more marks meanwhile
    for (uint32_t id : ids) DirtyNode(id);
}

// --- markers named after nodes ---

bool RedDotManager::ENTryPrase4Str(const std::string& name, uint32_t& en) {
    en = 0;
    // Numbers win over names, then window kinds, tab ids and node names are tried in that order.
    // Both "10300" and "NODE_FACTION_PLAYER_APPLY" can lead to 10300.
    if (std::optional<uint32_t> number = CodeShare::ParseDecimal<uint32_t>(name)) {
        en = *number;
        return true;
    }
    std::optional<int64_t> value;
    if (auto form = CodeShare::FormTypeByName(name)) value = static_cast<int64_t>(*form);
    else if (auto tab = CodeShare::FuncFormArgByName(name)) value = static_cast<int64_t>(*tab);
    else value = CodeShare::EnumValueByName(kNodeNames, name);
    if (!value) return false;
    en = static_cast<uint32_t>(*value);
    return true;
}

void RedDotManager::RDListLoad4Enum(RedDotPairList& list) {
    // Runs first because the loop below dereferences both the pair and its marker. A pair whose
    // marker name cannot be parsed stays in the list without ids.
    std::erase_if(list, [](const auto& pair) { return !pair || !pair->gbRedDot; });
    for (auto& pair : list) {
        if (!pair->nIds.empty()) continue;
        uint32_t id = 0;
        if (ENTryPrase4Str(pair->gbRedDot.Get()->Name(), id)) pair->nIds.push_back(id);
    }
}

int32_t RedDotManager::RDPairSort4nids(const CodeShare::Form::RedDotPair& a, const CodeShare::Form::RedDotPair& b) {
    // Pairs without ids sort first: sizes 0 and 2 give -2, two empty pairs give 0. Otherwise only
    // the first id of each counts.
    if (a.nIds.empty() || b.nIds.empty())
        return static_cast<int32_t>(a.nIds.size()) - static_cast<int32_t>(b.nIds.size());
    return a.nIds[0] < b.nIds[0] ? -1 : a.nIds[0] > b.nIds[0] ? 1 : 0;
}
