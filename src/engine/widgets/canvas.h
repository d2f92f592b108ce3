#pragma once

#include <vector>

#include "engine/gfx/graphics.h"
#include "engine/input/pointer_events.h"
#include "engine/widgets/graphic_batcher.h"

// The root of an interface. It covers the screen, draws the graphics below it and finds the one
// under the pointer. Its world space is the screen's pixels. Canvases do not nest.
//
// While nothing changes it walks no nodes and builds no meshes.
class Canvas final : public UniqueComponent, public Overlay, public PointerRaycaster {
public:
    // The screen's shorter side is this many units long.
    float shortSide = 720;
    int order = 0;  // higher lies on top

    // Takes the screen's size. The canvas does so itself in every frame.
    void FitScreen();
    // Brings every rectangle below it up to date.
    void Arrange();

    int overlayOrder() const override { return order; }
    void DrawOverlay(CommandBuffer& commands) override;
    int raycastOrder() const override { return order; }
    Node* NodeAt(float2 pixel) override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override { FitScreen(); }

private:
    // A graphic, with what it inherits from above.
    struct Item {
        Graphic* graphic = nullptr;
        float alpha = 1;
        bool takesPointer = true;
        Rect clip;
    };

    void Visit(Node& visited, Item inherited);
    void BuildBatches();

    std::vector<Item> items_;  // from back to front
    std::vector<Widget*> widgets_;
    GraphicBatcher batcher_;
    uint32_t arrangedRevision_ = 0, batchedRevision_ = 0;
};
