// One window stack of a UI layer: opens windows by template name with their arguments,
// gives them depths, hides the window below a covering window, closes from the top and
// answers which window is on top. Entries may be open, hidden or closed (a window closed
// directly with Close stays an entry until the stack pops it).
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "ui/FormParamter.h"
#include "ui/FormType.h"

namespace CodeShare {

class Form;

class UILayerStack : public plaf::Component {
public:
    int Layer() const { return mLayer; }
    void SetLayer(int layer) { mLayer = layer; }

    int GetFormStackNum() const { return static_cast<int>(mFormStack.size()); }
    Form* TopForm() const;
    Form* PushForm(const std::string& formName, const FormParamterPtr& arg);
    Form* PushForm(const FormParamterPtr& arg);
    void PopForm();
    void PopAllFormUntilType(FormType formType);
    bool IsTopmostFormByName(const std::string& formName) const;
    bool IsTopmostFormByType(FormType formType) const;
    bool IsTopmostFormInShowByType(FormType formType) const;
    bool IsFormActive(FormType formType) const;
    Form* GetFormFromStack(FormType formType) const;
    Form* GetFormFromStack(const std::string& formName) const;
    Form* SwitchForm(const std::string& forName);
    Form* SwitchForm(Form* close, const std::string& openForm, const FormParamterPtr& arg);
    Form* SwitchFormOnce(const std::string& formName);
    void ClearForms();

    // The entries from the bottom (index 0) to the top.
    std::vector<Form*> Entries() const;
    // Whether a push is refused now: a loading window or a waiting box is on top.
    bool IsRefused() const;

protected:
    void PushPrepared(Form* f);
    // Hides (push) or re-shows (pop) the current top.
    void SetLayer(bool isPush);

private:
    // Opens `formName` with `arg`: reopens its entry, or prepares and pushes a new copy.
    Form* Push(const std::string& formName, const FormParamterPtr& arg, bool viaBag);
    // Reopens an entry that is already on the stack.
    Form* Reuse(Form* found, const FormParamterPtr& arg, bool viaBag);

    std::vector<plaf::Ref<Form>> mFormStack;  // back() is the top
    int mLayer = 0;
};

// Runs the tutorial check hook.
void RunTutorialCheck();
// Hands `arg` to the window while its object is active, then leaves the object inactive.
void SetupWhileActive(Form* f, const FormParamterPtr& arg);

} // namespace CodeShare
