/*
 * Builds the side menu as a column of rows on a plate held to the right edge of the screen. The
 * behaviour lives in components: controls are bound to a component's methods, and pointers to
 * ticks, texts and inputs are stored in its fields so that it can reach them later. A component
 * must therefore exist before the controls that are bound to it. Two parts hang outside the menu,
 * the clipboard messages in the game view and the screenshot frame in a layer from the caller, so
 * both of those must exist before AddSideMenu runs.
 */
#include "layout/screen/parts.h"
#include "ui/distance_field.h"
#include "ui/game_view_rect.h"
#include "ui/giving_way.h"
#include "ui/language_buttons.h"
#include "ui/option_buttons.h"
#include "ui/pinning.h"
#include "ui/screenshot_buttons.h"
#include "ui/side_menu.h"
#include "ui/simple_message.h"
#include "ui/text_save_buttons.h"

namespace Vellmark {
namespace {

using namespace Kit;
using namespace Theme;
using namespace Ui;

constexpr float kMenuWidth = 344;
constexpr float kPlateMargin = 10, kPadding = 14;
constexpr float kQuitSeconds = 1.2f;

Box AddLine(Box menu, std::string name, float height = kControl) {
    return Row(menu, std::move(name)).Height(height);
}

void AddHeading(Box menu, const char* term) {
    const Box line = menu.Child("Heading").Height(24);
    Label(line, Term(term), kCaptionSize, kSoftInk)
        .Fill(6, -4, 6, 0)
        .Get<Text>()
        .SetAlignment(kBottomLeft);
}

// A button with a box to tick. Returns the tick.
template <class Option>
CanvasGroup* AddOption(Box line, std::string name, const char* term, Option& option,
                       void (Option::*toggle)()) {
    // The label starts 42 units in to clear the box: the box begins at 11 and is 24 wide, so it
    // ends at 35 and leaves a gap of 7.
    const Box face = Face(line, std::move(name), std::nullopt, std::nullopt).Flex();
    AsPointerButton(face).onClick.Bind(option, toggle);
    Label(face, Term(term), 16).Fill(42, 2, 6, 2).Get<Text>().SetAlignment(kLeftSide);

    const Box box = Well(face, "Box", kSand, 7).Size(24, 24).At(kLeftSide, {11, 0});
    const Box tick = Well(box, "Tick", kSea, 7);
    Symbol(tick, Icon::Check, 20, kPaper);
    // The group sits on the tick and not on the box, so the option can hide the coloured square
    // and its check mark together while the empty well stays visible.
    return &tick.Add<CanvasGroup>();
}

void AddTownButtons(Box menu, SideMenu& side) {
    const Box line = AddLine(menu, "Towns", 72);
    // Gives both faces the same height and text size and returns the click signal, so that the
    // caller only has to bind it. The face must have a child named "Text", since the result of
    // Find is used directly.
    const auto add = [&](Box face) -> Signal<>& {
        face.node().Find("Text")->Get<Text>().SetFontSize(kButtonSize - 1);
        return AsPointerButton(face.Height(72).Flex()).onClick;
    };
    add(TallFace(line, "New", Icon::Add, Term("Menu/New"), Tone::Accent))
        .Bind(side, &SideMenu::Button_New);
    add(TallFace(line, "Load", Icon::Towns, Term("Menu/Load"), Tone::Sea))
        .Bind(side, &SideMenu::Button_Load);
}

// Returns its counter.
Text* MakeHistoryButton(BaseButton& button) {
    const Box face = button;
    // The insets leave room on both sides of the words. On the right the counter is 34 wide and
    // stands 9 from the edge, which takes 43 of the 44 units. The button must come with children
    // named "Text" and "Icon".
    const Box words = Box(*face.node().Find("Text")).Fill(40, 2, 44, 2);
    auto& look = face.Add<DisableableButton>();
    look.icon = &face.node().Find("Icon")->Add<DistanceFieldSettings>();
    look.text = &words.Get<Text>();
    look.background = &face.Get<Graphic>();

    const Box counter = Well(face, "Steps", kSand, 10).Size(34, 24).At(kRightSide, {-9, 0});
    // The counter starts empty; its text is returned for the history component to fill.
    return &Label(counter, "", kCaptionSize).Fill(3, 0, 3, 0).Get<Text>();
}

void AddHistory(Box menu) {
    const Box line = AddLine(menu, "History");
    // One component serves both buttons. It is added to the row first because the click signals
    // bind to it, and each button is stored before MakeHistoryButton decorates it.
    auto& history = line.Add<UndoRedoButtons>();
    history.undoButton = &AddCommand(line, "Undo", Icon::Undo, Term("Menu/Undo"));
    history.undoButton->onClick.Bind(history, &UndoRedoButtons::Button_Undo);
    history.undoSteps = MakeHistoryButton(*history.undoButton);
    history.redoButton = &AddCommand(line, "Redo", Icon::Redo, Term("Menu/Redo"));
    history.redoButton->onClick.Bind(history, &UndoRedoButtons::Button_Redo);
    history.redoSteps = MakeHistoryButton(*history.redoButton);
}

// It drifts inside a holder, which keeps its home beside the menu whatever the screen's size.
SimpleMessage* AddMessage(Box gameView, std::string name, float fromTop) {
    const Box holder = gameView.Child(std::move(name)).Size(280, kControl);
    // A radius of half the height, 44 / 2 = 22, gives the pill fully round ends.
    const Box pill = Plate(holder.At(kTopRight, {-kGap, -fromTop}), "Pill", kInk, kControl / 2);
    // The message floats over the game view, so it must not catch pointer input meant for the town
    // beneath it.
    pill.Get<Graphic>().SetRaycastTarget(false);
    pill.Add<CanvasGroup>();
    auto& message = pill.Add<SimpleMessage>();
    message.text = &Label(pill, "", 16, kCream).Fill(kMargin, 2, kMargin, 2).Get<Text>();
    return &message;
}

void AddTownCode(Box menu, Box gameView) {
    AddHeading(menu, "Menu/Clipboard");
    const Box line = AddLine(menu, "Code");
    auto& code = line.Add<TextSaveButtons>();
    code.copyMessage = AddMessage(gameView, "CopyMessage", 188);
    // One control height and one gap below the first message: 188 + 44 + 8 = 240. The two can show
    // at once without overlapping.
    code.loadMessage = AddMessage(gameView, "LoadMessage", 188 + kControl + kGap);
    AddCommand(line, "Copy", Icon::Copy, Term("Menu/Clipboard/Copy"))
        .onClick.Bind(code, &TextSaveButtons::Button_CopyToClipboard);
    AddCommand(line, "Load", Icon::Paste, Term("Menu/Clipboard/Load"))
        .onClick.Bind(code, &TextSaveButtons::Button_LoadFromClipboard);
}

// Draws a bracket at each corner from two strokes, one lying and one standing.
void AddViewfinder(Box center) {
    constexpr float kLength = 28, kThickness = 4;
    for (const float2& corner : {kTopLeft, kTopRight, kBottomLeft, kBottomRight}) {
        for (const float2& size : {float2(kLength, kThickness), float2(kThickness, kLength)}) {
            const Box stroke = center.Child("Stroke").Size(size.x, size.y);
            // Maps a corner from 0..1 to -1..1 and moves the stroke outwards by its own thickness.
            // The top right corner (1, 1) gives an offset of (4, 4) and the bottom left (0, 0)
            // gives (-4, -4), so the brackets lie round the centre and not on it.
            stroke.At(corner, (corner * 2.0f - 1.0f) * kThickness).Add<Image>().SetColor(kCream);
        }
    }
}

ScreenshotFrame& AddScreenshotFrame(Box parent) {
    const Box root = parent.Child("Frame");
    root.rect().SetPivot(kBottomLeft);
    // Makes a half-transparent veil and returns its rectangle. No size is given here; the frame
    // component receives the four rectangles along with the margins and the centre.
    const auto addShade = [&](std::string name) {
        const Box shade = root.Child(std::move(name));
        shade.Add<Image>().SetColor({float3(kDeepSea), 0.5f});
        return &shade.rect();
    };
    auto& frame = root.Add<ScreenshotFrame>();
    frame.margins = &root.Child("Margins").Fill(88).rect();
    frame.margins->node().Add<SteppingAside>().gap = kMargin;
    frame.top = addShade("Top");
    frame.bottom = addShade("Bottom");
    frame.left = addShade("Left");
    frame.right = addShade("Right");
    frame.center = &root.Child("Center").rect();
    AddViewfinder(*frame.center);
    return frame;
}

// Both size fields report to the same handler, which therefore has to read the two inputs itself.
// Five digits allow entries up to 99999.
InputField* AddSizeField(Box line, std::string name, ScreenshotButtons& buttons, int size) {
    InputField& field = Field(line, std::move(name));
    Box(field).Flex();
    field.digitsOnly = true;
    field.characterLimit = 5;
    field.SetText(std::to_string(size));
    field.onEndEdit.Bind(buttons, &ScreenshotButtons::Button_InputUpdated);
    return &field;
}

void AddScreenshots(Box menu, Box frameLayer) {
    AddHeading(menu, "Menu/Screenshot");
    const Box framing = AddLine(menu, "Framing");
    // The component sits on the framing row, but the buttons of the formats row below are bound to
    // it as well, so all screenshot controls share one state.
    auto& buttons = framing.Add<ScreenshotButtons>();
    buttons.frame = &AddScreenshotFrame(frameLayer);
    // The group is added to the frame's root, so it covers the veils, the brackets and the margins
    // together.
    buttons.frameCanvasGroup = &buttons.frame->node().Add<CanvasGroup>();
    buttons.tick = AddOption(framing, "Frame", "Menu/Screenshot/Frame", buttons,
                             &ScreenshotButtons::Button_ToggleFrame);

    // An inner row keeps the two fields and the sign between them together as one flexible cell
    // beside the frame option. The fields start with the component's own width and height.
    const Box size = Row(framing, "Size", 0).Height(kControl).Flex();
    buttons.widthInput = AddSizeField(size, "Width", buttons, buttons.width);
    Label(size, "×", kButtonSize, kSoftInk).Size(18, kControl);
    buttons.heightInput = AddSizeField(size, "Height", buttons, buttons.height);

    const Box formats = AddLine(menu, "Formats");
    AddCommand(formats, "Png", Icon::Camera, "PNG")
        .onClick.Bind(buttons, &ScreenshotButtons::Button_ScreenshotPNG);
    AddCommand(formats, "Jpg", Icon::Camera, "JPG")
        .onClick.Bind(buttons, &ScreenshotButtons::Button_ScreenshotJPG);
}

void AddViewOptions(Box menu) {
    AddHeading(menu, "Menu/View");
    const Box grids = AddLine(menu, "Grids");
    // A single component holds both ticks of this row, with one toggle method for each. The rows
    // below have a component for each option instead.
    auto& grid = grids.Add<GridButtons>();
    grid.tick0 = AddOption(grids, "Grid", "Menu/View/Grid", grid, &GridButtons::Button_Toggle0);
    grid.tick1 = AddOption(grids, "Guides", "Menu/View/Guides", grid, &GridButtons::Button_Toggle1);

    const Box modes = AddLine(menu, "Modes");
    auto& slow = modes.Add<TimescaleButton>();
    slow.tick = AddOption(modes, "SlowMotion", "Menu/View/SlowMotion", slow,
                          &TimescaleButton::Button_Toggle0);
    auto& full = modes.Add<FullscreenButton>();
    full.tick = AddOption(modes, "Fullscreen", "Menu/View/Fullscreen", full,
                          &FullscreenButton::Button_Toggle0);

    const Box pinning = AddLine(menu, "Pinning");
    auto& pin = pinning.Add<PinUiButton>();
    pin.tick = AddOption(pinning, "Pin", "Menu/View/Pin", pin, &PinUiButton::Button_Toggle0);
}

void AddLanguages(Box menu) {
    const Box line = Paint(AddLine(menu, "Language"), kSand, kControlRadius, Relief::Flat);
    auto& languages = line.Add<LanguageButtons>();
    AsPointerButton(Face(line, "Previous", Icon::ChevronLeft, std::nullopt))
        .onClick.Bind(languages, &LanguageButtons::Button_Left);
    Label(line, Term("Menu/Language/Untranslated"), kButtonSize).Height(kControl).Flex();
    AsPointerButton(Face(line, "Next", Icon::ChevronRight, std::nullopt))
        .onClick.Bind(languages, &LanguageButtons::Button_Right);
}

void AddQuit(Box menu, SideMenu& side) {
    // Quitting is bound to onFull and not to a click, so the button has to be held until its bar
    // fills, which takes kQuitSeconds.
    ProgressBarButton& quit = AddHoldCommand(AddLine(menu, "Leave"), "Quit", Icon::Power,
                                             Term("Menu/Quit"), kQuitSeconds);
    quit.onFull.Bind(side, &SideMenu::Button_Quit_Full);
    // Equal insets of one control's width on the left and right keep the words centred on the
    // button and clear of the icon.
    Box(*quit.node().Find("Text")).Fill(kControl, 2, kControl, 2);
}

void AddTab(Box slider, SideMenu& side) {
    constexpr float kSize = 56;
    const Box tab = Plate(slider, "Tab", kCream, 20).Size(kSize, kSize);
    // The offset is the tab's size plus a margin, -56 - 16 = -72, which puts the tab wholly
    // outside the slider's left edge. As a child of the slider it moves along with it.
    tab.At(kTopLeft, {-kSize - kMargin, -kMargin});
    AsPointerButton(tab).onClick.Bind(side, &SideMenu::Button_SideButton);
    // The tab has a group apart from the panel's, so the two can be faded independently.
    side.tabCanvasGroup = &tab.Add<CanvasGroup>();
    // The two symbols lie on the same spot of the tab. sideButtonOpen holds the cross and
    // sideButtonClose the menu sign, so keep that pairing when changing icons.
    side.sideButtonOpen = &Symbol(tab, Icon::Close, 30).Get<Image>();
    side.sideButtonClose = &Symbol(tab, Icon::Menu, 30).Get<Image>();
}

// The slider, the panel and its content all have their origin at the slider's right edge.
Box AddSlider(Box root, SideMenu& side) {
    const Box slider = root.Child("Slider");
    slider.rect().SetPivot(kRightSide);
    slider.rect().SetAnchors(kBottomRight, kTopRight);
    // The anchors span the right edge from bottom to top, so the height of 0 is added to the
    // parent's full height, while the width is a plain 344.
    slider.rect().SetSizeDelta({kMenuWidth, 0});
    slider.Add<CanvasGroup>();
    slider.Add<PinnedUi>();
    side.sideTransform = &slider.rect();
    AddTab(slider, side);

    const Box panel = slider.Child("Panel");
    panel.rect().SetPivot(kRightSide);
    panel.AlongTop(kShortSide);
    side.sideCanvasGroup = &panel.Add<CanvasGroup>();
    Plate(panel, "Plate").Fill(0, kPlateMargin, kPlateMargin, kPlateMargin);

    const Box content = panel.Child("Content");
    content.rect().SetPivot(kRightSide);
    side.contentTransform = &content.rect();
    // The plate is inset by 10 except on its left, where it starts at 0. Adding the padding gives
    // 14 on the left and 10 + 14 = 24 on the other sides, so the rows keep an even 14 inside the
    // plate.
    constexpr float kInset = kPlateMargin + kPadding;
    return Column(content, "Menu").Fill(kPadding, kInset, kInset, kInset);
}

}  // namespace

void AddSideMenu(Box parent, Box frameLayer, UiMaster& master) {
    const Box root = parent.Child("SideMenu");
    root.Add<CanvasGroup>();
    auto& side = root.Add<SideMenu>();
    side.master = &master;
    master.sideMenu = &side;

    const Box menu = AddSlider(root, side);
    AddTownButtons(menu, side);
    AddHistory(menu);
    AddTownCode(menu, *master.gameViewRect);
    AddScreenshots(menu, frameLayer);
    AddViewOptions(menu);
    // This flexible gap takes up the spare height and so pushes the language row and the quit
    // button to the bottom.
    menu.Child("Space").Flex();
    AddLanguages(menu);
    AddQuit(menu, side);
}

}  // namespace Vellmark
