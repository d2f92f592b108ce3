/*
 * Builds the window of saved towns and registers the three templates that go with it: a free slot,
 * a button for one more slot, and a town's card. The window itself starts with an empty list and a
 * hidden pool. FileManager gets both, together with the card to copy from.
 */
#include "economy/file_manager.h"
#include "economy/town_card.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/input_field.h"
#include "layout/economy/economy.h"
#include "layout/economy/ornaments.h"
#include "ui/base_button.h"
#include "ui/button_audio.h"

using namespace Kit;

namespace {

constexpr float2 kSlotSize{196, 184};
constexpr Color kFaintInk = Rgb(0xB9AE94);

void AddSlotTemplate() {
    const Box slot = Paint(Prefab("CardSlot"), Theme::kSand, 18, Relief::Flat);
    Symbol(slot, Icon::Home, 48, kFaintInk).At(kMiddle, {0, 14});
    // The slot is a template outside the panel, so it carries a LanguageManager of its own for its
    // words.
    Label(slot, {slot.Add<LanguageManager>(), "Free slot", "空存档位"}, 17, Theme::kSoftInk)
        .AlongBottom(28, {8, 44});
}

void AddSlotButtonTemplate() {
    const Box button = Paint(Prefab("AddCards"), Theme::kSea, 18);
    AsButton(button);
    // The radius of 44 is half of 88, which makes the plate a disc.
    const Box disc = Well(button, "Disc", Theme::kCream, 44).Size(88, 88).At(kTop, {0, -22});
    Art(disc, "video", 58).At(kMiddle, {0, 2});
    const Words words(button.Add<LanguageManager>(), "Watch a video\nfor one more slot",
                      "看视频\n增加存档位");
    Label(button, words, 18, Theme::kPaper).AlongBottom(52, {8, 12});
}

// The card's own button lies under its name field and delete button, and only it is silent.
Box AddCardFace(Box card, TownCard& town) {
    // The picture and the open mark go inside this face, so a press on them belongs to the whole
    // card.
    const Box face = card.Child("Face").Fill();
    face.Add<PointerArea>();
    face.Add<Vellmark::Ui::ButtonAudio_Clip>().soundType =
        Vellmark::Ui::ButtonAudio::SoundType::all;
    face.Add<Vellmark::Ui::BaseButton>().onClick.Bind(town, &TownCard::Clicked);
    return face;
}

TownCard& AddCardTemplate(Box parent) {
    const Box box = Plate(parent, "Card", Theme::kPaper, 18);
    TownCard& card = box.Add<TownCard>();
    // The face must be added before the name field and the delete button. Added later, it would
    // lie over them and take their presses.
    const Box face = AddCardFace(box, card);
    TownPicture(face, card).Fill(10, 60, 10, 10);

    const Box mark =
        Well(face, "OpenMark", Theme::kAccent, 13).Size(80, 26).At(kTopLeft, {16, -16});
    Label(mark, {card, "Current", "建造中"}, Theme::kCaptionSize, Theme::kPaper);
    card.openMark = &mark.node();

    card.field = &Field(box, "Name", {card, "Name it", "起个名字"});
    // On a card of the slot's width, 196, the field ends at 136. With the margin of 8 on the
    // right, 52 remain for the delete button.
    Box(*card.field).Size(128, Theme::kControl).At(kBottomLeft, {8, 8});
    card.field->onEndEdit.Bind(card, &TownCard::Field_Edit);
    card.Btn = &IconButton(box, "Delete", Icon::Delete);
    Box(*card.Btn).Size(Theme::kControl, Theme::kControl).At(kBottomRight, {-8, 8});
    return card;
}

}  // namespace

FileManager& AddTownsPanel(Box parent) {
    const auto panel =
        AddPanel<FileManager>(parent, "Towns", {688, 536}, "Saved towns", "小镇存档");
    FileManager& towns = panel.manager;
    // The other panels call PopsUp on their plate, but this one hands the plate to the manager.
    // PopsUp writes its own scale whenever it finds a different one, so it would fight with
    // anything else that scales the plate.
    towns.scaleAnim = &panel.plate.node();

    const ScrollList slots = ScrollGrid(panel.body, "Slots", kSlotSize);
    // The 36 left free at the bottom hold the note, 24 high, and 12 of space.
    slots.view.Fill(0, 36, 0, 0);
    towns.activeCards = &slots.content.node();
    const Words note = panel.Say("Your town is saved when you leave it, if there is a slot for it.",
                                 "只要有存档位，离开小镇时就会自动保存。");
    Label(panel.body, note, 16, Theme::kSoftInk).AlongBottom(24);

    towns.cardPool = &panel.root.Child("CardPool").Hidden().node();
    // The TownCard sits on the child "Card" and not on the template's root, so this points one
    // level below the root.
    towns.srcSaveCard = &AddCardTemplate(Prefab("TownCard"));
    AddSlotTemplate();
    AddSlotButtonTemplate();
    return towns;
}
