// Per-renderer shader values set on top of the renderer's materials: read from a renderer,
// changed, and written back.
#pragma once

#include <map>
#include <string>

#include "platform/Matrix4x4.h"

namespace plaf {

class MaterialPropertyBlock {
public:
    void SetMatrix(const std::string& name, const Matrix4x4& value) { mMatrices[name] = value; }
    // Identity until set.
    Matrix4x4 GetMatrix(const std::string& name) const {
        auto it = mMatrices.find(name);
        return it == mMatrices.end() ? Matrix4x4::Identity() : it->second;
    }
    bool HasMatrix(const std::string& name) const { return mMatrices.count(name) != 0; }
    void Clear() { mMatrices.clear(); }

private:
    std::map<std::string, Matrix4x4> mMatrices;
};

} // namespace plaf
