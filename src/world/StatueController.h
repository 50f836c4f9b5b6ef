// The controller of player statues (object type 25): the statue is dressed from the
// appearance ids of its create body by the appearance assembler and plays its idle clip once
// every part has loaded. No create path makes one yet (the class table has no type 25).
// Main thread only.
#pragma once

#include "platform/ObjectRef.h"
#include "world/LocatableController.h"

class StatueFashionComponet;

class StatueController : public LocatableController {
public:
    StatueController();
    ~StatueController() override;

    // The base step; for a statue of a player: the collider's tag and layer, the assembler
    // (made once, LoadAllFinished as its all-loaded callback) and the six parts queued.
    void ConfigComponent() override;
    // ShowSelf(m_isActive); every animation player below plays "ui_idle", else "idle".
    void LoadAllFinished();

    plaf::Ref<StatueFashionComponet> m_FashionComponet;

protected:
    // A new StatueObj.
    std::shared_ptr<Locatable> NewDataObject() const override;
};
