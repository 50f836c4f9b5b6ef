#include "platform/Shader.h"

#include <map>
#include <mutex>

namespace plaf {

namespace {

struct Shaders {
    std::mutex mutex;
    std::map<std::string, Shader, std::less<>> byName;
    Shaders() {
        for (const char* name : {"Particles/Additive", "Particles/Alpha Blended", "Particles/Alpha Blended Premultiply",
                                 "Mobile/Particles/Additive", "Mobile/Particles/Alpha Blended", "Unlit/Texture",
                                 "Unlit/Transparent", "Unlit/Transparent Cutout", "Legacy Shaders/Diffuse"}) {
            byName.emplace(name, Shader(name));
            std::string clip = std::string(name) + " UIClip";
            byName.emplace(clip, Shader(clip));
        }
    }
};

Shaders& All() {
    static Shaders shaders;
    return shaders;
}

} // namespace

const Shader* Shader::Find(std::string_view name) {
    Shaders& all = All();
    std::lock_guard lock(all.mutex);
    auto it = all.byName.find(name);
    return it == all.byName.end() ? nullptr : &it->second;
}

void Shader::Register(const std::string& name) {
    Shaders& all = All();
    std::lock_guard lock(all.mutex);
    all.byName.emplace(name, Shader(name));
}

} // namespace plaf
