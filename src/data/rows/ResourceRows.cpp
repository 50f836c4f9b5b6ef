// The reading and writing code of the records of ResourceRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/ResourceRows.h"

ROW_RECORD_INSTANCE(ResourceModel)
ROW_RECORD_INSTANCE(ResourceSound)
ROW_RECORD_INSTANCE(ResourceTexture)
ROW_RECORD_INSTANCE(BundleDir)
ROW_RECORD_INSTANCE(MonsterSound)
ROW_RECORD_INSTANCE(ModleSound)
ROW_RECORD_INSTANCE(SoundCategory)
ROW_RECORD_INSTANCE(WeaponPoint)
ROW_RECORD_INSTANCE(WeaponKnifelight)
ROW_RECORD_INSTANCE(FashionCloth)
ROW_RECORD_INSTANCE(WeaponAdorn)
ROW_RECORD_INSTANCE(ElfConfig)
ROW_RECORD_INSTANCE(ElfEffect)
ROW_RECORD_INSTANCE(MountAct)
