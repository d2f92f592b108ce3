/*
 * Turns pointer events into edits of the town and moves of the camera. A click picks a colour,
 * removes or adds by what the hover data holds, and the economy's limits are asked before a block
 * is placed. Update decides whether a drag spins or pans, OnDrag passes its steps on to Focus, and
 * OnEndDrag may let the spin run on. A pinch is read in FixedUpdate from the first two touches.
 * The dragging flag and clickFrame hold off clicks during a drag and a second click in one frame.
 */
#include "input/ground_clicker.h"

#include <algorithm>

#include "economy/btn_manager.h"
#include "economy/game_manager.h"
#include "economy/hint_manager.h"
#include "engine/app/display.h"
#include "engine/input/input.h"
#include "graph/voxel.h"
#include "input/click_effect.h"
#include "input/focus.h"
#include "input/hover_data.h"
#include "input/hover_hightlight.h"
#include "ui/palette_menu.h"
#include "ui/ui_master.h"
#include "world/maker.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

// For a drag across the screen's shorter side.
constexpr float kDegreesPerScreen = 180;
// A fling has the speed of this much of the drag's end.
constexpr float kFlingSeconds = 0.2f;
constexpr float kZoomPerPixelSecond = 0.05f;

bool AltHeld() {
    return Input::GetKey("left alt") || Input::GetKey("right alt");
}

bool AnyPointerDown() {
    // A touch that has ended may still be listed, and counts as up.
    const auto down = [](const Touch& touch) { return touch.phase != Touch::Phase::Ended; };
    return std::ranges::any_of(Input::touches(), down) ||
           Input::GetMouseButton(MouseButton::Left) || Input::GetMouseButton(MouseButton::Right) ||
           Input::GetMouseButton(MouseButton::Middle);
}

// The label follows the count by itself, but only this pays a milestone.
void ReportBlockCount() {
    if (BtnManager* buttons = BtnManager::Instance()) {
        buttons->Set_Building(GameManager::Instance()->Current_Building_Quantity);
    }
}

void ShowLimitDialog(Message limit) {
    if (HintManager* dialogs = HintManager::Instance()) dialogs->OfferShop(limit);
}

// If so, the player is told which limit stands in the way.
bool RefusedByLimit(GameManager& economy, int height) {
    // An empty count is filled from TemporaryQuantity first, so that the limit is tested with it.
    if (economy.Current_Building_Quantity <= 0) {
        economy.Current_Building_Quantity = economy.TemporaryQuantity;
    }
    if (economy.IsQuantity()) {
        ReportBlockCount();
        ShowLimitDialog(Message::BlockLimitReached);
        return true;
    }
    if (!economy.IsHeight(height)) return false;
    ShowLimitDialog(Message::HeightLimitReached);
    return true;
}

}  // namespace

void GroundClicker::OnPointerEnter(const PointerEvent&) {
    hovered = true;
}

void GroundClicker::OnPointerExit(const PointerEvent&) {
    hovered = false;
    master->hoverData->ClearHover();
}

void GroundClicker::LateUpdate() {
    if (!hovered || dragging) return;
    // In the frame of a click the hover stays as the click used it.
    if (Time::frameCount() != clickFrame) master->hoverData->SetHover(Input::mousePosition());
    hoverHightlight->Draw();
}

void GroundClicker::OnPointerClick(const PointerEvent& event) {
    if (dragging || Time::frameCount() == clickFrame) return;
    clickFrame = Time::frameCount();

    if (event.pointerId == PointerEvent::kMiddleButton) return;
    if (event.pointerId < 0 && AltHeld()) {
        PickColor();
    } else if (!event.primary() || currentVoxelType == VoxelType::Empty) {
        Remove();
    } else {
        Add();
    }
}

void GroundClicker::PickColor() const {
    const Voxel* voxel = master->hoverData->voxel;
    if (!voxel || !IsPaletteColor(voxel->type) || !master->uiMaster) return;
    master->uiMaster->paletteMenu->ColorPick(*voxel);
}

void GroundClicker::Remove() const {
    GameManager& economy = *GameManager::Instance();
    if (!master->hoverData->validRemove) return;
    if (economy.Current_Building_Quantity == 0) {
        economy.Current_Building_Quantity = economy.TemporaryQuantity;
    }
    if (const Voxel* removed = master->maker->RemoveClick(*master->hoverData)) {
        master->clickEffect->Click(*master->hoverData, /*add=*/false, *removed);
    }
}

