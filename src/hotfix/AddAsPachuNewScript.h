// The template binder: a component beside a forwarding component (CanAddPachuWindows.h,
// CanAddPachuCells.h) that names the patch-added class the forwarder is to carry and keeps
// the values its fields had when the template was authored. Its creation hook binds the
// forwarder (which creates the instance in the patch and runs its "Init") and writes the
// saved values into the instance's fields, so a window, cell or component whose code lives
// only in a patch comes up configured like a built-in one.
//
// The values are saved while authoring by SaveArgs from a development-time component on
// the same object: a component class marked with CanAddPachuAttribute under the patch class
// name, whose factory fields hold the configuration.
//
// The saved values come from downloaded bundles: a name twice, or a text that its kind's
// parser rejects, ends the load with an error (logged by the engine); a path resolves only
// below its root ("self": this object, "base": m_baseParent), never through "..".
#pragma once

#include <string>
#include <vector>

#include "hotfix/AddAsPachuScriptArgs.h"
#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace Pachu::Extender {

class CanAddPachu_Base;

class AddAsPachuNewScript : public plaf::Component {
public:
    // The engine's type name of a scene object, as references to one are saved.
    static constexpr const char* kSceneObjectTypeName = "GameObject";

    plaf::Ref<plaf::GameObject> m_baseParent;  // root of the "base" paths
    std::string m_tgtName;                     // the patch class name
    plaf::Ref<plaf::Component> m_pachuAddCmp;  // the forwarder to bind
    std::vector<AddAsPachuScriptArgs> m_args;  // the saved values
    // The saved values by name (exact keys), in the order they were added; rebuilt by the
    // creation hook.
    std::vector<AddAsPachuScriptArgs> m_savedCompArgs;

    // Authoring: saves the development-time component's fields into m_args; true when
    // anything changed. A reference to m_baseParent itself or outside it throws PachuError.
    bool SaveArgs();
    // Binds the forwarder and writes the saved values (the creation hook's second half).
    void LoadComp();

    // The component class (for templates).
    static void RegisterClass();

protected:
    // The creation hook runs at the first enable, once the template's fields are set.
    void OnEnabled() override;

private:
    const AddAsPachuScriptArgs* FindSaved(const std::string& name) const;
    void LoadReference(CanAddPachu_Base& forwarder, const AddAsPachuScriptArgs& saved);
    // The saved form of a reference field to `target` (a scene object, or the object of a
    // referenced component named `typeName`).
    AddAsPachuScriptArgs SaveReference(const std::string& field, plaf::GameObject& target, const std::string& typeName);

    bool mCreated = false;
};

// The marker of a component's own class (CanAddPachuAttribute).
class CanAddPachuExtender {
public:
    // The Name of the CanAddPachuAttribute that exactly the component's class carries, or "".
    static std::string GetCanAddPachuName(const plaf::Component& component);
};

} // namespace Pachu::Extender
