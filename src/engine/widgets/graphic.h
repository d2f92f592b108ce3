#pragma once

#include <vector>

#include "engine/gfx/mesh.h"
#include "engine/gfx/resources.h"
#include "engine/math/color.h"
#include "engine/widgets/widget.h"

struct UiVertex {
    float3 position;
    // Scaled with the node. Its length is how high a distance-field shape floats over its shadow.
    float3 normal{0, 0, 1};
    Color32 color{255};
    float2 uv0;
    // For distance fields, as differences from the default: outline and shadow; cut-off and fill.
    float2 uv1, uv2;
};

struct VertexStream {
    std::vector<UiVertex> vertices;
    std::vector<int> triangles;

    void Clear();
    void AddQuad(const Rect& area, const Rect& uv, Color color);
};

// A component that changes the vertices of the graphic on its node.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(VertexStream& stream) = 0;
    void SetDirty();

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
};

// What a canvas's batcher made of a graphic, in the canvas's space. It serves again for as long
// as the stream, the pose and the fade stay as they were.
struct BatchedGraphic {
    uint32_t streamRevision = 0;  // 0 before the first
    float4x4 pose;
    float alpha = 0, pixelsPerUnit = 0;
    Rect area;
    MeshData mesh;
};

// Something that a canvas draws, over its parent and its earlier siblings. One to a node.
class Graphic : public Widget {
public:
    Color color() const { return color_; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor({float3(color_), alpha}); }

    // Whether the pointer stops at its rectangle.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { Change(raycastTarget_, target); }

    // Null for white, and for the plain material.
    virtual TexturePtr texture() const { return nullptr; }
    virtual MaterialPtr material() const { return nullptr; }
    // Whether its origin is moved to the nearest pixel.
    virtual bool snapsToPixels() const { return false; }

    // In the node's space; filled anew only after a change.
    const VertexStream& Mesh(float pixelsPerUnit);
    void SetVerticesDirty();
    // For when a shared texture has been rearranged.
    static void SetAllVerticesDirty();

    void OnRectResized() override { SetVerticesDirty(); }

protected:
    // The stream is empty.
    virtual void OnPopulateMesh(VertexStream& stream) = 0;
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    // Stores a value that the vertices depend on.
    template <class Value>
    void Reshape(Value& field, const Value& value) {
        if (Change(field, value)) SetVerticesDirty();
    }

private:
    friend class GraphicBatcher;

    static inline uint32_t epoch_ = 1;
    // Each stream that is filled gets a number of its own.
    static inline uint32_t lastStreamRevision_ = 0;

    Color color_ = kWhite;
    bool raycastTarget_ = false;
    VertexStream stream_;
    float pixelsPerUnit_ = 1;
    uint32_t streamEpoch_ = 0;  // 0 when dirty
    uint32_t streamRevision_ = 0;
    BatchedGraphic batched_;
};

// Takes the pointer and draws nothing.
class PointerArea final : public Graphic {
public:
    PointerArea() { SetRaycastTarget(true); }

private:
    void OnPopulateMesh(VertexStream&) override {}
};
