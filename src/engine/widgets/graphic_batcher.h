#pragma once

#include <vector>

#include "engine/gfx/graphics.h"
#include "engine/widgets/graphic.h"

// Of the interface's shader; `kind` is "FLAT", "TEXTURED" or "DISTANCE_FIELD".
MaterialPtr MakeWidgetMaterial(const std::string& kind);

// Merges graphics into few meshes. A graphic joins the earliest mesh of its own kind that it can
// reach without passing under something that it overlaps.
//
// The meshes are built anew after Clear and take what was built at Finish. One that comes out as
// it was is left as it was, so that it is not uploaded again when a label elsewhere changes.
class GraphicBatcher {
public:
    void Clear() { used_ = 0; }
    // From back to front. `clip` is in pixels.
    void Add(Graphic& graphic, float pixelsPerUnit, float alpha, const Rect& clip);
    void Finish();
    void Draw(CommandBuffer& commands) const;

private:
    struct Kind {
        MaterialPtr material;
        TexturePtr texture;
        PixelRect clip;
        bool operator==(const Kind&) const = default;
    };

    struct Batch {
        Kind kind;
        MeshPtr mesh = std::make_shared<Mesh>();
        MeshData next;  // until Finish
        std::vector<Rect> covered;
    };

    MaterialPtr PlainMaterial(bool textured);
    // The graphic's own part of a mesh, made anew only when something it depends on has changed.
    static const BatchedGraphic& Batched(Graphic& graphic, const VertexStream& stream,
                                         float pixelsPerUnit, float alpha);
    Batch& BatchFor(const Kind& kind, const Rect& area);

    std::vector<Batch> batches_;  // kept for their memory; the first `used_` count
    size_t used_ = 0;
    MaterialPtr textured_, flat_;
};
