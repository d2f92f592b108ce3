/*
 * Turns a saved town into a card with a picture, and a press on that card into a kind of press.
 * Show takes the record and decodes its small picture at once, while the big one waits until
 * SetupCard asks for it. Both go through ShowPicture, which puts the result on the image and hands
 * back the texture now in place. Setup is separate from the pictures: it ties the scale and sounds
 * to the button and the outline to the menu's focus.
 */
#include "ui/save_card.h"

#include <optional>
#include <utility>

#include "economy/game_manager.h"
#include "engine/gfx/texture.h"
#include "engine/widgets/image.h"
#include "ui/button_audio.h"
#include "ui/button_looks.h"
#include "ui/distance_field.h"
#include "ui/save_menu.h"
#include "world/save_data.h"
#include "world/world_master.h"

namespace Vellmark::Ui {
namespace {

// What is left of a card's outline behind the focused view.
constexpr float kOutlineOutOfFocus = 0.3f;
constexpr float kTiltDegrees = 1;
constexpr float kLongPressSeconds = 0.2f;

}  // namespace

void SaveCard::Show(std::shared_ptr<const SaveData> record, const std::filesystem::path& file) {
    node().SetName(file.filename().string());
    node().SetLocalRotation(AxisRotation(kForward, kTiltDegrees));
    filePath = file;
    // The name and path are set before this return, because a card may be given another file with
    // the same record.
    if (record == saveData) return;
    saveData = std::move(record);
    isSetup = false;
    image->SetSprite(standIn);
    smallTexture = bigTexture = ShowPicture(saveData->smallJpg);
}

void SaveCard::SetupCard() {
    // With equal pictures bigTexture keeps the small one's texture, set in Show.
    if (std::exchange(isSetup, true) || saveData->bigJpg == saveData->smallJpg) return;
    bigTexture = ShowPicture(saveData->bigJpg);
}

// Bytes that are no picture leave the card as it is.
TexturePtr SaveCard::ShowPicture(std::span<const uint8_t> bytes) {
    if (std::optional<Picture> picture = DecodePicture(bytes)) {
        const Sampling sampling{Sampling::Mipmapped};
        image->SetSprite(
            Sprite::FromTexture(std::make_shared<Texture>(std::move(*picture), sampling)));
    }
    return image->texture();
}

SaveCard::Press SaveCard::lastPress() const {
    const BaseButton& button = *node().FindInChildren<BaseButton>();
    const int pointer = button.eventData.pointerId;
    if (pointer == PointerEvent::kRightButton) return Press::Focus;
    if (pointer != PointerEvent::kLeftButton) return Press::Other;
    // Held for 0.25 seconds it is Focus, for exactly 0.2 still Click.
    return button.timeHeld() > kLongPressSeconds ? Press::Focus : Press::Click;
}

void SaveCard::Setup(UiMaster& master) {
    // A second pass would list both scale states twice and play each sound twice.
    if (std::exchange(hasBeenEnabled, true)) return;
    const float3 scale = node().localScale();
    // AddState pushes the value out at once, so the states first take the node's own scale.
    UiMaster::AddState(scaleZ.SubscribeScale(node(), UpdateState::Axis::Z).SnapTo(scale.z));
    UiMaster::AddState(scaleXY.SubscribeScale(node(), UpdateState::Axis::XY).SnapTo(scale.x));
    if (auto* look = node().FindInChildren<DistanceFieldSettings>()) {
        master.saveMenu->focusCardState.Subscribe([look](float focus) {
            // At a focus of 0.5 the outline is 0.65.
            look->SetOutline(Lerp(1.0f, kOutlineOutOfFocus, Clamp01(focus)));
        });
    }
    if (auto* button = node().FindInChildren<BaseButton>()) FollowButton(*button, master);
}

void SaveCard::FollowButton(BaseButton& button, const UiMaster& master) {
    UiAudio& audio = *master.worldMaster->uiAudioSourcePool;
    const auto play = [&audio](const AudioClipPtr& clip) {
        if (GameManager::Instance()->Sound() != 1) audio.Play(clip);
    };
    button.Subscribe([this, play, &audio](BaseButton::State state) {
        if (state == BaseButton::State::Pressed) play(audio.buttonDown);
        const ButtonPose pose = ButtonPose::Of(state);
        scaleZ.SetTarget(pose.scaleZ);
        scaleXY.SetTarget(pose.scaleXY);
    });
    button.onClickAction.Subscribe([play, &audio] { play(audio.buttonUp); });
}

// A copy has none of the template's subscriptions.
void SaveCard::Relink(const CopyMap& copies) {
    LanguageManager::Relink(copies);
    copies.Relink(image);
    hasBeenEnabled = false;
}

}  // namespace Vellmark::Ui
