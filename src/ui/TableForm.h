// A window with child views, showing one of them at a time the way a tabbed dialog shows
// one page. The root is opened and closed by the window stacks; its children are entered
// and exited by the root. Children added by tab id also get a cell in the window's tab bar
// (a UIItemGrid bound to the tab records), shown while their function is unlocked.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/AnimationForm.h"
#include "ui/FUNC_FORM_ARG.h"
#include "ui/TabFormItemData.h"
#include "ui/UIItemGrid.h"

namespace CodeShare {

class TableForm : public AnimationForm {
public:
    using FormTabEnableCheckFunc = TabFormItemData::FormTabEnableCheckFunc;

    std::map<FUNC_FORM_ARG, plaf::Ref<TableForm>> mChildrenId;  // children added by tab id
    std::vector<std::shared_ptr<TabFormItemData>> mFormTabData;  // in the order the tabs were added
    plaf::Ref<plaf::Toggle> m_tgMyTab;
    plaf::Ref<UIItemGrid> m_gridTab;                       // the tab bar
    std::vector<plaf::Ref<plaf::Sprite>> mTableLineSprites;  // one line sprite per tab
    std::vector<plaf::Ref<UIItemSlot>> m_TabSlotList;        // the tab cells after the last rebuild
    // The tab id of the child to show: the first tab added, then the tab last picked.
    FUNC_FORM_ARG mOpenView{};
    plaf::Ref<plaf::GameObject> ChildContainer;
    std::function<void()> OnSelectChange;
    std::function<void()> OnOpenFinish;
    bool bForceSwitchTable = false;

    // --- overridden slots ---
    void OnReset() override;
    void SetupArg(const FormParamterPtr& p) override;
    void Open() override;
    void Close() override;
    void OnOpen() override;
    void OnClose() override;
    bool IsMustClose() const override;
    void IsMustClose(bool value) override;
    bool IsPlayingAnimation() const override;
    void RefreshRedDot() override;

    // --- added slots ---
    // The child added under that tab id (mChildrenId), by its key name; nothing for an id
    // without a child.
    virtual void SetNextTable(FUNC_FORM_ARG type, bool isImme, bool isForce);
    virtual void SetNextTable(const std::string& keyname, bool isImme, bool isForce);
    virtual void SetNextTable(const std::string& keyname, const FormParamterPtr& arg);
    virtual bool IsActiveTableForm(FormType formType) const;

    // Adds the child of a tab id (its auto_tableformconfig row names it) and its tab record.
    void AddChild(FUNC_FORM_ARG type, FormTabEnableCheckFunc EnableFunc);
    TableForm* AddChild(const std::string& keyname, bool bNewPos);
    // The key of the child added with that tab id, or "".
    std::string GetChildName(FUNC_FORM_ARG type) const;
    // Rebinds the tab bar to the visible tabs (dirty: the first tab when the open view's is hidden).
    void ResetFormTab(bool dirty);
    // The tab bar's selection: switches to the picked tab's child.
    void OnSelectTab(UIItemSlot* cell);
    // The line sprites under the visible tabs.
    void RefreshTableLine();
    TableForm* AddView(const std::string& name);
    void RemoveChild(const std::string& keyname);
    TableForm* GetCurTable() const;
    TableForm* GetTable(const std::string& name) const;
    TableForm* GetParentTable() const { return mParentByKey.Get(); }
    bool IsActiveTable(const TableForm* t) const;
    const std::string& CurrentTable() const { return mCurrentTable; }
    const std::string& KeyName() const { return mKeyName; }

protected:
    void Awake() override;
    void OnFrame() override;
    // A child view only deactivates: it stays under its parent and out of the pools.
    void HandBack() override;

private:
    void SwitchTable(const FormParamterPtr& arg);
    void OnEnter();
    void OnExit();
    bool IsChild(const std::string& keyname) const { return mChildren.count(keyname) > 0; }

    std::map<std::string, plaf::Ref<TableForm>> mChildren;
    plaf::Ref<TableForm> mParent;       // the window that instantiated this view
    plaf::Ref<TableForm> mParentByKey;  // the window that added this child by key name
    std::string mNextTable;
    std::string mCurrentTable;
    std::string mKeyName;
};

} // namespace CodeShare
