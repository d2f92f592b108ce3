/*
 * Builds a program from one source text, compiled once for each stage, and feeds its uniforms at
 * each draw. The constructor links and lists the uniforms; Use then looks each one up in the
 * draw's property blocks. Numbers stay in the program between draws, so they are sent only when
 * changed, while textures are bound every time because texture units belong to the whole context.
 */
#include <utility>

#include "engine/base/log.h"
#include "engine/gfx/gl/gl_resources.h"

namespace {

using Value = PropertyBlock::Value;

constexpr int kMaxText = 2048;

// Returns the compiler's complaint, if it has one.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
    // GLSL wants "#version" before anything else, so it is added here, ahead of the source. The
    // define then picks the stage's half of the file.
    const std::array parts{"#version 300 es\n#define ",
                           stage == GL_VERTEX_SHADER ? "VERTEX\n" : "FRAGMENT\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // Filled with zeros, so a stage that compiles returns an empty string.
    std::array<char, kMaxText> complaint{};
    if (!compiled) glGetShaderInfoLog(shader, kMaxText, nullptr, complaint.data());
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
    return complaint.data();
}

// The first block that holds the property wins, so the order of `call.properties` is the order of
// precedence. Null blocks are skipped.
const Value* ValueOf(PropertyId id, const DrawCall& call) {
    for (const PropertyBlock* block : call.properties) {
        if (const Value* value = block ? block->Find(id) : nullptr) return value;
    }
    return nullptr;
}

}  // namespace

GlProgram::GlProgram(const std::string& name, const std::string& source)
    : program_(glCreateProgram()) {
    std::string complaint = AttachStage(program_, GL_VERTEX_SHADER, source);
    complaint += AttachStage(program_, GL_FRAGMENT_SHADER, source);
    glLinkProgram(program_);
    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked) {
        FindUniforms();
        return;
    }
    std::array<char, kMaxText> linkComplaint{};
    glGetProgramInfoLog(program_, kMaxText, nullptr, linkComplaint.data());
    Log::Error("The shader \"{}\" does not compile: {}{}", name, complaint, linkComplaint.data());
    // Zero makes Use return false, and the destructor's delete of 0 does nothing.
    glDeleteProgram(std::exchange(program_, 0));
}

GlProgram::~GlProgram() {
    glDeleteProgram(program_);
}

void GlProgram::FindUniforms() {
    // glUniform1i below acts on the program in use.
    glUseProgram(program_);
    // This is -1 when the shader does not use _Model, and GL ignores uniform calls to -1.
    modelLocation_ = glGetUniformLocation(program_, "_Model");
    GLint count = 0, units = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, kMaxText> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program_, index, kMaxText, nullptr, &size, &type, name.data());
        const GLint location = glGetUniformLocation(program_, name.data());
        if (location == modelLocation_) continue;
        const bool sampler = type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW;
        // Units are given out once, in GL's order: three samplers get 0, 1 and 2. Drawing then
        // only binds textures to those units.
        if (sampler) glUniform1i(location, units);
        // Linking sets uniforms to zero, so a held 0.0f matches what the program already contains.
        uniforms_.push_back({name.data(), location, type, sampler ? units++ : -1, 0.0f});
    }
}

bool GlProgram::Use(const DrawCall& call, Fallbacks fallbacks) {
    if (program_ == 0) return false;
    glUseProgram(program_);
    glUniformMatrix4fv(modelLocation_, 1, false, &call.model[0][0]);
    for (Uniform& uniform : uniforms_) {
        const Value* value = ValueOf(uniform.id, call);
        if (uniform.unit >= 0) {
            uniform.SetTexture(value, fallbacks);
        } else {
            uniform.SetNumbers(value);
        }
    }
    return true;
}

void GlProgram::Uniform::SetTexture(const Value* value, Fallbacks fallbacks) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    // Null for a missing value as well as for one that is not a texture; both end at the fallback,
    // as does an empty pointer.
    const TexturePtr* texture = std::get_if<TexturePtr>(value);
    DeviceResource& fallback = type == GL_SAMPLER_2D ? fallbacks.picture : fallbacks.shadowMap;
    static_cast<GlTexture&>(texture && *texture ? (*texture)->onDevice() : fallback).Bind();
}

void GlProgram::Uniform::SetNumbers(const Value* value) {
    static const Value kZero = 0.0f;
    if (!value) value = &kZero;
    // Variants are equal only when both type and value match.
    if (*value == held) return;
    held = *value;

    // Every kind of value is widened to 16 floats, from which the uniform's type takes as many as
    // it needs. A float of 0.5 given to a vec3 arrives as (0.5, 0, 0).
    float4x4 numbers(0);
    if (const auto* scalar = std::get_if<float>(value)) numbers[0][0] = *scalar;
    if (const auto* vector = std::get_if<float4>(value)) numbers[0] = *vector;
    if (const auto* matrix = std::get_if<float4x4>(value)) numbers = *matrix;
    const float* data = &numbers[0][0];
    switch (type) {
        case GL_FLOAT: glUniform1fv(location, 1, data); break;
        case GL_FLOAT_VEC2: glUniform2fv(location, 1, data); break;
        case GL_FLOAT_VEC3: glUniform3fv(location, 1, data); break;
        case GL_FLOAT_VEC4: glUniform4fv(location, 1, data); break;
        case GL_FLOAT_MAT4: glUniformMatrix4fv(location, 1, false, data); break;
        // `held` is already updated, so the same value does not log this again at the next draw.
        default: Log::Error("A shader has a uniform of a type that cannot be set");
    }
}
