// The outline highlight of a scene object: a constant outline in one colour, switched on
// and off, with a filter list of objects that the outline includes or leaves out. Headless,
// it draws nothing and keeps its state for whoever looks; a change marks it dirty until the
// renderer (or a test) takes the mark. The outlines show through a camera that carries the
// outline renderer.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace plaf {

class GameObject;

class OutlineHighlighter : public Component {
public:
    // Include: only the listed objects (and what is below them) are outlined; Exclude: all
    // but them.
    enum class FilterMode { Include, Exclude };

    FilterMode filterMode = FilterMode::Include;
    std::vector<Ref<GameObject>> filterList;

    // The colour (r, g, b, a in 0..1) of the constant outline.
    void SetConstantColor(const Vector4& color) { mColor = color; }
    const Vector4& ConstantColor() const { return mColor; }
    void ConstantOn() { mConstant = true; }
    void ConstantOff() { mConstant = false; }
    // The constant-glow switch: ConstantOn or ConstantOff.
    void SetConstant(bool on) { mConstant = on; }
    bool IsConstantOn() const { return mConstant; }

    // The renderers below must be collected again.
    void SetDirty() { mDirty = true; }
    bool IsDirty() const { return mDirty; }
    // Takes the dirty mark: whether it was set.
    bool TakeDirty() {
        bool was = mDirty;
        mDirty = false;
        return was;
    }

private:
    Vector4 mColor{1, 1, 1, 1};
    bool mConstant = false;
    bool mDirty = false;
};

// The outline pass of a camera: the highlighted objects are outlined in what it renders.
// Headless, its presence is all there is.
class OutlineHighlightRenderer : public Component {};

} // namespace plaf
