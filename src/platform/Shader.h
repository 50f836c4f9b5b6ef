// Shaders by name, as the engine finds them. The headless engine knows a built-in list
// (the effect and model shaders, each with its clip-aware variant named "<name> UIClip");
// tests and tools may register more.
#pragma once

#include <string>
#include <string_view>

namespace plaf {

class Shader {
public:
    explicit Shader(std::string name) : mName(std::move(name)) {}
    const std::string& Name() const { return mName; }

    // The shader of that name, or null.
    static const Shader* Find(std::string_view name);
    static void Register(const std::string& name);

private:
    std::string mName;
};

} // namespace plaf
