/*
 * Wraps vertex buffers, textures, render targets and their framebuffers in objects that create
 * them in the constructor and delete them in the destructor. Targets share one static pointer,
 * `drawnInto_`, to the target being drawn into. Moving on to another target, or reading one, first
 * finishes that target: its samples are resolved into its texture and its mipmap is rebuilt. Until
 * then the texture may lack the latest drawing.
 */
#include "engine/gfx/gl/gl_resources.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace {

// Records the buffer now bound to GL_ARRAY_BUFFER in the vertex array now bound, so both must be
// bound beforehand.
void DeclareAttribute(GLuint location, int size, GLenum type, bool normalized, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, normalized, sizeof(Vertex),
                          std::bit_cast<const void*>(offset));
}

GLsizeiptr BytesOf(int count, size_t each) {
    return static_cast<GLsizeiptr>(count * each);
}

// A mipmap goes down to a single pixel.
int LevelCount(int2 size, Sampling sampling) {
    if (sampling.filter != Sampling::Mipmapped) return 1;
    // The bit width of the longer side is the number of halvings down to 1, counting the full
    // size: 300 by 200 gives 9 levels, with widths 300, 150, 75, 37, 18, 9, 4, 2 and 1.
    return static_cast<int>(std::bit_width<unsigned>(std::max(size.x, size.y)));
}

bool FramebufferComplete() {
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace

GlGeometry::GlGeometry() {
    glGenVertexArrays(1, &layout_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    Bind();
    // The index buffer binding is stored in the vertex array, so later a Bind is enough to reach
    // it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    DeclareAttribute(0, 3, GL_FLOAT, false, offsetof(Vertex, position));
    // Normalized integers reach the shader as fractions: a byte of 127 becomes 1.0 here, and 255
    // does for the colour below.
    DeclareAttribute(1, 4, GL_BYTE, true, offsetof(Vertex, normal));
    DeclareAttribute(2, 4, GL_HALF_FLOAT, false, offsetof(Vertex, tangent));
    DeclareAttribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    DeclareAttribute(4, 2, GL_FLOAT, false, offsetof(Vertex, uv0));
    DeclareAttribute(5, 2, GL_FLOAT, false, offsetof(Vertex, uv1));
}

GlGeometry::~GlGeometry() {
    glDeleteVertexArrays(1, &layout_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

void GlGeometry::Allocate(int vertices, int indices) {
    // Brings back this object's index buffer; GL_ARRAY_BUFFER is not part of the vertex array and
    // is bound separately. Both buffers lose their old contents and must be written again.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, BytesOf(vertices, sizeof(Vertex)), nullptr, GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, BytesOf(indices, sizeof(uint32_t)), nullptr,
                 GL_DYNAMIC_DRAW);
}

void GlGeometry::WriteVertices(int first, std::span<const Vertex> vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferSubData(GL_ARRAY_BUFFER, BytesOf(first, sizeof(Vertex)),
                    static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data());
}

void GlGeometry::WriteIndices(int first, std::span<const uint32_t> indices) {
    // Without this the indices would go into the buffer of whichever vertex array was bound last.
    Bind();
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, BytesOf(first, sizeof(uint32_t)),
                    static_cast<GLsizeiptr>(indices.size_bytes()), indices.data());
}

void GlGeometry::CopyVertices(const GeometryBuffer& source, int sourceFirst, int first, int count) {
    // The copy binding points leave the vertex array and its index buffer alone. When source and
    // destination are the same buffer, GL refuses ranges that overlap.
    glBindBuffer(GL_COPY_READ_BUFFER, static_cast<const GlGeometry&>(source).vertices_);
    glBindBuffer(GL_COPY_WRITE_BUFFER, vertices_);
    glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER,
                        BytesOf(sourceFirst, sizeof(Vertex)), BytesOf(first, sizeof(Vertex)),
                        BytesOf(count, sizeof(Vertex)));
}

GlTexture::GlTexture(int2 size, GLenum format, Sampling sampling) {
    const bool mipmapped = sampling.filter == Sampling::Mipmapped;
    const int levels = LevelCount(size, sampling);
    const GLint filter = sampling.filter == Sampling::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = sampling.wrap == Sampling::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glGenTextures(1, &texture_);
    Bind();
    // Storage made this way is immutable: size, format and level count stay fixed, and only the
    // pixels can be written later.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmapped ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// The smaller levels are made here and not by the driver: on a software renderer, the driver's own
// took about a third of the time to the first frame.
GlTexture::GlTexture(const Picture& picture, Sampling sampling)
    : GlTexture({picture.width(), picture.height()}, GL_RGBA8, sampling) {
    const auto write = [](int level, const Picture& pixels) {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, pixels.width(), pixels.height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels.pixels().data());
    };
    write(0, picture);
    const int levels = LevelCount({picture.width(), picture.height()}, sampling);
    Picture smaller;
    for (int level = 1; level < levels; ++level) {
        // Each level is made from the one before, the first straight from the picture. Sizes must
        // round down as GL's do, 5 to 2 for instance, and stop at 1.
        smaller = (level == 1 ? picture : smaller).Halved();
        write(level, smaller);
    }
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &texture_);
}

