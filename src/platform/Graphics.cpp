/*
 * Both Blit overloads end in RecordBlit, which turns the call into one RenderEvent and hands it to
 * RenderRecorder; textures are noted by name, not by pointer.
 */
#include "platform/Graphics.h"

#include "platform/BundleAssets.h"
#include "platform/RenderRecorder.h"
#include "platform/RenderTexture.h"
#include "platform/Shader.h"

namespace plaf {

namespace {

std::string NameOf(const RenderTexture* texture) { return texture ? texture->name : "screen"; }

void RecordBlit(const RenderTexture* source, const RenderTexture* destination, const std::string& shader, int pass) {
    RenderEvent event;
    event.kind = RenderEventKind::Blit;
    event.name = NameOf(source);
    event.target = NameOf(destination);
    event.shader = shader;
    event.pass = pass;
    RenderRecorder::Record(std::move(event));
}

} // namespace

void Graphics::Blit(const RenderTexture* source, const RenderTexture* destination) {
    // The empty shader name and pass -1 mark a plain copy; material blits record a pass of 0 or
    // more.
    RecordBlit(source, destination, "", -1);
}

void Graphics::Blit(const RenderTexture* source, const RenderTexture* destination, const Material& material, int pass) {
    if (pass >= 0) {
        RecordBlit(source, destination, material.shader, pass);
        return;
    }
    const Shader* shader = Shader::Find(material.shader);
    // A shader that Find does not know still leaves one record, for pass 0; one with three passes
    // leaves records 0, 1 and 2.
    const int passes = shader ? shader->PassCount() : 1;
    for (int i = 0; i < passes; ++i) RecordBlit(source, destination, material.shader, i);
}

} // namespace plaf
