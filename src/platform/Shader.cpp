/*
 * Keeps two separate stores: a mutex-guarded registry of shaders by name, and the global values
 * and keywords, which take no lock. Find hands out raw pointers that the registry still owns, so
 * Register and Unregister take care to keep those addresses alive. Setting a texture, matrix,
 * vector, float or keyword first passes an event to RenderRecorder and then changes the stored
 * value. The maximum LOD and ResetGlobals change state without an event.
 */
#include "platform/Shader.h"

#include <map>
#include <mutex>

#include "platform/RenderRecorder.h"
#include "platform/RenderTexture.h"

namespace plaf {

namespace {

struct Shaders {
    std::mutex mutex;
    // Shaders are kept by pointer so a replaced entry does not move the others.
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> byName;
    // Unregistered shaders stay in memory: a pass may still hold one.
    std::vector<std::unique_ptr<Shader>> retired;
    // Runs once, inside the first All() call. Initialisation of a function's static is thread-safe
    // in C++, so the map is filled without taking the mutex.
    Shaders() {
        for (const char* name : {"Particles/Additive", "Particles/Alpha Blended", "Particles/Alpha Blended Premultiply",
                                 "Mobile/Particles/Additive", "Mobile/Particles/Alpha Blended", "Unlit/Texture",
                                 "Unlit/Transparent", "Unlit/Transparent Cutout", "Legacy Shaders/Diffuse"}) {
            // The particle and transparent shaders draw after the opaque geometry.
            const std::string_view n = name;
            // Matches anywhere in the name, so "Mobile/Particles/Additive" gets queue 3000 just as
            // "Particles/Additive" does, while "Unlit/Texture" matches neither word and gets 2000.
            const int queue = n.find("Particles/") != std::string_view::npos || n.find("Transparent") != std::string_view::npos
                                  ? Shader::kTransparentQueue
                                  : Shader::kGeometryQueue;
            byName.emplace(name, std::make_unique<Shader>(name, true, 1, std::vector<std::string>{}, queue));
            // For example "Unlit/Texture UIClip", registered in the same queue as its base shader,
            // so switching to the clipped variant does not change the queue.
            std::string clip = std::string(name) + " UIClip";
            byName.emplace(clip, std::make_unique<Shader>(clip, true, 1, std::vector<std::string>{}, queue));
        }
    }
};

Shaders& All() {
    static Shaders shaders;
    return shaders;
}

struct Globals {
    std::map<std::string, std::shared_ptr<RenderTexture>> textures;
    std::map<std::string, Matrix4x4> matrices;
    std::map<std::string, Vector4> vectors;
    std::map<std::string, float> floats;
    std::set<std::string> keywords;
    int maximumLOD = Shader::kNoMaximumLOD;
};

Globals& GlobalValues() {
    static Globals globals;
    return globals;
}

// The one event every global and keyword is written into before the record copies it: its
// texts keep their storage, so a frame that sets the same globals allocates nothing.
RenderEvent& EventOf(RenderEventKind kind, const std::string& name) {
    static RenderEvent event;
    event.kind = kind;
    event.name.assign(name);
    // The event is reused, so the target and flag must be reset: a keyword event would otherwise
    // carry the value text of the global recorded before it.
    event.target.clear();
    event.on = false;
    return event;
}

void RecordGlobal(const std::string& name, const std::string& value) {
    RenderEvent& event = EventOf(RenderEventKind::SetGlobal, name);
    event.target.assign(value);
    RenderRecorder::Record(event);
}

void RecordKeyword(const std::string& keyword, bool on) {
    RenderEvent& event = EventOf(RenderEventKind::Keyword, keyword);
    event.on = on;
    RenderRecorder::Record(event);
}

} // namespace

const Shader* Shader::Find(std::string_view name) {
    Shaders& all = All();
    std::lock_guard lock(all.mutex);
    // The map's std::less<> compares a string_view directly with the keys, so no std::string is
    // built for the lookup.
    auto it = all.byName.find(name);
    // The pointer is used after the lock is gone. It stays valid because entries are overwritten
    // in place or moved to `retired`, not destroyed.
    return it == all.byName.end() ? nullptr : it->second.get();
}

void Shader::Register(const std::string& name, bool supported, int passCount, std::vector<std::string> properties,
                      int renderQueue) {
    Shaders& all = All();
    std::lock_guard lock(all.mutex);
    auto shader = std::make_unique<Shader>(name, supported, passCount, std::move(properties), renderQueue);
    auto it = all.byName.find(name);
    if (it == all.byName.end())
        all.byName.emplace(name, std::move(shader));
    else
        *it->second = std::move(*shader);  // the same address: pointers handed out stay valid
}

void Shader::Unregister(const std::string& name) {
    Shaders& all = All();
    std::lock_guard lock(all.mutex);
    auto it = all.byName.find(name);
    if (it == all.byName.end()) return;
    // Moves the owning pointer, not the Shader, so its address is unchanged. This must come before
    // the erase, which would otherwise destroy the object. Registering the name again creates a
    // new Shader, and older pointers keep showing the retired one.
    all.retired.push_back(std::move(it->second));
    all.byName.erase(it);
}

void Shader::SetGlobalTexture(const std::string& name, std::shared_ptr<RenderTexture> texture) {
    // Must come before the move below, which leaves `texture` empty and without a name to record.
    RecordGlobal(name, texture ? texture->name : "none");
    // The map shares ownership, so a set texture lives at least until it is replaced, cleared or
    // reset. Null removes the entry, and GetGlobalTexture then returns null as for a name never
    // set.
    if (texture)
        GlobalValues().textures[name] = std::move(texture);
    else
        GlobalValues().textures.erase(name);
}

std::shared_ptr<RenderTexture> Shader::GetGlobalTexture(const std::string& name) {
    auto& textures = GlobalValues().textures;
    auto it = textures.find(name);
    return it == textures.end() ? nullptr : it->second;
}

void Shader::SetGlobalMatrix(const std::string& name, const Matrix4x4& value) {
    // Records only the word "matrix" and not the numbers, so two different matrices under one name
    // give the same event.
    RecordGlobal(name, "matrix");
    GlobalValues().matrices[name] = value;
}

Matrix4x4 Shader::GetGlobalMatrix(const std::string& name) {
    auto& matrices = GlobalValues().matrices;
    auto it = matrices.find(name);
    return it == matrices.end() ? Matrix4x4{} : it->second;
}

void Shader::SetGlobalVector(const std::string& name, const Vector4& value) {
    RecordGlobal(name, "vector");
    GlobalValues().vectors[name] = value;
}

Vector4 Shader::GetGlobalVector(const std::string& name) {
    auto& vectors = GlobalValues().vectors;
    auto it = vectors.find(name);
    return it == vectors.end() ? Vector4{} : it->second;
}

void Shader::SetGlobalFloat(const std::string& name, float value) {
    RecordGlobal(name, "float");
    GlobalValues().floats[name] = value;
}

float Shader::GetGlobalFloat(const std::string& name) {
    auto& floats = GlobalValues().floats;
    auto it = floats.find(name);
    return it == floats.end() ? 0.0f : it->second;
}

void Shader::SetGlobalMaximumLOD(int lod) { GlobalValues().maximumLOD = lod; }

int Shader::GlobalMaximumLOD() { return GlobalValues().maximumLOD; }

void Shader::EnableKeyword(const std::string& keyword) {
    // Recorded on each call, even when the keyword is already on; the set itself ignores the
    // duplicate.
    RecordKeyword(keyword, true);
    GlobalValues().keywords.insert(keyword);
}

void Shader::DisableKeyword(const std::string& keyword) {
    RecordKeyword(keyword, false);
    GlobalValues().keywords.erase(keyword);
}

bool Shader::IsKeywordEnabled(const std::string& keyword) { return GlobalValues().keywords.count(keyword) != 0; }

// Also returns the maximum LOD to kNoMaximumLOD. The shader registry is a separate store and keeps
// its entries.
void Shader::ResetGlobals() { GlobalValues() = Globals{}; }

} // namespace plaf
