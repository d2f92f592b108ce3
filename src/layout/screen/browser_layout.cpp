/*
 * Builds the saved-town browser: a sheet with a scrolling grid of cards, and a focus view over it
 * for one chosen save. SaveMenu is the hub. It is created first, the helpers store pointers to
 * their nodes in it, and clicks are bound to its methods. The layers are added from back to front:
 * backdrop, sheet, focus view.
 */
#include "layout/screen/parts.h"
#include "ui/button_audio.h"
#include "ui/save_card.h"
#include "ui/save_menu.h"

namespace Vellmark {
namespace {

using namespace Kit;
using namespace Theme;
using namespace Ui;

constexpr float2 kCardSize{280, 184};
constexpr float kHeader = 84, kFooter = 52;
constexpr float kDeleteSeconds = 1.5f;

// Any click on it that no control takes, without the swelling of a button.
BaseButton& AsBackdrop(Box box) {
    // A click needs a graphic to land on, so a bare box gets a PointerArea; a veil already has its
    // image.
    if (!box.node().TryGet<Graphic>()) box.Add<PointerArea>();
    return box.Add<BaseButton>();
}

SaveCard& AddCardTemplate(Box parent, SaveMenu& menu) {
    const Box root = Plate(parent, "Card", kCream, 16).Size(kCardSize.x, kCardSize.y);
    auto& card = root.Add<SaveCard>();
    card.image = &root.Child("Picture").Fill(8).Add<Image>();
    Mat(*card.image);
    card.image->SetFit(ImageFit::Cover);
    card.standIn = ArtSprite("no_picture");
    // The card arrives as the handler's argument and only the menu is captured, so the lambda
    // itself holds no reference to this template. The menu must outlive each card that can be
    // clicked.
    root.Add<BaseButton>().onClick.Bind(card,
                                        [&menu](SaveCard& clicked) { menu.Clicked(clicked); });
    // The cards shown are silent, and their button would otherwise sound as any other control.
    root.Add<ButtonAudio_Clip>().soundType = ButtonAudio::SoundType::all;
    return card;
}

void LeadBack(BaseButton& button, SaveMenu& menu) {
    button.onClick.Bind(button, [&menu](BaseButton& clicked) { menu.Button_SideCancel(clicked); });
}

void AddSheet(Box root, SaveMenu& menu) {
    const Box sheet = root.Child("Sheet");
    menu.scaleAnim = &sheet.node();
    Label(sheet, Term("Browser/Title"), kTitleSize + 4, kCream).AlongTop(56, {100, kMargin});
    Label(sheet, Term("Browser/Hint"), kButtonSize - 1, Lerp(kCream, kSea, 0.3f))
        .AlongBottom(kFooter, {kMargin, 0});

    const ScrollList list = ScrollGrid(sheet, "List", kCardSize, 22);
    // Keeps the list between the title and the hint, which have kHeader at the top and kFooter at
    // the bottom.
    list.view.Fill(kMargin, kFooter, kMargin, kHeader);
    menu.activeCards = &list.content.node();

    const Box back = Plate(sheet, "Back", kCream, 20).Size(56, 56).At(kTopRight, float2(-kMargin));
    Symbol(back, Icon::Close, 30);
    LeadBack(AsPointerButton(back), menu);
}

void AddFocusCommands(Box column, SaveMenu& menu) {
    const Box first = Row(column, "First").Height(kControl);
    AddCommand(first, "Load", Icon::Play, Term("Browser/Load"), Tone::Accent)
        .onClick.Bind(menu, &SaveMenu::Button_Focus_Load);
    AddCommand(first, "Duplicate", Icon::Duplicate, Term("Browser/Duplicate"))
        .onClick.Bind(menu, &SaveMenu::Button_Focus_Duplicate);

    const Box second = Row(column, "Second").Height(kControl);
    AddCommand(second, "Copy", Icon::Copy, Term("Browser/Copy"))
        .onClick.Bind(menu, &SaveMenu::Button_Focus_CopyToClipboard);
    // Deleting hangs on onFull rather than onClick, so the button must be held for 1.5 seconds and
    // a short click does not delete.
    AddHoldCommand(second, "Delete", Icon::Delete, Term("Browser/Delete"), kDeleteSeconds)
        .onFull.Bind(menu, &SaveMenu::Button_Focus_Delete_Full);
}

void AddFocusView(Box root, SaveMenu& menu) {
    const Box view = root.Child("Focus");
    menu.focusCanvasGroup = &view.Add<CanvasGroup>();
    AsBackdrop(Veil(view, "Backdrop")).onClick.Bind(menu, &SaveMenu::CancelFocusClicked);

    // The height of 0 is only a start: fitsContent sets it from the children. Picture 288, code
    // 76, three gaps of 10 and padding of 20 twice make 434, plus two rows of kControl.
    const Box plate = Plate(view, "Plate").Size(552, 0);
    menu.focusScaleAnim = &plate.node();
    auto& column = plate.Add<StackLayout>();
    column.spacing = 10;
    column.padding = float2(20);
    column.stretches = column.fitsContent = true;

    const Box picture = plate.Child("Picture").Height(288);
    menu.focusedImage = &picture.Add<RawImage>();
    menu.focusedImage->SetFit(ImageFit::Cover);
    Mat(picture, kCream, kControlRadius);
    AsPointerButton(Face(picture, "Close", Icon::Close, std::nullopt).At(kTopRight, float2(-kGap)))
        .onClick.Bind(menu, &SaveMenu::CancelFocusClicked);

    const Box code = Paragraph(Well(plate, "Code").Height(76), "", kCaptionSize, kSoftInk);
    menu.focusInputField = &code.Fill(12, 6, 12, 6).Get<Text>();
    menu.focusInputField->SetSmallestSize(11);
    // The save's text is to be shown as written, even where it looks like a tag.
    menu.focusInputField->SetReadsTags(false);
    AddFocusCommands(plate, menu);
}

}  // namespace

void AddTownBrowser(Box parent, UiMaster& master) {
    const Box root = parent.Child("Browser");
    auto& menu = root.Add<SaveMenu>();
    menu.master = &master;
    menu.canvasGroup = &root.Add<CanvasGroup>();
    master.saveMenu = &menu;

    LeadBack(AsBackdrop(root.Child("Backdrop")), menu);
    AddSheet(root, menu);
    AddFocusView(root, menu);
    menu.srcSaveCard = &AddCardTemplate(root.Child("Template"), menu);
    menu.cardPool = &root.Child("Pool").Hidden().node();
}

}  // namespace Vellmark
