/*
 * Builds the controls that stay over the town and hands their addresses to two components,
 * BtnManager and FrameManager. AddHud makes the BtnManager first, because the helpers store their
 * widgets in it and tie their words to it. The FrameManager comes next, on the More key, and then
 * receives the groups of labels and keys as they are built. The words of the two build switches
 * have to come last, since their place in the manager's list is checked.
 */
#include "economy/btn_manager.h"
#include "economy/frame_manager.h"
#include "layout/economy/economy.h"
#include "layout/economy/ornaments.h"

using namespace Kit;

namespace {

// Six keys of 83, the five of the menu and the More key, take 498 of the 540 and leave 42 for the
// gaps between them.
constexpr float2 kBarSize{540, 72};
constexpr float kKeyWidth = 83;

Text& Gauge(Box row, std::string name, const std::string& drawing) {
    const Box pill = Plate(row, std::move(name), Theme::kCream, 18).Size(196, 56);
    Art(pill, drawing, 40).At(kLeftSide, {12, 0});
    // The drawing ends at 12 + 40 = 52, so the text starts 10 further right. It begins empty, and
    // its reference is returned so that the manager can hold it.
    return LeftAligned(Label(pill, "", 17)).Fill(62, 4, 8, 4).Get<Text>();
}

CanvasGroup& AddLabels(Box hud, BtnManager& buttons) {
    // 404 is two gauges of 196 and the gap of 12, so another gauge needs a wider row.
    const Box row = Row(hud, "TextFrame", 12).Size(404, 56).At(kTop, {0, -Theme::kMargin});
    buttons.Building_Text = &Gauge(row, "Blocks", "blocks");
    buttons.Height_Text = &Gauge(row, "Height", "height");
    return row.Add<CanvasGroup>();
}

Button& Key(Box parent, std::string name, Icon icon, const Words& words, Tone tone = Tone::Plain) {
    return AsButton(
        TallFace(parent, std::move(name), icon, words, tone).Size(kKeyWidth, kBarSize.y));
}

// Fading while it has nothing to do, such a key would let the town show through.
Button& BackedKey(Box row, const std::string& name, Icon icon, const Words& words) {
    const Box backing = Well(row, name + "Backing", Theme::kCream).Height(kBarSize.y);
    Button& key = Key(backing, name, icon, words);
    // The backing is what stands in the row, and the key fills it. The key is what callers get, so
    // they never hold the backing.
    Box(key).Fill();
    return key;
}

Box KeyRow(Box bar, std::string name) {
    // The right end stays free for one key and a gap, because the More and Return keys stand there
    // and belong to the bar, not to the row.
    return Row(bar, std::move(name)).Fill(0, 0, kKeyWidth + Theme::kGap, 0);
}

CanvasGroup& AddMenuFrame(Box bar, BtnManager& buttons) {
    const Box row = KeyRow(bar, "IconFrame");
    buttons.Set_Btn = &Key(row, "Settings", Icon::Settings, {buttons, "Settings", "设置"});
    buttons.Shop_Btn = &Key(row, "Shop", Icon::Shop, {buttons, "Shop", "商店"});
    buttons.Sign_In_Btn = &Key(row, "SignIn", Icon::Gift, {buttons, "Gifts", "签到"});
    buttons.File_Btn = &Key(row, "Towns", Icon::Towns, {buttons, "Towns", "存档"});
    buttons.Turntable_Btn = &Key(row, "Wheel", Icon::Wheel, {buttons, "Wheel", "转盘"});
    return row.Add<CanvasGroup>();
}

CanvasGroup& AddBuildFrame(Box bar, BtnManager& buttons) {
    // The row starts hidden and, further down, with an alpha of 0. Both have to be undone before
    // it can be seen.
    const Box row = KeyRow(bar, "ArchitectureFrame").Hidden();
    buttons.Revoke_Btn = &BackedKey(row, "Undo", Icon::Undo, {buttons, "Undo", "撤销"});
    buttons.Again_Btn = &BackedKey(row, "Redo", Icon::Redo, {buttons, "Redo", "重做"});
    // This key and the next change their meaning, so they get a blank caption instead of fixed
    // words. Their texts and both sprites of each go to the manager below.
    buttons.Add_Btn = &Key(row, "AddOrRemove", Icon::AddBlock, " ");
    buttons.Move_But = &Key(row, "RotateOrPan", Icon::Orbit, " ");
    // The row's children are the backings for Undo and Redo but the keys themselves for the other
    // two. Flexing the children, not the four buttons, therefore gives all four places an equal
    // part in the layout.
    for (Node& key : row.node().children()) Box(key).Flex();

    buttons.Text_Add = buttons.Add_Btn->node().FindInChildren<Text>();
    buttons.MoveLanguage = buttons.Move_But->node().FindInChildren<Text>();
    buttons.Add_Spr = IconSprite(Icon::AddBlock);
    buttons.Des_Spr = IconSprite(Icon::RemoveBlock);
    buttons.Rot_Spr = IconSprite(Icon::Orbit);
    buttons.Move_Spr = IconSprite(Icon::Pan);

    CanvasGroup& group = row.Add<CanvasGroup>();
    group.SetAlpha(0);
    return group;
}

Node& AddOptions(Box bar, FrameManager& frames) {
    // Room for three keys and four gaps, one at either end and two between. The offset of 72 + 10
    // = 82 puts the plate 10 above the bar.
    const Box options = Plate(bar, "Frame", Theme::kCream, 20)
                            .Size(3 * kKeyWidth + 4 * Theme::kGap, kBarSize.y + 2 * Theme::kGap)
                            .At(kBottomRight, {0, kBarSize.y + 10})
                            .Hidden();
    const Box row = Row(PopsUp(options), "Keys");
    // The handlers hold a reference to the FrameManager, so it must live as long as these keys can
    // be pressed.
    Key(row, "Menu", Icon::Apps, {frames, "Menu", "菜单"}).onClick.Subscribe([&frames] {
        frames.SetActiveFrame(false);
    });
    Key(row, "Build", Icon::Build, {frames, "Build", "建造"}).onClick.Subscribe([&frames] {
        frames.SetActiveFrame(true);
    });
    Key(row, "FullScreen", Icon::Expand, {frames, "Full view", "全屏"})
        .onClick.Subscribe([&frames] { frames.SetActive(false); });
    return options.node();
}

FrameManager& AddMoreButton(Box bar) {
    const Box more = Box(Key(bar, "More", Icon::More, " ")).At(kRightSide);
    // The icon has to be found under the name that the key's face gave it. After this line a
    // search for "Icon" no longer finds it.
    more.node().Find("Icon")->SetName("Add_Btn");
    FrameManager& frames = more.Add<FrameManager>();
    frames.AddText(more.node().FindInChildren<Text>(), "More", "更多");
    frames.Spr_Current = IconSprite(Icon::More);
    frames.Spr = IconSprite(Icon::Shrink);
    // The options hang from the bar and not from the More key, so their offset is measured from
    // the bar's corner. They need the FrameManager to exist, as their handlers call it.
    frames.Frame = &AddOptions(bar, frames);
    return frames;
}

void AddPreviewControls(Box hud, Box bar, BtnManager& buttons) {
    Button& back = Key(bar, "Return", Icon::Back, {buttons, "Back", "返回"}, Tone::Accent);
    back.onClick.Bind(buttons, &BtnManager::Set_ReturnFrame);
    // It takes the same place as the More key, so the two are not meant to be seen together.
    buttons.ReturnFrame = &Box(back).At(kRightSide).Hidden().node();

    const Box banner = Plate(hud, "PreviewBanner", Theme::kCream, 24)
                           .Size(360, 48)
                           .At(kTop, {0, -Theme::kMargin})
                           .Hidden();
    Symbol(banner, Icon::Eye, 26, Theme::kSea).At(kLeftSide, {18, 0});
    Label(banner, {buttons, "Preview: have a look around", "预览中：四处看看吧"})
        .Fill(52, 0, 20, 0);
    buttons.YFrame = &banner.node();
}

void AddSwitchWords(BtnManager& buttons) {
    // Every word that enters Language earlier moves these four along. If the bar gains or loses
    // one, kRotateWord must change with it, or building the screen stops here.
    if (buttons.Language.size() != BtnManager::kRotateWord) {
        throw std::logic_error("The words of the bar's switches are out of place.");
    }
    // No text is tied to these words. They are told apart by position, counted from kRotateWord,
    // so their order matters too.
    buttons.AddText(nullptr, "Rotate", "旋转");
    buttons.AddText(nullptr, "Pan", "平移");
    buttons.AddText(nullptr, "Add", "添加");
    buttons.AddText(nullptr, "Remove", "拆除");
}

}  // namespace

void AddHud(Box parent, CanvasGroup& palette) {
    const Box hud = parent.Child("Buttons");
    BtnManager& buttons = hud.Add<BtnManager>();
    const Box bar = hud.Child("Bar").Size(kBarSize.x, kBarSize.y).At(kBottom, {0, Theme::kMargin});

    FrameManager& frames = AddMoreButton(bar);
    frames.Palette = &palette;
    frames.TextFrame = &AddLabels(hud, buttons);
    frames.IconFrame = &AddMenuFrame(bar, buttons);
    frames.ArchitectureFrame = &AddBuildFrame(bar, buttons);
    buttons.SetFrame = &frames;
    AddPreviewControls(hud, bar, buttons);
    AddSwitchWords(buttons);
}
