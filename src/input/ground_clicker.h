#pragma once

#include <array>

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "graph/voxel_type.h"

namespace Vellmark {

class HoverHightlight;
class Voxel;
class WorldMaster;

// The world's pointer handler, on a node above all its colliders. Taps edit the town, as far as
// the economy allows; drags and pinches move the camera.
class GroundClicker final : public UniqueComponent,
                            public HoverHandler,
                            public PressHandler,
                            public DragHandler {
public:
    WorldMaster* master = nullptr;
    HoverHightlight* hoverHightlight = nullptr;

    // What a tap adds. Empty makes it remove.
    VoxelType currentVoxelType = VoxelType::Red;
    // By the last tap that tried to add.
    Voxel* lastAddedVoxel = nullptr;
    // Taps may add. Off from a drag or a second finger until all is released.
    bool Limit = true;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

private:
    struct DragStep {
        float2 degrees;
        float time = -1;  // unscaled
    };

    void PickColor() const;
    void Remove() const;
    void Add();
    void PlaceBlock();
    void Fling() const;

    bool hovered = false;
    bool dragging = false;
    bool spinning = false;
    bool panning = false;
    int clickFrame = -1;
    std::array<DragStep, 5> drags;  // a ring of the latest
    size_t dragIndex = 0;
    float2 oldPosition1, oldPosition2;  // of the first two touches
};

}  // namespace Vellmark
