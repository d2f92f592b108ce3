// The OpenGL objects behind the engine's resources.
#pragma once

#include <GLES3/gl3.h>

#include "engine/gfx/device.h"

class GlGeometry final : public GeometryBuffer {
public:
    GlGeometry();
    ~GlGeometry() override;

    void Allocate(int vertices, int indices) override;
    void WriteIndices(int first, std::span<const uint32_t> indices) override;
    void CopyVertices(const GeometryBuffer& source, int sourceFirst, int first, int count) override;
    void Bind() const { glBindVertexArray(layout_); }

private:
    void WriteVertices(int first, std::span<const Vertex> vertices) override;

    GLuint layout_ = 0, vertices_ = 0, indices_ = 0;
};

class GlTexture : public DeviceResource {
public:
    GlTexture(const Picture& picture, Sampling sampling);
    ~GlTexture() override;

    // To the active unit.
    void Bind() const { glBindTexture(GL_TEXTURE_2D, texture_); }

protected:
    GlTexture(int2 size, GLenum format, Sampling sampling);

    GLuint texture_ = 0;
};

class GlTarget final : public GlTexture {
public:
    // Check `complete` afterwards.
    GlTarget(int2 size, const TargetFormat& format);
    ~GlTarget() override;

    bool complete() const { return complete_; }
    // The target that was drawn into until now is made ready to be read.
    void BindForDrawing();
    void BindForReading();

private:
    void AddRenderbuffer(GLenum attachment, GLenum format, int samples);
    void FinishDrawing();

    static inline GlTarget* drawnInto_ = nullptr;

    int2 size_;
    bool mipmapped_;
    bool complete_ = false;
    GLuint framebuffer_ = 0;   // holds the texture
    GLuint multisampled_ = 0;  // drawn into instead, where there is one
    std::vector<GLuint> renderbuffers_;
};

class GlProgram final : public DeviceResource {
public:
    // What a sampler gets when no texture is set.
    struct Fallbacks {
        DeviceResource &picture, &shadowMap;
    };

    GlProgram(const std::string& name, const std::string& source);
    ~GlProgram() override;

    // False when it did not compile.
    bool Use(const DrawCall& call, Fallbacks fallbacks);

private:
    struct Uniform {
        PropertyId id;
        GLint location;
        GLenum type;
        int unit;  // of a sampler
        PropertyBlock::Value held;

        void SetNumbers(const PropertyBlock::Value* value);
        void SetTexture(const PropertyBlock::Value* value, Fallbacks fallbacks) const;
    };

    void FindUniforms();

    GLuint program_ = 0;
    GLint modelLocation_ = -1;
    std::vector<Uniform> uniforms_;
};
