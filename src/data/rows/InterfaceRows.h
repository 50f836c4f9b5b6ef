// Small interface tables: credits, tabs of tabbed windows, picture sizes.
#pragma once

#include "data/rows/RowFamily.h"

// One entry of the credits, shown in table order; showTime holds its start and end seconds.
class DevTeamIntroduce : public RowRecord {
#define DEVTEAMINTRODUCE_FIELDS(F) \
    F(ID, uint32)                  \
    F(textureName, string)         \
    F(showTime, list<float64>)
    ROW_RECORD(DevTeamIntroduce, DEVTEAMINTRODUCE_FIELDS)
    ROW_PLAIN_TABLE("auto_devteam_introduce")
};

// Data of the table editor; never loaded by the client.
class EditorTreeView : public RowRecord {
#define EDITORTREEVIEW_FIELDS(F) \
    F(etvType, uint32)           \
    F(etvTree, string)
    ROW_RECORD(EditorTreeView, EDITORTREEVIEW_FIELDS)
    ROW_TABLE("editor_tree_view", Hash, etvType)
};

// A tab of a tabbed window, by tab id.
class TableFormConfig : public RowRecord {
#define TABLEFORMCONFIG_FIELDS(F) \
    F(formid, uint32)             \
    F(formname, string)           \
    F(iconname, string)
    ROW_RECORD(TableFormConfig, TABLEFORMCONFIG_FIELDS)
    ROW_TABLE("auto_tableformconfig", Hash, formid)
};

// The display size of an interface picture; the first row with the path is used.
class uiitemtexturesetting : public RowRecord {
#define UIITEMTEXTURESETTING_FIELDS(F) \
    F(hashname, string)                \
    F(showtexturewidth, uint32)        \
    F(showtextureheight, uint32)       \
    F(texturename, string)
    ROW_RECORD(uiitemtexturesetting, UIITEMTEXTURESETTING_FIELDS)
    ROW_PLAIN_TABLE("uiitemtexturesetting")
};