void GroundClicker::Add() {
    GameManager& economy = *GameManager::Instance();
    if (!Limit || economy.Preview) return;
    if (economy.IsBuild != 0) {
        Remove();
    } else if (master->hoverData->validAdd) {
        // On a refusal by count, the block count has been reported already.
        if (RefusedByLimit(economy, master->hoverData->dstHeight)) return;
        PlaceBlock();
    }
    ReportBlockCount();
}

void GroundClicker::PlaceBlock() {
    // Set before the effect starts, as ClickParticleSound reads it to silence chips on the new
    // block. A failed add leaves it null.
    lastAddedVoxel = master->maker->AddClick(*master->hoverData, currentVoxelType);
    if (!lastAddedVoxel) return;
    ++GameManager::Instance()->Current_Building_Quantity;
    master->clickEffect->Click(*master->hoverData, /*add=*/true, *lastAddedVoxel);
}

void GroundClicker::OnBeginDrag(const PointerEvent&) {
    master->focus->StopRotation();
    // LateUpdate leaves the hover alone during a drag, so it has to be cleared here.
    master->hoverData->ClearHover();
    dragging = true;
}

void GroundClicker::OnDrag(const PointerEvent& event) {
    if (spinning) {
        const auto shorterSide = static_cast<float>(std::min(Screen::width(), Screen::height()));
        // 270 pixels on a shorter side of 1080 make 45 degrees; the y axis is turned round, so a
        // positive move lowers the pitch.
        const float2 degrees = event.delta / shorterSide * float2(1, -1) * kDegreesPerScreen;
        master->focus->RotateCamera(degrees);
        dragIndex = (dragIndex + 1) % drags.size();
        drags[dragIndex] = {degrees, Time::unscaledTime()};
    } else if (panning) {
        master->focus->PanCamera(event.position, event.delta);
    } else {
        return;
    }
    Limit = false;
}

void GroundClicker::OnEndDrag(const PointerEvent&) {
    if (spinning) Fling();
    panning = dragging = spinning = false;
}

void GroundClicker::Fling() const {
    float2 degrees;
    float seconds = 0;
    for (const DragStep& step : drags) {
        // Unwritten slots have the time -1, so their age is at least a second and they are left
        // out.
        const float age = Time::unscaledTime() - step.time;
        if (age >= kFlingSeconds) continue;
        degrees += step.degrees;
        seconds = std::max(seconds, age);
    }
    // Steps adding up to 6 degrees, the oldest 0.1 seconds old, give 60 degrees a second. A
    // pointer held still before its release leaves no recent step, and so no fling.
    if (seconds > 0) master->focus->SetRotationSpeed(degrees / seconds);
}

void GroundClicker::Update() {
    const std::span<const Touch> touches = Input::touches();
    if (touches.size() >= 2) {
        Limit = false;
        oldPosition1 = touches[0].position;
        oldPosition2 = touches[1].position;
    } else {
        panning = GameManager::Instance()->Move() != 0;
        spinning = !panning;
    }
    // Not just at the primary button's release, which a right drag or a pinch need not end with.
    if (!AnyPointerDown()) Limit = true;
}

// The pinch.
void GroundClicker::FixedUpdate() {
    const std::span<const Touch> touches = Input::touches();
    if (touches.size() < 2) return;
    const auto either = [&](Touch::Phase phase) {
        return touches[0].phase == phase || touches[1].phase == phase;
    };
    // A touch that has just begun has no earlier position to compare with.
    if (either(Touch::Phase::Moved) && !either(Touch::Phase::Began)) {
        const float spread = glm::distance(touches[0].position, touches[1].position) -
                             glm::distance(oldPosition1, oldPosition2);
        float& zoom = master->focus->zoomTarget;
        // In a step of 0.02 seconds, 100 pixels of added spread take 0.1 off the zoom, which
        // brings the camera nearer. Only the target is set; Focus eases towards it.
        zoom = Clamp01(zoom - kZoomPerPixelSecond * Time::deltaTime() * spread);
    }
    // Stored after each step, so a further step with unmoved touches does not count the same
    // spread again.
    oldPosition1 = touches[0].position;
    oldPosition2 = touches[1].position;
}

}  // namespace Vellmark
