// Tables of the server's data that the client carries but never loads.
#pragma once

#include "data/rows/RowFamily.h"

// Declares three flat records whose fields are all scalars or strings, so each field goes through
// the plain codec call. Two are keyed by their first field; the other is found by position.
class inst_configure : public RowRecord {
#define INST_CONFIGURE_FIELDS(F) \
    F(cfgID, uint32)             \
    F(cfgValue, string)
    ROW_RECORD(inst_configure, INST_CONFIGURE_FIELDS)
    ROW_TABLE("inst_configure", Hash, cfgID)
};

// Id is an ordinary field here, not a key: GetTableKeyValue returns 0 for every row.
class inst_instruction : public RowRecord {
#define INST_INSTRUCTION_FIELDS(F) \
    F(Id, uint32)                  \
    F(playerId, uint32)            \
    F(funcType, uint32)            \
    F(funcArgs, string)            \
    F(createTime, int64)
    ROW_RECORD(inst_instruction, INST_INSTRUCTION_FIELDS)
    ROW_PLAIN_TABLE("inst_instructions")
};

class harness_changel : public RowRecord {
#define HARNESS_CHANGEL_FIELDS(F) \
    F(ID, uint32)                 \
    F(ExchangelID, uint32)        \
    F(awardFlags, uint32)
    ROW_RECORD(harness_changel, HARNESS_CHANGEL_FIELDS)
    ROW_TABLE("auto_harness_changel", Hash, ID)
};
