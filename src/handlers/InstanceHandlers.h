// The timed instances' family: Zuvuz Uvavor and its fake copy (695 to 697, 700, 701), Dazade Vidavi
// (703 to 705, the bridge 849), Red Fortress (709 to 712), Phantom Temple (716 to 719), Soul Square
// (721 to 725), Wolf Spirit Fortress (727 to 731), Maze (759 to 767), Imperial Fortress (772, 773)
// and Refine Tower (777 to 784). Most messages become events for the instance panels (UID 0,
// parameters in the message's types); the finish messages open the settlement windows; maze and
// tower messages go to their managers. "To end" groups are read entry by entry, so a cut entry
// fails in the read after the earlier entries' events.
// Main thread only.
#pragma once

#include <cstdint>

#include "net/NetPacket.h"
#include "net/PacketHandlerTable.h"
#include "net/SessionHandleStatus.h"

class InstanceHandlers {
public:
    // MainWindowRefreshTask's panel choice: the map's own panel, the Wolf Spirit Fortress's.
    static constexpr uint32_t kTaskPanelOfMap = 0, kTaskPanelWolfSoul = 1;
    // The bridge's fade into its "down" clip.
    static constexpr float kBridgeFadeSeconds = 0.3f;

    // Binds the built handlers into the table, once per fill.
    static void Register(PacketHandlerTable& table);

    static SessionHandleStatus HandleDemonsquareInfo(NetPacketPtr& pck);
    static SessionHandleStatus HandleDemonsquareRank(NetPacketPtr& pck);
    static SessionHandleStatus HandleDemonsquareFinish(NetPacketPtr& pck);
    static SessionHandleStatus HandleFakedemonsquareRank(NetPacketPtr& pck);
    static SessionHandleStatus HandleFakedemonsquareFinish(NetPacketPtr& pck);
    static SessionHandleStatus HandleBloodycastleInfo(NetPacketPtr& pck);
    static SessionHandleStatus HandleBloodycastleProgress(NetPacketPtr& pck);
    static SessionHandleStatus HandleBloodycastleFinish(NetPacketPtr& pck);
    static SessionHandleStatus HandleBoodycastleBridge(NetPacketPtr& pck);
    static SessionHandleStatus HandleRedfortressInfo(NetPacketPtr& pck);
    static SessionHandleStatus HandleRedfortressPhase(NetPacketPtr& pck);
    static SessionHandleStatus HandleRedfortressProgress(NetPacketPtr& pck);
    static SessionHandleStatus HandleRedfortressFinish(NetPacketPtr& pck);
    static SessionHandleStatus HandlePhantomtempleInfo(NetPacketPtr& pck);
    static SessionHandleStatus HandlePhantomtempleProgress(NetPacketPtr& pck);
    static SessionHandleStatus HandlePhantomtempleMystate(NetPacketPtr& pck);
    static SessionHandleStatus HandlePhantomtempleFinish(NetPacketPtr& pck);
    static SessionHandleStatus HandleSoulsquareInfo(NetPacketPtr& pck);
    static SessionHandleStatus HandleSoulsquareStatus1(NetPacketPtr& pck);
    static SessionHandleStatus HandleSoulsquareStatus2(NetPacketPtr& pck);
    static SessionHandleStatus HandleSoulsquareBox(NetPacketPtr& pck);
    static SessionHandleStatus HandleSoulsquareFinish(NetPacketPtr& pck);
    static SessionHandleStatus HandleWolfspirtsortressStart(NetPacketPtr& pck);
    static SessionHandleStatus HandleWolfspirtsortressSignSuccess(NetPacketPtr& pck);
    // Takes the altar's effect off and puts its signer back on the mount (nothing while the
    // battle panel is closed).
    static SessionHandleStatus HandleWolfspirtsortressSignFinish(NetPacketPtr& pck);
    // Updates the altars' signers, dismounts them, plays one effect per signed altar and
    // posts UpdateWolfSoulInfo (62); while the battle panel is closed only the fixed fields
    // are read.
    static SessionHandleStatus HandleWolfspirtsortressInfo(NetPacketPtr& pck);
    static SessionHandleStatus HandleWolfspirtsortressFinish(NetPacketPtr& pck);
    static SessionHandleStatus HandleMazeFinish(NetPacketPtr& pck);
    static SessionHandleStatus HandleMazeEnterMap(NetPacketPtr& pck);
    static SessionHandleStatus HandleMazePlayerPosition(NetPacketPtr& pck);
    static SessionHandleStatus HandleMazeExecuteTask(NetPacketPtr& pck);
    static SessionHandleStatus HandleMazeTimerCreateTime(NetPacketPtr& pck);
    static SessionHandleStatus HandleMazeKillNum(NetPacketPtr& pck);
    static SessionHandleStatus HandleMazeHurtVaule(NetPacketPtr& pck);
    static SessionHandleStatus HandleMazeTaskSuccess(NetPacketPtr& pck);
    static SessionHandleStatus HandleMazeTaskFailed(NetPacketPtr& pck);
    static SessionHandleStatus HandleImperialfortressInfo(NetPacketPtr& pck);
    static SessionHandleStatus HandleImperialfortressFinish(NetPacketPtr& pck);
    static SessionHandleStatus HandleRefineTowerUnequip(NetPacketPtr& pck);
    static SessionHandleStatus HandleRefineTowerEquipDamage(NetPacketPtr& pck);
    static SessionHandleStatus HandleRefineTowerDoNextStage(NetPacketPtr& pck);
    static SessionHandleStatus HandleRefineTowerSuccess(NetPacketPtr& pck);
    static SessionHandleStatus HandleRefineTowerTaskFailed(NetPacketPtr& pck);
    static SessionHandleStatus HandleRefineTowerKillNum(NetPacketPtr& pck);
    static SessionHandleStatus HandleRefineTowenPlayerNum(NetPacketPtr& pck);
    static SessionHandleStatus HandleRefineTowerFinalMonsterDead(NetPacketPtr& pck);
};
