/*
 * Assembles shader sources, caches the shaders, and stores the values for their uniforms.
 * Shader::Load joins the defines, the prelude and the named file into one text; the program is
 * created from it at the first onDevice call. Names become small numbers, so searching a
 * PropertyBlock compares integers.
 */
#include "engine/gfx/material.h"

#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/gfx/device.h"
#include "engine/gfx/renderer.h"
#include "engine/storage/files.h"

namespace {

// Puts included files in their place, each only the first time. "#line" keeps the numbers in the
// compiler's complaints true to the files.
class SourceReader {
public:
    std::string Read(const std::string& file) {
        // Marked before it is read, so files that include each other do not recurse forever.
        if (!seen_.insert(file).second) return {};
        std::istringstream lines(Files::ReadAsset("shaders/" + file));
        std::string source = "#line 1\n";
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            if (line.starts_with(kInclude)) {
                source += Read(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()));
                line = fmt::format("#line {}", number + 1);
            }
            source += line + '\n';
        }
        return source;
    }

private:
    static constexpr std::string_view kInclude = "#include \"";

    std::set<std::string> seen_;
};

}  // namespace

PropertyId::PropertyId(const char* name) {
    static std::map<std::string, int, std::less<>> indices;
    auto entry = indices.find(std::string_view(name));
    // The number is the count of names known so far: the first gets 0, and a repeated name gets
    // its old one.
    if (entry == indices.end())
        entry = indices.emplace(name, static_cast<int>(indices.size())).first;
    index_ = entry->second;
}

void PropertyBlock::Set(PropertyId id, Value value) {
    for (auto& [heldId, held] : values_) {
        if (heldId != id) continue;
        held = std::move(value);
        return;
    }
    values_.emplace_back(id, std::move(value));
}

const PropertyBlock::Value* PropertyBlock::Find(PropertyId id) const {
    for (const auto& [heldId, held] : values_) {
        if (heldId == id) return &held;
    }
    return nullptr;
}

ShaderPtr Shader::Load(std::string_view name, const std::vector<std::string>& defines) {
    std::string source;
    for (const std::string& define : defines) source += fmt::format("#define {}\n", define);
    // The defines are part of the key, in their order, so each variant is a shader of its own. If
    // reading throws, the entry stays null and the next call tries again.
    ShaderPtr& shader = Renderer::Instance()->shaders[source + std::string(name)];
    if (shader) return shader;

    // One reader for both, so what the prelude includes is not repeated.
    SourceReader reader;
    source += reader.Read("engine/prelude.glsl");
    source += reader.Read(fmt::format("{}.glsl", name));
    return shader = std::make_shared<Shader>(std::string(name), std::move(source));
}

PropertyBlock& Shader::globals() {
    return Renderer::Instance()->globals;
}

Shader::Shader(std::string name, std::string source)
    : name_(std::move(name)), source_(std::move(source)) {}

DeviceResource& Shader::onDevice() {
    if (!onDevice_) onDevice_ = GraphicsDevice::Instance()->CreateProgram(name_, source_);
    return *onDevice_;
}
