#pragma once

#include <compare>
#include <vector>

#include "engine/gfx/device.h"

class MeshRenderer;

// Meshes of one material, merged in world space so that they are one draw call.
//
// A newcomer is appended to the buffer and a leaver's triangles are blanked, so a change costs what
// changed. The whole is only merged again when the buffer is full or too much of it is blank, and
// then those that stay are copied on the device rather than packed again.
class Batch {
public:
    struct Key {
        const Material* material;
        int layer;
        bool moving;  // what moves is kept apart, all regions together
        int regionX, regionZ;

        auto operator<=>(const Key&) const = default;
    };

    struct Member {
        MeshRenderer* renderer;
        Bounds bounds;        // in the world
        int firstIndex = -1;  // -1 until it is in the buffer
        int indexCount = 0;
        int firstVertex = 0, vertexCount = 0;
        bool mirrored = false;
    };

    Batch(const Key& key, MaterialPtr material) : key_(key), material_(std::move(material)) {}

    const Key& key() const { return key_; }
    const Material& material() const { return *material_; }
    const std::vector<Member>& members() const { return members_; }
    // May be larger than what is left in it.
    const Bounds& bounds() const { return bounds_; }
    bool castsShadow() const { return material_->shadowCaster && !key_.moving; }

    void Add(MeshRenderer& renderer, const Bounds& bounds);
    void Remove(MeshRenderer& renderer);

    // Brings the buffer up to date. Returns how many of its indices are to be drawn.
    int Upload();
    GeometryBuffer& geometry() const { return *geometry_; }

private:
    bool HasRoomForNewcomers() const;
    void BlankLeavers();
    void MergeAll();
    void MoveStayers(const GeometryBuffer& previous);
    void WriteNewcomers();

    Key key_;
    MaterialPtr material_;
    std::vector<Member> members_, leavers_;
    Bounds bounds_;
    bool changed_ = false;

    std::unique_ptr<GeometryBuffer> geometry_;
    int vertexCapacity_ = 0, indexCapacity_ = 0;
    int usedVertices_ = 0, usedIndices_ = 0, blankIndices_ = 0;
};
