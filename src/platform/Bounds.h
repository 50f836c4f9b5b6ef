// World bounds of renderers and the ray test against them.
#pragma once

#include "platform/Math.h"
#include "platform/ui/UiTypes.h"

namespace plaf {

class Renderer;

// The renderer's box in world space: its mesh's bounds moved by the object's placement when
// it has a mesh filter with a mesh, else `boundsSize` around the object's position. Invalid
// (empty) when neither gives a size.
UiBounds RendererWorldBounds(const Renderer& renderer);

// Whether the ray from `origin` along `direction` meets the box (a ray starting inside hits);
// an invalid box or a zero direction is never hit.
bool IntersectRay(const UiBounds& bounds, const Vector3& origin, const Vector3& direction);

} // namespace plaf
