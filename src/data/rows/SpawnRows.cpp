// The reading and writing code of the records of SpawnRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/SpawnRows.h"

ROW_RECORD_INSTANCE(CreatureSpawn::Flags)
ROW_RECORD_INSTANCE(CreatureSpawn)
ROW_RECORD_INSTANCE(StaticObjectSpawn::Flags)
ROW_RECORD_INSTANCE(StaticObjectSpawn)
ROW_RECORD_INSTANCE(TeleportPoint)
ROW_RECORD_INSTANCE(LandmarkPoint)
ROW_RECORD_INSTANCE(MapTransmit)
ROW_RECORD_INSTANCE(limitless_transmit)
ROW_RECORD_INSTANCE(TreasureMapHole)
ROW_RECORD_INSTANCE(WayPoint)
ROW_RECORD_INSTANCE(DoorPosition)
ROW_RECORD_INSTANCE(UITransmit)
ROW_RECORD_INSTANCE(TreasureMap)
ROW_RECORD_INSTANCE(Scriptable)
