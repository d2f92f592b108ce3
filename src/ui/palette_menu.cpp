/*
 * OnStart copies the one swatch into a full column, colours it and restores the saved choice;
 * OnSetup ties the menu to the veil and wires each swatch. A swatch's sibling index links it to
 * the palette entry, the voxel type and the saved setting, so the order of the children must not
 * change. Shortcuts click a swatch's button, while the eyedropper and the saved choice select the
 * picker directly.
 */
#include "ui/palette_menu.h"

#include "economy/game_manager.h"
#include "engine/base/time.h"
#include "engine/gfx/material.h"
#include "engine/widgets/graphic.h"
#include "graph/voxel.h"
#include "input/ground_clicker.h"
#include "render/material_master.h"
#include "ui/base_button.h"
#include "ui/dim.h"
#include "ui/save_menu.h"
#include "world/world_master.h"

namespace Vellmark::Ui {
namespace {

constexpr float kSlideDistance = 10;
constexpr float kTiltDegrees = 2;
// A chosen swatch that is clicked again shrinks back to this, and regrows.
constexpr float kDip = 0.3f;

}  // namespace

void PaletteMenu::OnStart(UiMaster&) {
    PalettePicker& source = *node().FindInChildren<PalettePicker>();
    swatches_ = source.node().parent();
    // Starts at 1 because the source is itself one of the swatches.
    for (int i = 1; i < kPaletteColorCount; ++i) Instantiate(source, *swatches_);
    // The source becomes the last colour. This must come before the loop below, which reads
    // sibling indices as colours.
    source.node().SetSiblingIndex(kPaletteColorCount - 1);

    for (int i = 0; i < kPaletteColorCount; ++i) {
        GameManager::Instance()->Set_Pickers(picker(i).node(), i);
        picker(i).fg->SetColor(ToColor(palette->voxelColors[i]));
        // Sends the face's colour on to the blocks' material, so the face must be coloured first.
        PushColor(picker(i));
    }
    SelectPicker(&picker(master->saveMenu->settingsData.currentColor));
}

void PaletteMenu::OnSetup(UiMaster&) {
    auto& group = node().Get<CanvasGroup>();
    UpdateState& veil = master->dim->alphaState;
    veil.Subscribe([this, &group](float dimmed) {
        sideTransform->SetLocalPosition({-kSlideDistance * dimmed, 0, 0});
        group.SetAlpha(1 - dimmed);
        // A fully dimmed menu is switched off. The veil's value lives in Dim, so its next change
        // can switch the menu on again.
        node().SetActive(dimmed < 1);
    });
    // Clicks stop when the veil starts to come, not when it has arrived.
    veil.SubscribeToTarget([&group](float target) { group.SetBlocksRaycasts(target < 1); });

    std::vector<IPaletteSetup*> setups;
    node().CollectInChildren(setups);
    // Swatches are wired only here, so the copies from OnStart must already exist.
    for (IPaletteSetup* setup : setups) setup->OnSetup();
}

PalettePicker& PaletteMenu::picker(int index) const {
    return swatches_->child(index).Get<PalettePicker>();
}

void PaletteMenu::SelectPicker(PalettePicker* picker) {
    // The old mark goes first, so choosing the same swatch again still ends with its target on.
    if (selectedPicker) selectedPicker->selectedState.SetTargetBool(false);
    selectedPicker = picker;
    if (!picker) return;
    picker->selectedState.SetTargetBool(true);
    const int index = picker->node().siblingIndex();
    // The block to build with and the saved setting change together, so the next start restores
    // this colour.
    master->worldMaster->groundClicker->currentVoxelType = static_cast<VoxelType>(index);
    master->saveMenu->settingsData.currentColor = static_cast<uint8_t>(index);
}

void PaletteMenu::SelectPicker(int index) const {
    if (index < 0 || index >= kPaletteColorCount) return;
    const Node& swatch = swatches_->child(index);
    if (swatch.activeSelf()) swatch.Get<BaseButton>().Click();
}

void PaletteMenu::SelectNextPicker(int delta) const {
    int index = master->saveMenu->settingsData.currentColor;
    // Stops after one full round, so a column with every swatch hidden changes nothing.
    for (int tried = 0; tried < kPaletteColorCount; ++tried) {
        // Adding the count keeps the sum from going negative: with 15 colours, a step of -1 from 0
        // gives 14.
        index = (index + delta % kPaletteColorCount + kPaletteColorCount) % kPaletteColorCount;
        if (swatches_->child(index).activeSelf()) return SelectPicker(index);
    }
}

// A block may stand in a colour that is still to be bought, as in a sample town: taking that
// colour would let the player build with it past the shop.
void PaletteMenu::ColorPick(const Voxel& voxel) {
    PalettePicker& swatch = picker(static_cast<int>(voxel.type));
    if (swatch.node().activeSelf()) SelectPicker(&swatch);
}

void PaletteMenu::PushColor(const PalettePicker& picker) const {
    master->worldMaster->materialMaster->ChangeVoxelColor(picker.node().siblingIndex(),
                                                          picker.fg->color());
}

void PaletteMenu::FlashColor() const {
    const int index = master->saveMenu->settingsData.currentColor;
    // The time lets a shader work out how long ago the colour was chosen.
    Shader::globals().Set("_SelectedMaterial", float4(index, Time::time(), 0, 0));
}

void PalettePicker::OnClicked() {
    node().FindInParents<PaletteMenu>()->PickerClicked(*this);
}

void PalettePicker::OnSetup() {
    selectedState.Subscribe([this](float selected) { Show(selected); });
    node().Get<BaseButton>().onClickAction.Subscribe([this] {
        if (!selectedState.targetBool()) return;
        // The target stays on, so the mark grows back by itself. The minimum only lets it shrink:
        // 1 drops to 0.3, but a mark still at 0.1 does not jump up.
        selectedState.SetCurrent(std::min(selectedState.current(), kDip));
    });
    UiMaster::AddState(selectedState);
}

void PalettePicker::Show(float selected) const {
    bg->node().SetActive(selected > 0);
    // Halfway, the background is at 1.05, the face at 0.9 and the tilt at 1 degree.
    bg->node().SetLocalScale({float2(Lerp(0.9f, 1.2f, Clamp01(selected))), 1});
    fg->node().SetLocalScale({float2(Lerp(1.0f, 0.8f, Clamp01(selected))), 1});
    node().SetLocalRotation(AxisRotation(kForward, kTiltDegrees * (1 - selected)));
}

void PalettePicker::Relink(const CopyMap& copies) {
    // Points a copied swatch at its own graphics; otherwise it would recolour those of the source.
    copies.Relink(fg, bg);
}

}  // namespace Vellmark::Ui
