#pragma once

#include "economy/language_manager.h"
#include "economy/rewards.h"

class Animator;
class Button;

// The milestone box: tapped open, then claimed plainly, or multiplied after a video.
class BkManager final : public LanguageManager {
public:
    Node* HintTrans = nullptr;       // the reward, which grows as the box opens
    Animator* BkAmim = nullptr;      // the closed box; its node carries the button that opens it
    Animator* HintBkAmim = nullptr;  // the reward's icon: an animated shell, or still coins
    Button* Btn = nullptr;
    Button* DoubleBtn = nullptr;
    Text* DoubleText = nullptr;
    Text* CountText = nullptr;
    SpritePtr Spr, ShellSpr;

    BkType bkType = BkType::Cion;
    int Count = 0;
    // The video triples instead of doubling.
    bool Double_Bool = false;

    // After `bkType` and `Count` are set.
    void Initial(bool mayTriple, int anim);

    void OnEnable() override;
    void Start() override;
    void Relink(const CopyMap& copies) override;

private:
    void OpenBox();
    void ClaimAfterVideo();
    void Claim(int multiplier);

    // Tells a late video that its box is gone, even when this instance shows another by then.
    int claims_ = 0;
};
