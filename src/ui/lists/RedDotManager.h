// The red-dot tree: the state behind every red marker of windows, tabs and cells. A node is
// on when its own condition holds or any child is on. A change marks one node (and the path
// up to the root) dirty; the refresh (Update) re-evaluates only the dirty parts, from the
// root, and raises RED_DOT_UPDATE once when any value changed. Readers ask CheckNode.
//
// Node ids share one number space: window kinds (FormType), tab ids (FUNC_FORM_ARG) and the
// named ids of E_NODE_TYPE from 10000 on. Each feature registers its own nodes, parents
// before children, under NODE_ROOT.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/Form.h"

class MPEventArgs;

#define RED_DOT_NODE_LIST(X)                     \
    X(FORM_TYPE_END, 10000)                      \
    X(NODE_ROOT, 10000)                          \
    X(NODE_MAIN_MENU, 10001)                     \
    X(NODE_MAIN_TOP, 10002)                      \
    X(NODE_MOUNT_LEVEL_UP_ONE, 10100)            \
    X(NODE_MOUNT_LEVEL_UP_GRADE, 10101)          \
    X(NODE_MOUNT_AYAKASHI, 10102)                \
    X(NODE_ANGEL_ANGEL_ACTIVATE_UP, 10200)       \
    X(NODE_ANGEL_SWOED_ACTIVATE_UP, 10201)       \
    X(NODE_ANGEL_MARK_ACTIVATE_UP, 10202)        \
    X(NODE_FACTION_PLAYER_APPLY, 10300)          \
    X(NODE_FACTION_BONUS, 10301)                 \
    X(NODE_FACTION_DONATE, 10302)                \
    X(NODE_FACTION_RED_PACKET, 10303)            \
    X(NODE_FACTION_WORLD_RED_PACKET, 10304)      \
    X(NODE_FACTION_EMOLUMENT, 10305)             \
    X(NODE_FACTION_SKILL, 10306)                 \
    X(NODE_FACTION_UPGRADE, 10307)               \
    X(NODE_FACTION_STORAGE, 10308)               \
    X(NODE_FACTION_GANG_RED_PACKET, 10309)       \
    X(NODE_CAREERSCHANGE_QUEST1, 10400)          \
    X(NODE_CAREERSCHANGE_QUEST2, 10401)          \
    X(NODE_CAREERSCHANGE_QUEST3, 10402)          \
    X(NODE_CAREERSCHANGE_GOCHANGE, 10403)        \
    X(RD_EQUIP_STRENGTHEN_SLOT_BEGIN, 10500)     \
    X(RD_EQUIP_UPGRADE_SLOT_BEGIN, 10520)        \
    X(RD_EQUIP_ADDITION_SLOT_BEGIN, 10540)       \
    X(RD_EQUIP_GEMINLAY_SLOT_BEGIN, 10560)       \
    X(RD_EQUIP_WASH_SLOT_BEGIN, 10580)           \
    X(RD_EQUIP_ITEMSOUL_SLOT_BEGIN, 10600)       \
    X(RD_EQUIP_GEMINLAY_GEM_BEGIN, 10620)        \
    X(RD_EQUIP_WASH_BAPTIZE, 10680)              \
    X(RD_EQUIP_WASH_REFINE, 10700)               \
    X(RD_EQUIP_COMPOS_GEM_NORMAL, 10720)         \
    X(RD_EQUIP_COMPOS_GEM_SPECIAL, 10721)        \
    X(RD_EQUIP_COMPOS_QIHUN_COMPOS, 10725)       \
    X(RD_EQUIP_COMPOS_QIHUN_RECAST, 10726)       \
    X(RD_EQUIP_COMPOS_ORNAMENT_BEGIN, 10730)     \
    X(RD_EQUIP_COMPOS_HUNYU_BEGIN, 10740)        \
    X(RD_EQUIP_COMPOS_ITEM_BEGIN, 10750)         \
    X(RD_EQUIP_ORNAMENT_WASH_SLOT, 10760)        \
    X(RD_EQUIP_ORNAMENT_INLAY_SLOT, 10770)       \
    X(RD_EQUIP_ORNAMENT_CULTIVATE_SLOT, 10780)   \
    X(RD_PETS_NEIDAN_BEGIN, 10790)               \
    X(RD_SKILL_JUEXUE, 10800)                    \
    X(RD_LIFESKILL_TAB_BEGIN, 10900)             \
    X(RD_LIFESKILL_TAB_END, 11000)               \
    X(RD_LIFESKILL_SUB_BEGIN, 11100)             \
    X(RD_LIFESKILL_SUB_END, 11200)

