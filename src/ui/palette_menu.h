#pragma once

#include "ui/palette.h"
#include "ui/ui_master.h"

namespace Vellmark {
class Voxel;
}

namespace Vellmark::Ui {

class PalettePicker;

// The column of swatches, which it makes from the one that the layout gives it. A swatch's sibling
// index is its colour. Its node carries a canvas group.
class PaletteMenu final : public UniqueComponent, public UiMaster::IUiSetup {
public:
    class IPaletteSetup {
    public:
        virtual ~IPaletteSetup() = default;
        virtual void OnSetup() = 0;
    };

    UiMaster* master = nullptr;
    const Palette* palette = nullptr;
    Node* sideTransform = nullptr;  // slides away under the dimmer; at home at its parent's origin
    PalettePicker* selectedPicker = nullptr;

    // Without a sound. Null clears the mark and leaves the building colour.
    void SelectPicker(PalettePicker* picker);
    // Clicks that swatch, if there is one and it is not hidden.
    void SelectPicker(int index) const;
    // Clicks the next swatch in that direction that is not hidden, going round at the ends.
    void SelectNextPicker(int delta) const;
    // The eyedropper, for a block of a palette colour. It takes no colour whose swatch is hidden.
    void ColorPick(const Voxel& voxel);

    void PickerClicked(PalettePicker& picker) { SelectPicker(&picker); }
    // Gives blocks of the swatch's kind the swatch's colour.
    void PushColor(const PalettePicker& picker) const;
    // Tells shaders, as "_SelectedMaterial", which colour is chosen and since when.
    void FlashColor() const;

    void OnStart(UiMaster& master) override;
    void OnSetup(UiMaster& master) override;

private:
    PalettePicker& picker(int index) const;

    Node* swatches_ = nullptr;
};

// One swatch, on a node with a BaseButton.
class PalettePicker final : public Component, public PaletteMenu::IPaletteSetup {
public:
    Graphic* fg = nullptr;  // the coloured face
    Graphic* bg = nullptr;  // shows behind the chosen one
    UpdateState selectedState;

    void OnClicked();

    void OnSetup() override;
    void Relink(const CopyMap& copies) override;

private:
    void Show(float selected) const;
};

}  // namespace Vellmark::Ui
