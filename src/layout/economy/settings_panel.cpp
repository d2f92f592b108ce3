/*
 * Builds the settings window, with a sound switch and a choice of two languages, and stores each
 * control in the panel's SetManager.
 */
#include "economy/set_manager.h"
#include "layout/economy/economy.h"
#include "layout/economy/ornaments.h"

using namespace Kit;

namespace {

Box SettingRow(Box column, std::string name, Icon icon, const Words& words) {
    const Box row = Well(column, std::move(name)).Height(72);
    Symbol(row, icon, 28, Theme::kSea).At(kLeftSide, {18, 0});
    // The 260 kept free on the right hold the row's control. The language choices need 240 + 14 =
    // 254 of it.
    LeftAligned(Label(row, words, 22)).Fill(58, 0, 260, 0);
    return row;
}

// Two tracks lie on each other, and the upper one is there while the sound is on.
void AddSoundSwitch(Box row, SetManager& settings) {
    constexpr float2 kTrack{84, Theme::kControl};
    const Box place = row.Child("Switch").Size(kTrack.x, kTrack.y).At(kRightSide, {-14, 0});
    settings.Shut_Btn = &AsButton(Well(place, "Off", Rgb(0xC3BCA9), kTrack.y / 2));
    settings.Open_Btn = &AsButton(Well(place, "On", Theme::kSea, kTrack.y / 2));

    // The knob starts in the "on" place. At 20 from the middle its edge is at 37, which leaves 5
    // to the end of the track's half of 42.
    const Box knob = Plate(place, "Knob", Theme::kPaper, 17).Size(34, 34).At(kMiddle, {20, 0});
    // The knob lies over both tracks and would otherwise catch presses meant for them.
    knob.Get<Graphic>().SetRaycastTarget(false);
    settings.Sound_Trans = &knob.node();
    // An empty node that marks where the knob belongs when the sound is off.
    settings.Sound_Trans_Vec = &place.Child("KnobOff").Size(34, 34).At(kMiddle, {-20, 0}).node();
}

// Returns the mark, which covers the button while its language is chosen.
Node& AddLanguageChoice(Box row, const char* name, const char* caption, Button*& button) {
    // The caption is plain text, not a pair of words, so each language keeps its own name
    // whichever is chosen. The mark repeats it because it hides the face's caption.
    const Box face = Face(row, name, std::nullopt, caption).Size(116, Theme::kControl);
    button = &AsButton(face);
    const Box mark = Well(face, "Mark", Theme::kSea).Hidden();
    Label(mark, caption, Theme::kBodySize, Theme::kPaper);
    return mark.node();
}

}  // namespace

SetManager& AddSettingsPanel(Box parent) {
    const auto panel = AddPanel<SetManager>(parent, "Settings", {520, 470}, "Settings", "设置");
    SetManager& settings = panel.manager;
    PopsUp(panel.plate);
    Art(panel.body, "logo", 0).Size(340, 180).At(kTop, {0, 4});

    // 156 is two rows of 72 and the gap of 12.
    const Box rows = Column(panel.body, "Rows", 12).AlongBottom(156);
    AddSoundSwitch(SettingRow(rows, "Sound", Icon::Sound, panel.Say("Sound", "声音")), settings);

    const Box row = SettingRow(rows, "Language", Icon::Globe, panel.Say("Language", "语言"));
    const Box choices = Row(row, "Choices").Size(240, Theme::kControl).At(kRightSide, {-14, 0});
    settings.Chinese = &AddLanguageChoice(choices, "Chinese", "中文", settings.Chinese_Btn);
    settings.English = &AddLanguageChoice(choices, "English", "English", settings.English_Btn);
    return settings;
}
