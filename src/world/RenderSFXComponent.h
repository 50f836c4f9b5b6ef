// The render effects of a moving object (outlines, dissolve, materials): a plain object its
// controller owns. The effects subsystem makes it (UnitControllerHooks::
// MakeRenderSFXComponent); while it does not, moving objects have none.
#pragma once

class MoveableController;

class RenderSFXComponent {
public:
    virtual ~RenderSFXComponent() = default;
    virtual void ConfigComponent(MoveableController& controller) = 0;
    // Dissolve and noise parameters back to 0, the object's own materials restored.
    virtual void UnLoadAssetBundle() = 0;
    // A red outline for `time` seconds.
    virtual void OutlineRed(float time) = 0;
    // The model dissolves away over `time` seconds.
    virtual void DissolveFade(float time) = 0;
};
