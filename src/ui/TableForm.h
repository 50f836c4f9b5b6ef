// A window with child views, showing one of them at a time the way a tabbed dialog shows
// one page. The root is opened and closed by the window stacks; its children are entered
// and exited by the root.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/ObjectRef.h"
#include "platform/ui/Controls.h"
#include "ui/AnimationForm.h"
#include "ui/FUNC_FORM_ARG.h"

namespace CodeShare {

class TableForm : public AnimationForm {
public:
    plaf::Ref<plaf::Toggle> m_tgMyTab;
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

    // --- added slots ---
    // The child added under that tab id (mChildrenId), by its key name; nothing for an id
    // without a child.
    virtual void SetNextTable(FUNC_FORM_ARG type, bool isImme, bool isForce);
    virtual void SetNextTable(const std::string& keyname, bool isImme, bool isForce);
    virtual void SetNextTable(const std::string& keyname, const FormParamterPtr& arg);
    virtual bool IsActiveTableForm(FormType formType) const;

    TableForm* AddChild(const std::string& keyname, bool bNewPos);
    TableForm* AddView(const std::string& name);
    void RemoveChild(const std::string& keyname);
    TableForm* GetCurTable() const;
    TableForm* GetTable(const std::string& name) const;
    TableForm* GetParentTable() const { return mParentByKey.Get(); }
    bool IsActiveTable(const TableForm* t) const;
    const std::string& CurrentTable() const { return mCurrentTable; }
    const std::string& KeyName() const { return mKeyName; }

protected:
    void OnFrame() override;
    // A child view only deactivates: it stays under its parent and out of the pools.
    void HandBack() override;

private:
    void SwitchTable(const FormParamterPtr& arg);
    void OnEnter();
    void OnExit();
    bool IsChild(const std::string& keyname) const { return mChildren.count(keyname) > 0; }

    std::map<std::string, plaf::Ref<TableForm>> mChildren;
    std::map<FUNC_FORM_ARG, plaf::Ref<TableForm>> mChildrenId;  // children added by tab id
    plaf::Ref<TableForm> mParent;       // the window that instantiated this view
    plaf::Ref<TableForm> mParentByKey;  // the window that added this child by key name
    std::string mNextTable;
    std::string mCurrentTable;
    std::string mKeyName;
};

} // namespace CodeShare
