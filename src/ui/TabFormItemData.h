// The record of one tab of a tabbed window: its auto_tableformconfig row, the window that
// owns the tab and the enable check its feature code handed over.
#pragma once

#include <functional>

#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"

class TableFormConfig;

namespace CodeShare {

class TableForm;

class TabFormItemData : public UIItemData {
public:
    using FormTabEnableCheckFunc = std::function<bool()>;

    explicit TabFormItemData(const TableFormConfig* row) : pFormInfo(row) {}

    const TableFormConfig* pFormInfo = nullptr;
    plaf::Ref<TableForm> pParentForm;
    FormTabEnableCheckFunc pEnableCheckFunc;
};

} // namespace CodeShare
