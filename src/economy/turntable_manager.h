#pragma once

#include <array>

#include "economy/language_manager.h"
#include "economy/messages.h"
#include "economy/rewards.h"

class Button;

// The prize wheel. A spin is free while the day's free spins last, and then costs a video.
class TurntableManager final : public LanguageManager {
public:
    // The wheel's angle at which a prize begins. It lasts until the next one.
    struct Sector {
        float from;
        int coins;  // 0 for a gift
    };
    static constexpr std::array<Sector, 6> kSectors{
        {{32.8f, 1000}, {91.2f, 0}, {149, 500}, {206.6f, 400}, {268.2f, 300}, {331, 200}}};

    Text* Cion_Text = nullptr;
    Button* Return_Btn = nullptr;
    Button* Turntab_Btn = nullptr;
    Node* Trans = nullptr;  // the wheel
    Node* Free = nullptr;   // shown when a spin costs a video
    Text* Free_Text = nullptr;

    // In degrees a second; 0 or less at rest.
    float RotateSpeed = 0;

    // For an angle from 0 to 360.
    static const Sector& SectorAt(float angle);

    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void RequestSpin();
    void StartSpin();
    void UpdateAngle();
    void Set_Gift();
    void GiveColor(int shopColor);
    void Set_Cion_Text();
    void Set_Free();

    // The last spin has been paid.
    bool Set = true;
};