class RedDotManager {
public:
    enum E_NODE_TYPE : uint32_t {
#define RED_DOT_NODE_ENUMERATOR_(name, value) name = value,
        RED_DOT_NODE_LIST(RED_DOT_NODE_ENUMERATOR_)
#undef RED_DOT_NODE_ENUMERATOR_
    };

    // A node's own test; a node without one counts as false.
    using RedDotCondition = std::function<bool()>;

    class RedDotNode : public std::enable_shared_from_this<RedDotNode> {
    public:
        uint32_t type = 0;
        bool value = false;
        RedDotCondition condition;
        std::weak_ptr<RedDotNode> parent;  // empty for the root (and once a parent is replaced)
        bool dirty = false;
        bool dirtyRoot = false;
        bool baseValue = false;
        // Children in the order they were added; a child added again takes its old place.
        std::vector<std::pair<uint32_t, std::shared_ptr<RedDotNode>>> childs;

        std::shared_ptr<RedDotNode> AddChild(uint32_t childType, RedDotCondition childCondition);
        // Marks the node; `all` also its whole subtree.
        void Dirty(bool all);
        // Re-evaluates the node (and its dirty children, or every child when `all` or the
        // node's own full mark holds); true when any value below or at it changed. A clean
        // node returns at once, keeping its values and its subtree's.
        bool Refresh(bool all);
        void Clear();
        bool bDirtyRoot() const { return dirtyRoot; }
    };

    using RedDotPairList = std::vector<std::shared_ptr<CodeShare::Form::RedDotPair>>;

    // Node ids marked dirty when the local player's money changes, or its level.
    static std::vector<uint32_t> dirtyListOfMoney;
    static std::vector<uint32_t> dirtyListOfLevel;

    std::shared_ptr<RedDotNode> root;
    std::map<uint32_t, std::shared_ptr<RedDotNode>> dicNodes;

    // The one instance, created on first use.
    static RedDotManager& Instance();
    // Replaces the instance with a new one and empties the dirty lists (tests).
    static void ResetInstance();

    RedDotManager();
    ~RedDotManager();
    RedDotManager(const RedDotManager&) = delete;
    RedDotManager& operator=(const RedDotManager&) = delete;

    // Registers `child` under the registered `parent`; refused with a log line otherwise.
    void AddNode(uint32_t parent, uint32_t child, RedDotCondition condition);
    // Marks a registered node (and its path up to the root) for the next refresh.
    void DirtyNode(uint32_t type);
    // The refresh: re-evaluates the dirty parts from the root and queues RED_DOT_UPDATE once
    // when anything changed.
    void Update();
    // True iff a node of that id is registered and on (as of the last refresh).
    bool CheckNode(uint32_t nType) const;
    bool CheckNode(E_NODE_TYPE type) const { return CheckNode(static_cast<uint32_t>(type)); }
    // Every registered node becomes off and clean; nodes and conditions stay.
    void Clear();
    // Listens to the local player's attribute changes, then InitWhenEnter.
    void InitMyAttrDataChanged();
    // Resets the red-dot caches of the pet cultivation view and the welfare hall.
    static void InitWhenEnter();

    // A marker name as a node id: a FormType name, a FUNC_FORM_ARG name, an E_NODE_TYPE name
    // or a decimal number; false (and en = 0) for any other text.
    static bool ENTryPrase4Str(const std::string& name, uint32_t& en);
    // Drops pairs without a marker and gives the id named by its marker to each pair
    // without ids.
    static void RDListLoad4Enum(RedDotPairList& list);
    static int32_t RDPairSort4nids(const CodeShare::Form::RedDotPair& a, const CodeShare::Form::RedDotPair& b);

    // The enumeration text of a node id as a window kind (refusal logs).
    static std::string NodeIdText(uint32_t id);

private:
    // Where the node tree is registered (the root under NODE_ROOT).
    void Init();
    // The event hook of the tree's event-driven marks; nothing of its own.
    void OnMPEventHandler(const MPEventArgs& args);
    void OnAttrDataChanged(uint32_t attrId);

    bool mListensToHero = false;
};
