// The localised text tables. string_text_list is also the record of "text.bin".
#pragma once

#include "data/rows/RowFamily.h"

// One text per row: the key is (text type << 32) | id, one column per language.
class string_text_list : public RowRecord {
#define STRING_TEXT_LIST_FIELDS(F) \
    F(stringID, uint64)            \
    F(stringEN, string)            \
    F(stringCN, string)            \
    F(stringVN, string)
    ROW_RECORD(string_text_list, STRING_TEXT_LIST_FIELDS)
    ROW_TABLE("string_text_list", Hash, stringID)
};

// Server data; never loaded by the client.
class actvt_string_text_list : public RowRecord {
#define ACTVT_STRING_TEXT_LIST_FIELDS(F) \
    F(stringID, uint64)                  \
    F(stringEN, string)                  \
    F(stringCN, string)
    ROW_RECORD(actvt_string_text_list, ACTVT_STRING_TEXT_LIST_FIELDS)
    ROW_TABLE("actvt_string_text_list", Hash, stringID)
};
