/*
 * Carries out the device's calls with OpenGL, which needs a current context from construction on.
 * SetTarget chooses where the following clears and draws go. Blending, culling and depth settings
 * pass through Apply, which remembers the last state and skips repeated ones; changing these
 * settings elsewhere would make that memory wrong.
 */
#include "engine/gfx/gl/gl_device.h"

#include <fmt/format.h>

#include "engine/gfx/gl/gl_resources.h"

namespace {

void Switch(GLenum feature, bool on) {
    (on ? glEnable : glDisable)(feature);
}

// Whatever is blended, the target's alpha ends up as the share that is covered.
void SetBlend(RenderState::Blend blend) {
    using enum RenderState::Blend;
    Switch(GL_BLEND, blend != Opaque);
    switch (blend) {
        case Opaque: break;
        case Alpha:
            // Alpha has its own factors: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75 covered.
            // With the colour's factors it would be 0.25 + 0.25 = 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        // Factors of zero and one for alpha leave the target's as it was, here and in Multiply.
        case Additive: glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE); break;
        case Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    }
}

bool IsSoftwareRenderer() {
    // These are the names of Mesa's software rasterizers.
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

GlTarget& OnDevice(RenderTexture& target) {
    // The cast is unchecked, so the target's resource must come from this device's CreateTarget.
    return static_cast<GlTarget&>(target.onDevice());
}

}  // namespace

GlDevice::GlDevice() : accelerated_(!IsSoftwareRenderer()) {
    glDisable(GL_DITHER);
    white_ = CreateTexture(Picture(1, 1, Color32(255)), {});
    // One texel of depth, handed to programs at each draw along with the white texture. It is
    // cleared below without a colour, and since glClear ignores the viewport, none is set.
    noShadow_ = CreateTarget({1, 1}, {TargetFormat::ShadowMap});
    static_cast<GlTarget&>(*noShadow_).BindForDrawing();
    Clear(std::nullopt);
}

GlDevice::~GlDevice() = default;

std::unique_ptr<GeometryBuffer> GlDevice::CreateGeometry() {
    return std::make_unique<GlGeometry>();
}

std::unique_ptr<DeviceResource> GlDevice::CreateTexture(const Picture& picture, Sampling sampling) {
    return std::make_unique<GlTexture>(picture, sampling);
}

std::unique_ptr<DeviceResource> GlDevice::CreateTarget(int2 size, const TargetFormat& format) {
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSide);
    CheckTargetSize(size, maxSide);
    auto target = std::make_unique<GlTarget>(size, format);
    // A size within the limit can still fail, for which the caller gets an exception instead of an
    // unusable target.
    if (!target->complete()) {
        throw std::runtime_error(fmt::format("No room for a picture of {} x {}", size.x, size.y));
    }
    return target;
}

std::unique_ptr<DeviceResource> GlDevice::CreateProgram(const std::string& name,
                                                        const std::string& source) {
    return std::make_unique<GlProgram>(name, source);
}

void GlDevice::SetTarget(RenderTexture& target, PixelRect viewport) {
    OnDevice(target).BindForDrawing();
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // A clip left from the previous target would otherwise cut this one too. Without a clip, Clear
    // reaches the whole target, not just the viewport.
    SetClip(std::nullopt);
}

void GlDevice::SetClip(std::optional<PixelRect> clip) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    // glScissor rejects negative sizes and would keep the old rectangle; a size of 0 lets nothing
    // through.
    if (clip) glScissor(clip->x, clip->y, std::max(clip->width, 0), std::max(clip->height, 0));
}

void GlDevice::Clear(const std::optional<Color>& color) {
    // glClear obeys the depth mask, so the state left by the last draw must not decide what is
    // cleared.
    Apply(RenderState());
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void GlDevice::Apply(const RenderState& state) {
    if (state_ == state) return;
    state_ = state;
    SetBlend(state.blend);
    Switch(GL_CULL_FACE, state.cull != RenderState::Cull::None);
    glCullFace(state.cull == RenderState::Cull::Front ? GL_FRONT : GL_BACK);
    // Depth is only written while the test is on.
    Switch(GL_DEPTH_TEST, state.depthTest || state.depthWrite);
    // A state that writes depth without testing has the test on with GL_ALWAYS, so that each
    // fragment passes.
    glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(state.depthWrite);
    Switch(GL_POLYGON_OFFSET_FILL, state.depthBias != 0);
    glPolygonOffset(state.depthBias, state.depthBias);
}

void GlDevice::Draw(const DrawCall& call) {
    auto& program = static_cast<GlProgram&>(call.material.shader->onDevice());
    // When the program cannot be used, the call is neither drawn nor counted.
    if (!program.Use(call, {*white_, *noShadow_})) return;
    Apply(call.material.state);
    // A mirroring matrix reverses the winding on screen, so the front side is swapped to keep
    // culling right. It depends on the model, not the material, and is therefore set outside
    // Apply.
    glFrontFace(Mirrors(call.model) ? GL_CCW : GL_CW);
    static_cast<GlGeometry&>(call.geometry).Bind();
    // With an index buffer bound, the null pointer is an offset: drawing starts at its first
    // index.
    glDrawElements(GL_TRIANGLES, call.indexCount, GL_UNSIGNED_INT, nullptr);
    GraphicsDevice::Draw(call);
}

Picture GlDevice::ReadPixels(RenderTexture& target, PixelRect area) {
    Picture picture(area.width, area.height);
    OnDevice(target).BindForReading();
    // Four bytes a pixel keep rows aligned to GL's default of 4, so no padding is written. GL
    // delivers the bottom row first.
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels().data());
    return picture;
}

void GlDevice::CopyToWindow(RenderTexture& target) {
    OnDevice(target).BindForReading();
    // Framebuffer 0 is the window's. It stays bound for drawing, so SetTarget is needed before
    // drawing into a target again.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, target.width(), target.height(), 0, 0, target.width(), target.height(),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}
