/*
 * Builds the palette tray at the left edge of its parent. The tray is made before PaletteMenu,
 * which points at it, and the menu before the swatch, whose click is bound to it.
 */
#include "layout/screen/parts.h"
#include "ui/palette_menu.h"
#include "ui/pinning.h"

namespace Vellmark {
namespace {

using namespace Kit;
using namespace Theme;

constexpr float kTrayWidth = 56;
constexpr float kSwatchSize = 36, kSwatchRadius = 12;

void AddSwatch(Box tray, Ui::PaletteMenu& menu) {
    const Box swatch = tray.Child("Swatch").Height(kControl);
    auto& picker = swatch.Add<Ui::PalettePicker>();
    const auto addShape = [&](Box shape) {
        return &shape.Size(kSwatchSize, kSwatchSize).Get<Graphic>();
    };
    picker.bg = addShape(Well(swatch, "Backing", kInk, kSwatchRadius + 1));
    Well(*picker.bg, "Gap", kCream, kSwatchRadius - 1).Fill(2.2f);
    picker.fg = addShape(Plate(swatch, "Face", kWhite, kSwatchRadius));
    Signal<>& onClick = AsPointerButton(swatch).onClick;
    onClick.Bind(picker, &Ui::PalettePicker::OnClicked);
    onClick.Bind(menu, &Ui::PaletteMenu::FlashColor);
}

}  // namespace

// Three groups fade it: the economy layer's, the dimmer's and the pin's.
CanvasGroup& AddPalette(Box parent, Ui::UiMaster& master, const Palette& palette) {
    // A point without size, 12 + 56 / 2 = 40 from the left edge. The tray is centred on it and so
    // spans 12 to 68.
    const Box outer = parent.Child("Palette").Size(0, 0).At(kLeftSide, {12 + kTrayWidth / 2, 0});
    const Box root = outer.Child("Menu");
    root.Add<CanvasGroup>();

    const Box tray = Paint(Column(root, "Tray", 0), kCream, 20).Size(kTrayWidth, 0);
    // The tray was sized with no height; this takes it from the swatches.
    tray.Get<StackLayout>().fitsContent = true;
    tray.Get<StackLayout>().padding = {0, 6};
    tray.Add<CanvasGroup>();
    tray.Add<Ui::PinnedUi>();

    auto& menu = root.Add<Ui::PaletteMenu>();
    menu.master = &master;
    menu.palette = &palette;
    menu.sideTransform = &tray.node();
    master.paletteMenu = &menu;
    AddSwatch(tray, menu);
    return outer.Add<CanvasGroup>();
}

}  // namespace Vellmark
