/*
 * Turns boxes into the pictures, surfaces, lists and controls that screens are made of. Plate,
 * Well and Mat all rest on Paint, which fits one shared corner sprite to a box of whatever size,
 * and Face adds an icon and words to a plate. AsButton and AsPointerButton then give such a box
 * its behaviour. The shared sprites are a scene asset, so a scene must exist before the first
 * shape is painted.
 */
#include "layout/screen/kit.h"

#include <map>

#include "engine/gfx/texture.h"
#include "engine/scene/scene.h"
#include "engine/text/fonts.h"
#include "engine/text/localization.h"
#include "engine/widgets/scroll_view.h"
#include "ui/button_audio.h"
#include "ui/button_looks.h"
#include "ui/corner_image.h"
#include "ui/distance_field.h"

namespace Kit {
namespace {

using namespace Theme;
using Vellmark::Ui::ButtonAudio;

// In texels: the corner's radius, and the room beyond it for the shadow.
constexpr int kCornerRadius = 64, kCornerMargin = 32;
constexpr int kCornerSide = kCornerRadius + kCornerMargin;
constexpr DistanceFieldStyle kCornerStyle{.texelsPerUnit = 2 * kCornerRadius,
                                          .outlineWidth = 0.03f,
                                          .outlineShade = 0.12f,
                                          .shadowDrop = 0.075f,
                                          .shadowBlur = 0.15f,
                                          .shadowOpacity = 0.26f};
constexpr float kVeilAlpha = 0.6f;

enum class Solid { Inside, Outside };

// Draws a quarter disc about the sprite's (0, 0) corner as a distance field, where 0.5 is the
// edge. For Inside, the value is near 1 at the centre, 0.5 at distance 64, and 0.5 - 32 / 128 =
// 0.25 at distance 96. Outside flips the sign, so all but the disc is solid.
SpritePtr MakeCornerSprite(Solid solid) {
    Picture field(kCornerSide, kCornerSide);
    for (int y = 0; y < kCornerSide; ++y) {
        for (int x = 0; x < kCornerSide; ++x) {
            // Half a texel is added to measure from texel centres.
            const float inwards = kCornerRadius - glm::length(float2(x, y) + 0.5f);
            const float depth = solid == Solid::Inside ? inwards : -inwards;
            field.at(x, y) = ToColor32(Color(0.5f + depth / kCornerStyle.texelsPerUnit));
        }
    }
    const auto texture = std::make_shared<Texture>(std::move(field));
    return std::make_shared<Sprite>(Sprite{.texture = texture,
                                           .rect = {0, 0, kCornerSide, kCornerSide},
                                           .border = {0, 0, kCornerMargin, kCornerMargin},
                                           .material = kCornerStyle.MakeMaterial(*texture)});
}

// Boxes that share a sprite share a draw call.
struct SharedSprites : SoleInstance<SharedSprites> {
    SpritePtr corner = MakeCornerSprite(Solid::Inside);
    SpritePtr matCorner = MakeCornerSprite(Solid::Outside);
    std::map<std::string, SpritePtr> art;

