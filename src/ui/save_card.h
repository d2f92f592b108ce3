#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "economy/language_manager.h"
#include "engine/widgets/sprite.h"
#include "ui/base_button.h"
#include "ui/ui_master.h"

class Image;

namespace Vellmark {
struct SaveData;
}

namespace Vellmark::Ui {

// One saved town among others. Its node is named after the town's file.
class SaveCard : public LanguageManager, public UiMaster::IUiSetup {
public:
    enum class Press {
        Click,  // a short one with the left button
        Focus,  // a long one, or the right button
        Other,  // a touch, or another button
    };

    Image* image = nullptr;
    // Shown for a picture that cannot be decoded.
    SpritePtr standIn;

    std::shared_ptr<const SaveData> saveData;
    std::filesystem::path filePath;
    TexturePtr smallTexture, bigTexture;
    bool isSetup = false;  // the big picture has been decoded
    UpdateState scaleZ{1}, scaleXY{1};

    // Takes a town and shows its small picture. The record it already has is not decoded again.
    void Show(std::shared_ptr<const SaveData> record, const std::filesystem::path& file);
    // Shows the big picture, which is decoded only once.
    void SetupCard();

    // For a card with a button.
    Press lastPress() const;

    // Gives it its motion and sounds, once.
    void Setup(UiMaster& master);

    void OnSetup(UiMaster& master) override { Setup(master); }
    void Relink(const CopyMap& copies) override;

private:
    TexturePtr ShowPicture(std::span<const uint8_t> bytes);
    void FollowButton(BaseButton& button, const UiMaster& master);

    bool hasBeenEnabled = false;
};

}  // namespace Vellmark::Ui
