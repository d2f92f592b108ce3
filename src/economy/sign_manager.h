#pragma once

#include <span>

#include "economy/language_manager.h"
#include "economy/rewards.h"

class Button;
class Image;

// The sign-in panel: seven days of rewards, one claim a day.
class SignManager final : public LanguageManager {
public:
    // The title picture, and what it shows in each language.
    Image* Hint = nullptr;
    SpritePtr HintE_Spr, HintC_Spr;
    // A slot for each day. One with a single reward has the children "Image" and "Text"; one with
    // two has them under "0" and "1".
    std::vector<Image*> Receives;
    // Moved into the slot of the day that can be claimed.
    Node* todayMark = nullptr;
    Button* Return_Btn = nullptr;
    Button* Receive_Btn = nullptr;
    Button* Double_Btn = nullptr;
    Text* Cion_Text = nullptr;
    Color colors;  // of the amounts of claimed days

    // Runs the daily check and draws the panel.
    void Initial();

    void OnEnable() override;
    void Start() override;

private:
    void DrawDay(Image& slot, std::span<const ReceiveCtrl> rewards, bool claimed) const;
    // Tells the player why not.
    static bool MayClaim();
    void ClaimAfterVideo();
    void Claim(bool doubled);
};
