/*
 * Makes small dressed boxes from the kit's pieces and hands them back for the caller to place,
 * with motions that depend on elapsed time alone.
 */
#include "layout/economy/ornaments.h"

#include "engine/scene/scene.h"
#include "engine/widgets/animator.h"

namespace Kit {

Box Prefab(const std::string& name) {
    return Box(Scene::Instance()->AddTemplate("Prefabs/" + name)).Fill();
}

Box Art(Box parent, const std::string& drawing, float size) {
    return Illustration(parent, drawing, ArtSprite(drawing), size);
}

Box TintedHouse(Box parent, std::string name, float size) {
    const Box wall = Art(parent, "house_wall", size).Named(std::move(name));
    // The trim is a second drawing of the same size, laid over the wall, so that the two can
    // differ in colour.
    Art(wall, "house_trim", size);
    return wall;
}

Box Rays(Box parent, float size) {
    const Box rays = Art(parent, "rays", size);
    rays.Add<Animator>().AddMotion([](Node& node, float seconds) {
        // The angle comes from the total time, not from steps added up, so uneven frames cause no
        // drift. At 14 degrees a second a full turn takes about 26 seconds.
        node.SetLocalRotation(AxisRotation(kForward, -14 * seconds));
    });
    return rays;
}

Box PopsUp(Box box) {
    box.Add<Animator>().AddMotion([](Node& node, float seconds) {
        // Overshoots a little before it comes to rest.
        const float left = 1 - Clamp01(seconds / 0.22f);
        // With `left` at 1 the scale is 0.88. At 0.5 it is 1 + 0.12 * 0.25 * 0.5 = 1.015, a little
        // too large, and at 0 it is exactly 1.
        const float3 scale(1 - 0.12f * left * left * (3 * left - 2));
        // Once the box is at rest the scale stays equal, and the node is no longer written to.
        if (node.localScale() != scale) node.SetLocalScale(scale);
    });
    return box;
}

Box LeftAligned(Box label) {
    label.Get<Text>().SetAlignment(kLeftSide);
    return label;
}

Box TownPicture(Box parent, Vellmark::Ui::SaveCard& card) {
    const Box picture = parent.Child("Image");
    card.image = &picture.Add<Image>();
    card.image->SetFit(ImageFit::Cover);
    card.standIn = ArtSprite("logo");
    Mat(picture, Theme::kPaper);
    return picture;
}

Text& Balance(Box pill, const std::string& drawing) {
    Paint(pill, Theme::kSand, Theme::kControl / 2, Relief::Flat);
    Art(pill, drawing, 38).At(kLeftSide, {4, 0});
    return Label(pill, "", 22).Fill(46, 0, 14, 0).Get<Text>();
}

}  // namespace Kit