    static SharedSprites& Get() {
        return Instance() ? *Instance() : Scene::Instance()->AddAsset<SharedSprites>();
    }
};

Color FaceColor(Tone tone) {
    return tone == Tone::Accent ? kAccent : tone == Tone::Sea ? kSea : kPaper;
}

// Extend this together with FaceColor: a new tone left out of both would get kPaper ink on a
// kPaper face, and its words would vanish.
Color InkOn(Tone tone) {
    return tone == Tone::Plain ? kInk : kPaper;
}

void AddSounds(Selectable& control) {
    control.onPress.Bind(control, [](Selectable& pressed) {
        ButtonAudio::Play(pressed.node(), ButtonAudio::SoundType::buttonDown);
    });
    control.onClick.Bind(control, [](Selectable& clicked) {
        ButtonAudio::Play(clicked.node(), ButtonAudio::SoundType::click);
    });
}

void CatchPointer(Box box) {
    // Add the box's own graphic before this, or a PointerArea is put on it as well.
    auto* graphic = box.node().TryGet<Graphic>();
    (graphic ? *graphic : box.Add<PointerArea>()).SetRaycastTarget(true);
}

Box Stack(Box box, StackLayout::Direction direction, float spacing) {
    auto& layout = box.Add<StackLayout>();
    layout.direction = direction;
    layout.spacing = spacing;
    return box;
}

}  // namespace

Words Term(const char* term) {
    Words words(term);
    words.isTerm = true;
    return words;
}

SpritePtr IconSprite(Icon icon) {
    return Fonts::Get().Icon(static_cast<char32_t>(icon));
}

SpritePtr ArtSprite(const std::string& name) {
    // The lookup makes an empty entry for a new name, and the reference lets the load below fill
    // it in place. An entry that is still null is loaded again on the next call.
    SpritePtr& sprite = SharedSprites::Get().art[name];
    if (!sprite) sprite = Sprite::Load("art/" + name + ".png");
    return sprite;
}

Box Illustration(Box parent, std::string name, const SpritePtr& sprite, float size) {
    const Box box = parent.Child(std::move(name)).Size(size, size);
    auto& image = box.Add<Image>();
    image.SetSprite(sprite);
    image.SetFit(ImageFit::Contain);
    return box;
}

Box Symbol(Box parent, Icon icon, float size, Color color) {
    const Box box = Illustration(parent, "Icon", IconSprite(icon), size);
    box.Get<Image>().SetColor(color);
    return box;
}

Box Label(Box parent, const Words& words, float size, Color color) {
    const Box box = parent.Child("Text");
    auto& text = box.Add<Text>();
    text.SetText(words.text);
    text.SetFontSize(size);
    text.SetColor(color);
    // For a term, words.text is the key: it serves as the label's first text and is also what
    // LocalizedText is given.
    if (words.isTerm) box.Add<LocalizedText>(words.text);
    if (words.owner) words.owner->AddText(&text, words.text, words.chinese);
    return box;
}

Box Paragraph(Box parent, const Words& words, float size, Color color) {
    const Box box = Label(parent, words, size, color);
    box.Get<Text>().SetWraps(true);
    return box;
}

Box Paint(Box box, Color color, float radius, Relief relief) {
    auto& shape = box.Add<CornerImage>();
    shape.SetSprite(SharedSprites::Get().corner);
    // The sprite is 96 texels wide but its arc only 64, so the corner is drawn at 1.5 times the
    // radius: a radius of 16 gives 24, of which 8 are room for the shadow.
    shape.innerSize = radius * kCornerSide / kCornerRadius;
    shape.SetColor(color);
    shape.SetRaycastTarget(true);
    auto& look = box.Add<Vellmark::Ui::DistanceFieldSettings>();
    look.SetShadow(relief == Relief::Raised ? 1 : 0);
    look.SetOutline(relief == Relief::Raised ? 1 : 0);
    return box;
}

Box Plate(Box parent, std::string name, Color color, float radius) {
    return Paint(parent.Child(std::move(name)), color, radius);
}

Box Well(Box parent, std::string name, Color color, float radius) {
    return Paint(parent.Child(std::move(name)), color, radius, Relief::Flat);
}

Box Mat(Box picture, Color color, float radius) {
    // A unit inside the picture's own edge, which is jagged when it is turned.
    const Box mat = Well(picture, "Mat", color, radius).Fill(1);
    auto& shape = mat.Get<CornerImage>();
    // Swaps in the inverted corner, solid outside the arc. With the centre left out and the
    // pointer let through, the picture below stays visible and clickable.
    shape.SetSprite(SharedSprites::Get().matCorner);
    shape.SetRaycastTarget(false);
    shape.center = false;
    return mat;
}

Box Veil(Box parent, std::string name) {
    const Box box = parent.Child(std::move(name));
    box.Add<Image>().SetColor({float3(kDeepSea), kVeilAlpha});
    CatchPointer(box);
    return box;
}

Box Row(Box parent, std::string name, float spacing) {
    return Stack(parent.Child(std::move(name)), StackLayout::Row, spacing);
}

Box Column(Box parent, std::string name, float spacing) {
    const Box box = Stack(parent.Child(std::move(name)), StackLayout::Column, spacing);
    box.Get<StackLayout>().stretches = true;
    box.Get<StackLayout>().alignment = 0;
    return box;
}

ScrollList ScrollGrid(Box parent, std::string name, float2 cellSize, float spacing) {
    const Box view = parent.Child(std::move(name));
    CatchPointer(view);
    view.Add<RectClip>();

    const Box content = view.Child("Content");
    // The content starts with no height and grows with its cells; a pivot at the top makes it grow
    // downwards.
    content.rect().SetPivot(kTop);
    auto& grid = content.AlongTop(0).Add<GridLayout>();
    grid.cellSize = cellSize;
    grid.spacing = float2(spacing);
    grid.padding = {kGap, kMargin - 4};

    const Box thumb = Well(view, "Thumb", {float3(kSoftInk), 0.6f}, 2.5f);
    thumb.rect().SetAnchors(kBottomRight, kTopRight);
    // Leaves a strip 5 wide, from 7 to 2 units inside the right edge; the radius of 2.5 makes its
    // ends round.
    thumb.rect().SetOffsets({-7, kGap}, {-2, -kGap});

    auto& scroll = view.Add<ScrollView>();
    scroll.content = &content.rect();
    scroll.thumb = &thumb.rect();
    return {view, content};
}

Box Face(Box parent, std::string name, std::optional<Icon> icon, std::optional<Words> words,
         Tone tone) {
    constexpr float kIconSize = 24, kPadding = 12;
    const Box face = Plate(parent, std::move(name), FaceColor(tone), kControlRadius);
    // Without words the face is a square and the icon keeps the centre. With both, the icon moves
    // to the left side and the words start at 12 + 24 + 4 = 40.
    face.Size(words ? 160 : kControl, kControl);
    if (icon) {
        const Box symbol = Symbol(face, *icon, kIconSize, InkOn(tone));
        if (words) symbol.At(kLeftSide, {kPadding, 0});
    }
    if (words) {
        const float left = icon ? kPadding + kIconSize + 4 : kPadding;
        Label(face, *words, kButtonSize, InkOn(tone)).Fill(left, 2, kPadding, 2);
    }
    return face;
}

Box TallFace(Box parent, std::string name, Icon icon, const Words& words, Tone tone) {
    const Box face = Plate(parent, std::move(name), FaceColor(tone), kControlRadius).Size(72, 68);
    // The face is 68 high with its middle at 34, so the icon spans 30 to 60 and the words below it
    // 5 to 27.
    Symbol(face, icon, 30, InkOn(tone)).At(kMiddle, {0, 11});
    Label(face, words, kCaptionSize, InkOn(tone)).AlongBottom(22, {4, 5});
    return face;
}

Button& AsButton(Box box) {
    CatchPointer(box);
    if (!box.node().TryGet<CanvasGroup>()) box.Add<CanvasGroup>();
    auto& button = box.Add<Button>();
    AddSounds(button);
    return button;
}

Vellmark::Ui::BaseButton& AsPointerButton(Box box) {
    CatchPointer(box);
    box.Add<Vellmark::Ui::StandardButton>();
    return box.Add<Vellmark::Ui::BaseButton>();
}

Button& TextButton(Box parent, std::string name, const Words& words, Tone tone) {
    return AsButton(Face(parent, std::move(name), std::nullopt, words, tone));
}

Button& IconButton(Box parent, std::string name, Icon icon, Tone tone) {
    return AsButton(Face(parent, std::move(name), icon, std::nullopt, tone));
}

Toggle& Tab(Box row, std::string name, const Words& words) {
    const Box tab = Well(row, std::move(name)).Height(kControl).Flex();
    Label(tab, words, kButtonSize).Fill(kGap, 2, kGap, 2);
    // The words are there twice: the chosen face, with its own copy, covers the plain label while
    // the toggle is on. Fill undoes the fixed size that Face gives.
    const Box chosen = Face(tab, "Chosen", std::nullopt, words, Tone::Sea).Fill();
    auto& toggle = tab.Add<Toggle>();
    toggle.shownWhileOn = {&chosen.node()};
    AddSounds(toggle);
    return toggle;
}

InputField& Field(Box parent, std::string name, const Words& placeholder) {
    const Box box = Well(parent, std::move(name)).Size(160, kControl);
    const Box hint = Label(box, placeholder, kButtonSize, kSoftInk).Named("Placeholder");
    const Box label = Label(box, "", kButtonSize);
    for (const Box& text : {hint, label}) text.Fill(kGap, 2, kGap, 2);
    // The caret is the label's child, so it is placed within the label's rectangle and not the
    // field's.
    const Box caret = label.Child("Caret").Size(2, 24).Hidden();
    caret.Add<Image>().SetColor(kSea);

    auto& field = box.Add<InputField>();
    field.label = &label.Get<Text>();
    field.caret = &caret.rect();
    field.placeholder = &hint.node();
    return field;
}

Window Panel(Box parent, std::string name, float2 size, const Words& title) {
    // The close button takes kControl plus a kMargin on each side. Keeping that width free at both
    // ends leaves the title centred and clear of the button.
    constexpr float kInset = 20, kHeader = kMargin + kControl + kMargin;
    const Box root = Veil(parent, std::move(name));
    const Box plate = Plate(root, "Plate").Size(size.x, size.y);
    const Box heading = Label(plate, title, kTitleSize).Named("Title");
    heading.AlongTop(kControl, {kHeader, kMargin});
    const Box body = plate.Child("Body").Fill(kInset, kInset, kInset, kHeader);
    Button& close = IconButton(plate, "Close", Icon::Close);
    Box(close).At(kTopRight, float2(-kMargin));
    return {root, plate, heading, body, close};
}

}  // namespace Kit
