/*
 * Builds a narrow column of tool, colour and history buttons on its own canvas and hands them to
 * one Toolbox component. Nothing is bound to a click here; the toolbox gets pointers to the
 * buttons and to two arrows.
 */
#include <span>

#include "content/materials.h"
#include "layout/screen/parts.h"
#include "layout/screen/screen.h"
#include "ui/distance_field.h"
#include "ui/toolbox.h"

namespace Vellmark {
namespace {

using namespace Kit;
using namespace Theme;
using Ui::DistanceFieldSettings;
using Ui::ToolsButton;

constexpr int kColorCount = 4;

ToolsButton* AddButton(Box strip, Icon icon, Color color = kInk) {
    const Box root = strip.Child("Button").Height(kControl);
    auto& button = root.Add<ToolsButton>();
    button.backround = &Plate(root, "Back", kCream, kControlRadius).Get<DistanceFieldSettings>();
    button.foreground = &Symbol(root, icon, 26, color).Add<DistanceFieldSettings>();
    return &button;
}

// The arrow's own origin rests on the middle of a button.
Node* AddArrow(Box parent) {
    const Box arrow = parent.Child("Arrow").Size(0, 0);
    // Shifts the arrow left by half a button and half its own size: -22 - 12 = -34. The 24-unit
    // symbol then reaches from -46 to -22 and ends at the button's edge.
    Symbol(arrow, Icon::Play, 24, kAccent).At(kMiddle, {-kControl / 2 - 12, 0});
    return &arrow.node();
}

}  // namespace

void AddToolStrip(Node& sceneRoot, WorldMaster& world) {
    const Box root = AddCanvas(sceneRoot, "ToolStrip", 0);
    const Box strip = Column(root, "Strip").Size(kControl, 0).At(kLeftSide, {32, 0});
    strip.Get<StackLayout>().fitsContent = true;

    auto& toolbox = strip.Add<Toolbox>();
    toolbox.master = &world;
    // The arrows are children of the root, so the column does not stack them among the buttons.
    toolbox.toolArrow = AddArrow(root);
    toolbox.colorArrow = AddArrow(root);
    for (const Icon icon : {Icon::Build, Icon::Brush, Icon::Bucket, Icon::Remove}) {
        toolbox.toolsButtons.push_back(AddButton(strip, icon));
    }
    strip.Child("Space").Height(kGap);
    // Buttons are added in palette order, so an index in colorButtons is also an index in
    // kPaletteColors.
    for (const Color& color : std::span(kPaletteColors).first(kColorCount)) {
        toolbox.colorButtons.push_back(AddButton(strip, Icon::Home, color));
    }
    strip.Child("Space").Height(kGap);
    toolbox.undoButton = AddButton(strip, Icon::Undo);
    toolbox.redoButton = AddButton(strip, Icon::Redo);
    toolbox.clearButton = AddButton(strip, Icon::Sweep);
}

}  // namespace Vellmark
