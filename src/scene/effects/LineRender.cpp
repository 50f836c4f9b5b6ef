/*
 * Line data gathers in passList through BeginPass and PushLine. OnRenderObject turns it into
 * render events without consuming it, so the same lines are recorded again until Clear. OnCreated
 * prepares the material and registers the drawer as the current instance.
 */
#include "scene/effects/LineRender.h"

#include <string>

#include "platform/BundleAssets.h"
#include "platform/RenderRecorder.h"

namespace {

LineRender* gLineRender = nullptr;

std::string ColorText(const plaf::Vector4& c) {
    return std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(c.z) + "," + std::to_string(c.w);
}

} // namespace

LineRender* LineRender::Instance() { return gLineRender; }

// A drawer made by code is a root of its own, which scene changes leave in place.
void LineRender::OnCreated() {
    CreateLineMaterial();
    gLineRender = this;
}

void LineRender::OnDestroyed() {
    // A newer drawer may have taken the slot, and destroying an older one must not clear it.
    if (gLineRender == this) gLineRender = nullptr;
}

void LineRender::CreateLineMaterial() {
    if (lineMaterial) return;
    lineMaterial = std::make_shared<plaf::Material>("LineMaterial", kLineShader);
    lineMaterial->dontSave = true;
}

void LineRender::BeginPass(const plaf::Vector4& color) {
    LinePass pass;
    pass.color = color;
    passList.push_back(std::move(pass));
}

void LineRender::PushLine(const plaf::Vector3& beg, const plaf::Vector3& end) {
    // Without a BeginPass the segment gets the default colour of LinePass.
    if (passList.empty()) passList.emplace_back();
    passList.back().m_List.push_back(beg);
    passList.back().m_List.push_back(end);
}

void LineRender::OnRenderObject() {
    for (const LinePass& pass : passList) {
        // PushLine adds points in pairs, so 6 points give a count of 3, and a pass without points
        // records nothing.
        if (pass.m_List.size() < 2) continue;
        plaf::RenderEvent event;
        event.kind = plaf::RenderEventKind::Lines;
        event.name = "LineRender";
        event.target = ColorText(pass.color);
        event.shader = lineMaterial ? lineMaterial->shader : std::string();
        event.count = static_cast<int>(pass.m_List.size() / 2);
        plaf::RenderRecorder::Record(std::move(event));
    }
}
