#pragma once

#include "economy/language_manager.h"
#include "engine/math/vectors.h"

class Button;

// The settings panel: sound and language.
class SetManager final : public LanguageManager {
public:
    Button* Return_Btn = nullptr;
    Button* Open_Btn = nullptr;  // shown while the sound is on; it mutes
    Button* Shut_Btn = nullptr;
    Button* English_Btn = nullptr;
    Button* Chinese_Btn = nullptr;
    // The marks of the chosen language.
    Node* English = nullptr;
    Node* Chinese = nullptr;
    // The knob, laid out where it is with the sound on, and its place with the sound off.
    Node* Sound_Trans = nullptr;
    Node* Sound_Trans_Vec = nullptr;
    // What a language switch rewrites.
    std::vector<LanguageManager*> languages;

    void Start() override;

private:
    void Onclick();
    void SetMuted(bool muted);
    void ShowSound();
    void Choose(language chosen);
    void InitialLanguage(bool rewriteTexts);

    float3 V3;  // the knob's place with the sound on
};
