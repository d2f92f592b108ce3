// What screens are built from. Each function adds a child to `parent`, or dresses the box it is
// given, so that a screen's code reads like its outline:
//
//     const Box card = Plate(parent, "Card").Size(360, 200);
//     Label(card, Term("Shop/Title"), Theme::kTitleSize).AlongTop(40, {16, 16});
//     const Box buttons = Row(card, "Buttons").AlongBottom(48, {16, 16});
//     TextButton(buttons, "Buy", Term("Shop/Buy"), Tone::Accent).onClick.Bind(shop, &Shop::Buy);
//
// All of it may be used in a template.
#pragma once

#include <optional>
#include <string>

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layouts.h"
#include "layout/screen/box.h"
#include "layout/screen/theme.h"
#include "ui/base_button.h"

namespace Kit {

// Where a label's text comes from.
struct Words {
    Words(const char* text = "") : text(text) {}  // NOLINT: as it stands
    // In the economy layer's language, which `owner` keeps it in.
    Words(LanguageManager& owner, std::string english, std::string chinese)
        : text(std::move(english)), chinese(std::move(chinese)), owner(&owner) {}

    std::string text, chinese;
    LanguageManager* owner = nullptr;
    bool isTerm = false;
};

// In the localization package's language.
Words Term(const char* term);

// Pictures ----------------------------------------------------------------------------------------

SpritePtr IconSprite(Icon icon);
// The drawing "art/<name>.svg", loaded once.
SpritePtr ArtSprite(const std::string& name);

// An Image that keeps its sprite's shape.
Box Illustration(Box parent, std::string name, const SpritePtr& sprite, float size);
// The same, named "Icon".
Box Symbol(Box parent, Icon icon, float size = 26, Color color = Theme::kInk);
// A Text named "Text" that fills the parent: centred, on one line, and smaller where it must be.
Box Label(Box parent, const Words& words, float size = Theme::kBodySize, Color color = Theme::kInk);
// The same, broken into lines.
Box Paragraph(Box parent, const Words& words, float size = Theme::kBodySize,
              Color color = Theme::kInk);

// Surfaces. Each stops the pointer. ---------------------------------------------------------------

enum class Relief { Raised, Flat };

// Makes the box a rounded shape: a CornerImage with DistanceFieldSettings.
Box Paint(Box box, Color color, float radius, Relief relief = Relief::Raised);
// A shadowed shape that fills the parent.
Box Plate(Box parent, std::string name, Color color = Theme::kCream,
          float radius = Theme::kPanelRadius);
// A flat one, for a list or a group on a plate.
Box Well(Box parent, std::string name, Color color = Theme::kSand,
         float radius = Theme::kControlRadius);
// Rounds a picture's corners by covering them in the colour of the plate that it lies on.
Box Mat(Box picture, Color color = Theme::kCream, float radius = 9);
// Shades and blocks all beneath it. Dear on a software renderer: only behind what is open.
Box Veil(Box parent, std::string name);

// Arrangements. Each fills its parent until it is placed. -----------------------------------------

// Children keep their size unless they Flex, and are centred. The rest is in the StackLayout.
Box Row(Box parent, std::string name, float spacing = Theme::kGap);
// Children take its width and keep their height, from the top.
Box Column(Box parent, std::string name, float spacing = Theme::kGap);

struct ScrollList {
    Box view;  // place this one
    Box content;
};

// Cells of one size, in as many columns as fit.
ScrollList ScrollGrid(Box parent, std::string name, float2 cellSize, float spacing = 12);

// Controls ----------------------------------------------------------------------------------------

enum class Tone { Plain, Accent, Sea };

// The look of a button, without its behaviour: a shape with the children "Icon" and "Text", as far
// as they are given. Size or Flex it afterwards.
Box Face(Box parent, std::string name, std::optional<Icon> icon, std::optional<Words> words,
         Tone tone = Tone::Plain);
// With the words under the icon.
Box TallFace(Box parent, std::string name, Icon icon, const Words& words, Tone tone = Tone::Plain);

// Makes any box a button that swells, sounds, and fades while it is not interactable.
Button& AsButton(Box box);
// Makes it the screen's pointer button instead, which moves only if the screen root sets it up.
Vellmark::Ui::BaseButton& AsPointerButton(Box box);

Button& TextButton(Box parent, std::string name, const Words& words, Tone tone = Tone::Plain);
Button& IconButton(Box parent, std::string name, Icon icon, Tone tone = Tone::Plain);
// For a Row that carries a ToggleGroup. Add the tab's page to `shownWhileOn`.
Toggle& Tab(Box row, std::string name, const Words& words);
InputField& Field(Box parent, std::string name, const Words& placeholder = {});

struct Window {
    Box root;   // the veil
    Box plate;  // centred on it
    Box title;
    Box body;  // the plate below the title, inside its margins
    Button& close;
};

// A panel with a title and a close button. At most 688 by 688 fits every screen.
Window Panel(Box parent, std::string name, float2 size, const Words& title);

}  // namespace Kit
