/*
 * Makes a screen's canvas and its command buttons. AddHoldCommand starts from AddCommand and adds
 * a bar and a hold time.
 */
#include "layout/screen/parts.h"

#include "engine/widgets/canvas.h"

namespace Vellmark {

using namespace Kit;

Box AddCanvas(Node& sceneRoot, std::string name, int order) {
    const Box box = sceneRoot.AddChild(std::move(name));
    auto& canvas = box.Add<Canvas>();
    canvas.shortSide = Theme::kShortSide;
    canvas.order = order;
    canvas.FitScreen();
    return box;
}

Ui::BaseButton& AddCommand(Box row, std::string name, Icon icon, const Words& words, Tone tone) {
    // Flex gives the face a share of the row in place of the fixed width that Face sets.
    return AsPointerButton(Face(row, std::move(name), icon, words, tone).Flex());
}

Ui::ProgressBarButton& AddHoldCommand(Box row, std::string name, Icon icon, const Words& words,
                                      float seconds) {
    const Box face = AddCommand(row, std::move(name), icon, words);
    const Box bar = Well(face, "Bar", Lerp(Theme::kPaper, Theme::kAccent, 0.6f));
    // The bar is added after the icon and words and would cover them, so it is moved to the back.
    bar.node().SetSiblingIndex(0);

    auto& hold = face.Add<Ui::ProgressBarButton>();
    hold.bar = &bar.rect();
    hold.holdTime = seconds;
    return hold;
}

}  // namespace Vellmark
