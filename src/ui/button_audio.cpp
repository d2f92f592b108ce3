/*
 * Chooses the clip and pitch of a button's sound from the modifiers on its node and those above,
 * and plays it on the next source of a ring. The modifiers run from the outermost inward on one
 * shared record, so nearer ones change or replace what outer ones set.
 */
#include "ui/button_audio.h"

#include <algorithm>

#include "economy/game_manager.h"
#include "engine/base/time.h"
#include "engine/math/random.h"
#include "ui/ui_master.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

constexpr int kSourceCount = 10;

bool Matches(Ui::ButtonAudio::SoundType filter, Ui::ButtonAudio::SoundType asked) {
    return filter == Ui::ButtonAudio::SoundType::all || filter == asked;
}

}  // namespace

void UiAudio::Start() {
    while (node().childCount() < kSourceCount) node().child(0).Instantiate(node());
}

AudioSource& UiAudio::GetAudioSource() {
    // Needs at least one child, since the count is the divisor. With ten, the eleventh sound takes
    // the first one's source again.
    index = (index + 1) % node().childCount();
    return node().child(index).Get<AudioSource>();
}

AudioSource& UiAudio::Play(AudioClipPtr clip, float pitch) {
    AudioSource& source = GetAudioSource();
    source.clip = std::move(clip);
    source.pitch = pitch;
    source.Play();
    return source;
}

namespace Ui {

void ButtonAudio::Play(const Node& button, SoundType soundType) {
    // A Sound() of 1 means silence.
    if (GameManager::Instance()->Sound() == 1 || !button.activeInHierarchy()) return;
    const auto* master = button.FindInParents<UiMaster>();
    if (!master) return;

    std::vector<IButtonAudioModifier*> modifiers;
    for (const Node* node = &button; node; node = node->parent()) node->Collect(modifiers);
    std::ranges::reverse(modifiers);
    AudioData data;
    for (const auto* modifier : modifiers) modifier->ModifyAudioData(data, soundType);
    // Pitch modifiers alone make no sound.
    if (!data.clip) return;
    // At a time scale of 0.5, a pitch of 1.1 becomes 0.55.
    master->worldMaster->uiAudioSourcePool->Play(data.clip, data.pitch * Time::timeScale());
}

void ButtonAudio_Clip::ModifyAudioData(ButtonAudio::AudioData& audioData,
                                       ButtonAudio::SoundType asked) const {
    if (Matches(soundType, asked)) audioData.clip = clip;
}

void ButtonAudio_Pitch::ModifyAudioData(ButtonAudio::AudioData& audioData,
                                        ButtonAudio::SoundType asked) const {
    if (!Matches(soundType, asked)) return;
    // With an incoming pitch of 1.2, a range of -0.1 to 0.1 gives 1.1 to 1.3 when adding; setting
    // drops the 1.2.
    audioData.pitch = (mode == Mode::Add ? audioData.pitch : 0) + Random::Range(min, max);
}

}  // namespace Ui
}  // namespace Vellmark
