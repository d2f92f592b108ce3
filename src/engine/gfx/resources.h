// Graphics resources are shared, and go with their last user. None may be kept in a static: it
// would outlive the device that holds its other half.
#pragma once

#include <memory>

class Material;
class Mesh;
class RenderTexture;
class Shader;
class Texture;

using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<Mesh>;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;
using ShaderPtr = std::shared_ptr<Shader>;
using TexturePtr = std::shared_ptr<Texture>;

// The half of a resource that a graphics device keeps.
class DeviceResource {
public:
    virtual ~DeviceResource() = default;
};
