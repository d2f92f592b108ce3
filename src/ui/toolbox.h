#pragma once

#include <functional>
#include <vector>

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "graph/voxel_type.h"

namespace Vellmark {

class WorldMaster;

namespace Ui {

class DistanceFieldSettings;

// A button of the tool strip. It eases its own look, and needs no screen root.
class ToolsButton final : public UniqueComponent,
                          public HoverHandler,
                          public PressHandler,
                          public DropHandler {
public:
    DistanceFieldSettings* backround = nullptr;
    DistanceFieldSettings* foreground = nullptr;
    bool selected = false, disabled = false;
    std::function<void()> onClicked;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent&) override { hovered = false; }
    void OnPointerDown(const PointerEvent&) override { down = true; }
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override { downLerp = 1; }
    void OnDrop(const PointerEvent&) override { hovered = true; }

    void Update() override;

private:
    void Show(DistanceFieldSettings& layer, float lift) const;

    bool hovered = false, down = false;
    float hoverLerp = 0, downLerp = 0, selectedLerp = 0, disabledLerp = 0;
};

}  // namespace Ui

enum class ToolType : int8_t { Throwel, Paintbrush, Bucket, Bulldozer };

// A strip of tools and colours, with undo, redo and clear. Only those three reach the world.
class Toolbox final : public UniqueComponent {
public:
    WorldMaster* master = nullptr;
    Ui::ToolsButton* undoButton = nullptr;
    Ui::ToolsButton* redoButton = nullptr;
    Ui::ToolsButton* clearButton = nullptr;
    std::vector<Ui::ToolsButton*> toolsButtons, colorButtons;
    // Each glides to the chosen button, and stretches its first child on the way.
    Node* toolArrow = nullptr;
    Node* colorArrow = nullptr;

    ToolType currentTool = ToolType::Throwel;
    VoxelType currentVoxelType = VoxelType::Red;

    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
};

}  // namespace Vellmark