GlTarget::GlTarget(int2 size, const TargetFormat& format)
    : GlTexture(size, format.buffers == TargetFormat::ShadowMap ? GL_DEPTH_COMPONENT24 : GL_RGBA8,
                format.sampling),
      size_(size),
      mipmapped_(format.sampling.filter == Sampling::Mipmapped) {
    const bool shadowMap = format.buffers == TargetFormat::ShadowMap;
    // Depth textures with linear filtering can be sampled only with comparison on. This acts on
    // the texture the base constructor bound, so it must precede FinishDrawing, which may bind
    // another.
    if (shadowMap)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // The framebuffers bound below replace that target's. Were it still noted as drawn into, its
    // next BindForDrawing would return early and drawing would land in the wrong place.
    if (drawnInto_) drawnInto_->FinishDrawing();

    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, shadowMap ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                           GL_TEXTURE_2D, texture_, 0);
    complete_ = FramebufferComplete();

    int samples = 0;
    if (format.samples > 1) {
        glGetIntegerv(GL_MAX_SAMPLES, &samples);
        // Asking for 8 where the device allows 4 gives 4.
        samples = std::min(samples, format.samples);
        glGenFramebuffers(1, &multisampled_);
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
        AddRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    }
    if (format.buffers == TargetFormat::ColorAndDepth) {
        // Goes to the framebuffer bound last: the multisampled one if made, else the one with the
        // texture, where 0 samples means plain storage. Colour and depth thus have equal sample
        // counts.
        AddRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
    }
    complete_ = complete_ && FramebufferComplete();
}

GlTarget::~GlTarget() {
    // Otherwise the next target bound would call FinishDrawing on a destroyed object.
    if (drawnInto_ == this) drawnInto_ = nullptr;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteFramebuffers(1, &multisampled_);
    glDeleteRenderbuffers(static_cast<GLsizei>(renderbuffers_.size()), renderbuffers_.data());
}

void GlTarget::AddRenderbuffer(GLenum attachment, GLenum format, int samples) {
    GLuint& buffer = renderbuffers_.emplace_back();
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void GlTarget::BindForDrawing() {
    // Repeated draws into one target cost no resolve or mipmap in between.
    if (drawnInto_ == this) return;
    if (drawnInto_) drawnInto_->FinishDrawing();
    drawnInto_ = this;
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_ ? multisampled_ : framebuffer_);
}

void GlTarget::BindForReading() {
    // This may be the very target about to be read, whose texture then receives its latest
    // samples.
    if (drawnInto_) drawnInto_->FinishDrawing();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
}

void GlTarget::FinishDrawing() {
    drawnInto_ = nullptr;
    // The scissor test also cuts off blits, so a clip left on would leave part of the texture
    // unresolved.
    glDisable(GL_SCISSOR_TEST);
    if (multisampled_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    // Comes after the blit, which fills the level that the smaller ones are made from.
    if (mipmapped_) {
        Bind();
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}
