// Shaders are GLSL ES 3.00 files under "shaders/" in the assets, with both stages in one file:
//
//     #include "light.glsl"
//     varying vec2 vUv;                   // `out` in the vertex stage, `in` in the fragment stage
//     #ifdef VERTEX
//     void main() { vUv = aUv0; gl_Position = _ViewProjection * _Model * vec4(aPosition, 1.0); }
//     #else
//     void main() { fragColor = texture(_MainTex, vUv); }
//     #endif
//
// "engine/prelude.glsl" comes before each and declares the attributes and the engine's uniforms.
// Any other uniform takes its value by name from the draw's properties, else the material's, else
// the global ones, else it is zero (a texture: white).
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/gfx/resources.h"
#include "engine/math/color.h"

// The name of a uniform, as a number.
class PropertyId {
public:
    PropertyId(const char* name);  // NOLINT: a name stands for its identifier
    int index() const { return index_; }
    bool operator==(const PropertyId&) const = default;

private:
    int index_;
};

// Values for uniforms. A float4 also serves a vec2 or a vec3.
class PropertyBlock {
public:
    using Value = std::variant<float, float4, float4x4, TexturePtr>;

    void Set(PropertyId id, Value value);
    // Null when it is not set.
    const Value* Find(PropertyId id) const;
    // T() when it is not set, or not a T.
    template <class T>
    T Get(PropertyId id) const {
        const T* value = std::get_if<T>(Find(id));
        return value ? *value : T();
    }

private:
    std::vector<std::pair<PropertyId, Value>> values_;
};

class Shader {
public:
    // "shaders/<name>.glsl", with each of `defines` defined. Asking again gives the same shader.
    // Throws AssetError when a file is missing.
    static ShaderPtr Load(std::string_view name, const std::vector<std::string>& defines = {});
    // The values that every draw falls back on.
    static PropertyBlock& globals();

    Shader(std::string name, std::string source);

    // Compiled on first use. One that does not compile is logged and draws nothing.
    DeviceResource& onDevice();

private:
    std::string name_, source_;
    std::unique_ptr<DeviceResource> onDevice_;
};

struct RenderState {
    enum class Blend { Opaque, Alpha, Premultiplied, Additive, Multiply };
    enum class Cull { Back, Front, None };

    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    bool depthTest = true;  // passes when nearer or equal
    bool depthWrite = true;
    float depthBias = 0;  // below 0 draws nearer, for what lies on another surface

    bool operator==(const RenderState&) const = default;
};

// Lower queues are drawn first. Within one, near things come first below kTransparent and far
// things from there on.
struct RenderQueue {
    static constexpr int kOpaque = 2000;
    static constexpr int kTransparent = 3000;
};

// Set everything but the properties before the material is first shown.
class Material {
public:
    explicit Material(ShaderPtr shader) : shader(std::move(shader)) {}
    static MaterialPtr FromShader(std::string_view name,
                                  const std::vector<std::string>& defines = {}) {
        return std::make_shared<Material>(Shader::Load(name, defines));
    }

    ShaderPtr shader;
    PropertyBlock properties;
    RenderState state;
    int queue = RenderQueue::kOpaque;
    // Small meshes of this material are merged in world space, where _Model is the identity. Turn
    // it off when the shader needs the object's own space.
    bool mergeable = true;
    // Drawn not into the camera's picture but, before it, into "_UnderlayTex": the same view at
    // half the size on transparent black, for other materials to reflect or refract.
    bool underlay = false;
    // What the sun's shadow map is drawn with; null casts no shadow. Only merged meshes at rest
    // cast.
    MaterialPtr shadowCaster;
};
