// The reading and writing code of the records of GuildRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/GuildRows.h"

ROW_RECORD_INSTANCE(GuildInformation)
ROW_RECORD_INSTANCE(GuildMember)
ROW_RECORD_INSTANCE(GuildApply)
ROW_RECORD_INSTANCE(GuildUseInfo)
ROW_RECORD_INSTANCE(AllianceInformation)
ROW_RECORD_INSTANCE(AllianceMember)
ROW_RECORD_INSTANCE(AllianceApply)
ROW_RECORD_INSTANCE(AlliancePost)
ROW_RECORD_INSTANCE(GangBaseData)
ROW_RECORD_INSTANCE(GuildSalary)
ROW_RECORD_INSTANCE(GuildSalaryEx)
ROW_RECORD_INSTANCE(GuildBuilding)
ROW_RECORD_INSTANCE(GuildCangKu)
ROW_RECORD_INSTANCE(GuildForge)
ROW_RECORD_INSTANCE(GuildFreight)
ROW_RECORD_INSTANCE(GuildPlantOrder)
ROW_RECORD_INSTANCE(GuildPlantSeed)
ROW_RECORD_INSTANCE(GuildPlantExchange)
ROW_RECORD_INSTANCE(GuildSkillLv)
