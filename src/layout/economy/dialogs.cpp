/*
 * Builds the templates of the economy's pop-ups, each a root with a veil, a plate and a controller
 * component. Notice and Reward lay out the two common shapes and return a Dialog, to whose
 * controller the other functions attach buttons, pictures and texts. Captions and messages in
 * these start blank, and the controller's lists lead to the widgets that are to be filled. The
 * shell pop-up and the milestone box have controllers of their own and bring most of their words
 * with them, in two languages.
 */
#include <cmath>

#include "economy/bk_manager.h"
#include "economy/hint_ctrl.h"
#include "economy/hint_manager.h"
#include "economy/shop_manager.h"
#include "engine/widgets/animator.h"
#include "layout/economy/economy.h"
#include "layout/economy/ornaments.h"

using namespace Kit;

namespace {

constexpr float kButtonHeight = 56;
constexpr float kInset = 26;
constexpr float2 kRewardSize{460, 400};
constexpr float2 kRewardCenter{0, 26};

Box FramedPlate(Box root, float2 size) {
    Veil(root, "Veil");
    return PopsUp(Plate(root, "HintFrame").Size(size.x, size.y));
}

// Two wide buttons and the gap take 200 + 14 + 200 = 414 of the 428 that the insets leave on a
// plate 480 wide.
Box Footer(Box plate) {
    return Row(plate, "Buttons", 14).AlongBottom(kButtonHeight, {kInset, kInset});
}

Button& WideButton(Box parent, std::string name, const Words& words, Tone tone) {
    Button& button = TextButton(parent, std::move(name), words, tone);
    Box(button).Size(200, kButtonHeight);
    return button;
}

// The button must have been made with words: the one from CloseButton has only an icon, and its
// caption is not asked for.
Text* CaptionOf(const Button& button) {
    return button.node().FindInChildren<Text>();
}

Button& CloseButton(Box plate) {
    Button& close = IconButton(plate, "Close", Icon::Close);
    Box(close).At(kTopRight, {-14, -14});
    return close;
}

Box Heading(Box plate, const Words& words) {
    return Label(plate, words, 26).AlongTop(44, {76, 22}).Named("Heading");
}

// The amount below a reward's picture.
Box Amount(Box picture) {
    return Label(picture, "", 32).Size(180, 40).At(kBottom, {0, -44});
}

struct Dialog {
    HintCtrl& ctrl;
    Box plate;
    // The paragraph of a notice, or the heading of a reward; in both cases it goes second into the
    // controller's texts.
    Text* message;
};

// A message, with someone or something sitting on the plate's upper edge.
Dialog Notice(FrameType kind, const std::string& drawing) {
    const Box root = Prefab(HintManager::TemplateName(kind));
    const Box plate = FramedPlate(root, {480, 240});
    Art(plate, drawing, 112).At(kTop, {0, 103});
    // The message ends 96 above the plate's bottom, 14 clear of the footer, whose top is at 26 +
    // 56 = 82.
    const Box message = Paragraph(plate, "", 23).Fill(kInset, kButtonHeight + 40, kInset, 44);
    return {root.Add<HintCtrl>(), plate, &message.Get<Text>()};
}

// A heading over rays, for the rewards to stand in.
Dialog Reward(FrameType kind) {
    const Box root = Prefab(HintManager::TemplateName(kind));
    const Box plate = FramedPlate(root, kRewardSize);
    Rays(plate, 300).At(kMiddle, kRewardCenter);
    return {root.Add<HintCtrl>(), plate, &Heading(plate, "").Get<Text>()};
}

void AddOnlyButton(const Dialog& dialog) {
    dialog.ctrl.Btn = &WideButton(Footer(dialog.plate), "Btn", " ", Tone::Accent);
    // Only its position tells what a text is: the caption comes first, then the message.
    // AddQuestion puts its second caption third, so that the first two places keep their meaning.
    dialog.ctrl.texts = {CaptionOf(*dialog.ctrl.Btn), dialog.message};
}

void AddQuestion(FrameType kind, const std::string& drawing) {
    const Dialog dialog = Notice(kind, drawing);
    HintCtrl& ctrl = dialog.ctrl;
    const Box footer = Footer(dialog.plate);
    ctrl.Btn = &WideButton(footer, "Btn", " ", Tone::Plain);
    ctrl.Btn_Hint = &WideButton(footer, "Btn_Hint", " ", Tone::Accent);
    ctrl.Ret = &CloseButton(dialog.plate);
    ctrl.texts = {CaptionOf(*ctrl.Btn), dialog.message, CaptionOf(*ctrl.Btn_Hint)};
}

void AddSingleReward() {
    const Dialog dialog = Reward(FrameType::Hint);
    const Box icon = Illustration(dialog.plate, "Icon", nullptr, 140).At(kMiddle, {0, 34});
    // The label gets no slot in the controller. It is a child of the picture and has to be reached
    // from there.
    Amount(icon);
    dialog.ctrl.Icon = &icon.Get<Image>();
    AddOnlyButton(dialog);
}

void AddDoubleReward() {
    const Dialog dialog = Reward(FrameType::HintSign);
    for (const float x : {-84.0f, 84.0f}) {
        const Box icon = Illustration(dialog.plate, "Icon", nullptr, 120).At(kMiddle, {x, 34});
        Amount(icon);
        dialog.ctrl.images.push_back(&icon.Get<Image>());
    }
    AddOnlyButton(dialog);
}

// It also confirms a purchase, so its captioned button is the confirming one.
void AddColorReward() {
    const Dialog dialog = Reward(FrameType::ColorHint);
    HintCtrl& ctrl = dialog.ctrl;
    ctrl.Icon = &TintedHouse(dialog.plate, "Icon", 190).At(kMiddle, {0, 20}).Get<Image>();
    // Here Btn is the bare close button, so the first caption in texts is that of Btn_Hint.
    ctrl.Btn = &CloseButton(dialog.plate);
    ctrl.Btn_Hint = &WideButton(Footer(dialog.plate), "Btn_Hint", " ", Tone::Accent);
    ctrl.texts = {CaptionOf(*ctrl.Btn_Hint), dialog.message};
}

void AddShellPopUp() {
    const Box root = Prefab("ShellHint");
    ShellHint& hint = root.Add<ShellHint>();
    const Box plate = FramedPlate(root, kRewardSize);
    Rays(plate, 300).At(kMiddle, kRewardCenter);
    Heading(plate, {hint, "Fresh from the beach!", "贝壳到手啦！"});
    Amount(Art(plate, "shell", 140).Named("Icon").At(kMiddle, {0, 34}));
    Button& ok = WideButton(plate, "Btn", {hint, "OK", "好的"}, Tone::Accent);
    Box(ok).At(kBottom, {0, kInset});
    ok.onClick.Bind(hint, &ShellHint::Close);
}

// Cream words over the veil and the rays, with a dark shadow beneath that keeps them readable
// where the rays are brightest.
Box OnRays(Box parent, const Words& words, float size) {
    const Box box = parent.Child("Caption");
    // Opposite insets move the shadow without resizing it: 2 to the right and 3 down.
    Label(box, words, size, {float3(Theme::kDeepSea), 0.8f}).Fill(2, -3, -2, 3).Named("Shadow");
    Label(box, words, size, Theme::kPaper);
    return box;
}

// Sets the angle outright instead of adding to it, so a motion can call it over and over without
// drifting.
void Tilt(Node& node, float degrees) {
    node.SetLocalRotation(AxisRotation(kForward, degrees));
}

// The box of shells sways, and a box of coins rattles now and then.
Animator& AddClosedBox(Box root, BkManager& box) {
    const Box closed = root.Child("Box").Size(420, 420);
    closed.Add<PointerArea>();
    AsButton(closed).swells = false;
    Rays(closed, 560);
    Art(closed, "gift", 240);
    OnRays(closed, {box, "A milestone!", "达成里程碑！"}, 40).AlongTop(56);
    OnRays(closed, {box, "Tap the box to open it", "点击打开礼盒"}, 24).AlongBottom(40, {0, 14});

    Animator& animator = closed.Add<Animator>();
    // "Set_Int" chooses the motion: 0 for shells, 1 for coins. Both look the picture up as "gift"
    // and use the result unchecked, so that child must keep its name.
    animator.AddMotion(
        [](Node& node, float seconds) { Tilt(*node.Find("gift"), 6 * std::sin(3 * seconds)); },
        "Set_Int", 0);
    animator.AddMotion(
        [](Node& node, float seconds) {
            // The positive half of the slow sine is the rattle's strength, the other half is rest:
            // about 0.8 seconds each. One burst holds three full swings of the fast sine, and as
            // its strength starts and ends at 0, the picture does not jump.
            const float burst = std::max(0.0f, std::sin(4 * seconds));
            Tilt(*node.Find("gift"), 6 * burst * std::sin(24 * seconds));
        },
        "Set_Int", 1);
    return animator;
}

void AddMilestoneBox() {
    const Box root = Prefab("BkFrame");
    BkManager& box = root.Add<BkManager>();
    box.Spr = ArtSprite("coins");
    box.ShellSpr = ArtSprite("shell");
    Veil(root, "Veil");
    box.BkAmim = &AddClosedBox(root, box);

    const Box plate = Plate(root, "Reward").Size(480, 440);
    box.HintTrans = &plate.node();
    Rays(plate, 320).At(kMiddle, {0, 36});
    Heading(plate, {box, "Your town is growing!", "小镇越来越大了！"});
    box.HintBkAmim = &Art(plate, "shell", 200).At(kMiddle, {0, 40}).Add<Animator>();
    box.HintBkAmim->AddMotion(
        [](Node& node, float seconds) { Tilt(node, 7 * std::sin(2.5f * seconds)); });
    box.CountText = &Label(plate, "", 36).AlongBottom(44, {kInset, 100}).Get<Text>();

    const Box footer = Footer(plate);
    // At 214 wide, with the gap of 14 and the other button's 200, this fills the footer's 428
    // exactly; a wider button would not fit.
    box.DoubleBtn =
        &AsButton(Face(footer, "Double", Icon::Video, " ", Tone::Sea).Size(214, kButtonHeight));
    box.DoubleText = CaptionOf(*box.DoubleBtn);
    box.Btn = &WideButton(footer, "Btn", {box, "Claim", "领取"}, Tone::Accent);
}

}  // namespace

void AddDialogTemplates() {
    AddOnlyButton(Notice(FrameType::HintScene, "gull"));
    AddQuestion(FrameType::TurntableHint, "gull");
    AddQuestion(FrameType::ShopHint, "video");
    AddSingleReward();
    AddDoubleReward();
    AddColorReward();
    AddShellPopUp();
    AddMilestoneBox();
}
