// What the economy's screens share beyond the kit.
#pragma once

#include <string>

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "layout/screen/kit.h"
#include "ui/save_card.h"

namespace Kit {

// The root of the template "Prefabs/<name>". It fills the parent that an instance gets.
Box Prefab(const std::string& name);

// A drawing of assets/art, in a box named after it.
Box Art(Box parent, const std::string& drawing, float size);
// A house whose wall, the box returned, is to be tinted.
Box TintedHouse(Box parent, std::string name, float size);
// Slowly turning rays, for behind a reward.
Box Rays(Box parent, float size);
// The box springs open whenever it is shown.
Box PopsUp(Box box);
Box LeftAligned(Box label);
// Where a card of paper shows its town.
Box TownPicture(Box parent, Vellmark::Ui::SaveCard& card);

// A balance beside its drawing; returns the amount's text. Place `pill` afterwards.
Text& Balance(Box pill, const std::string& drawing);

// A hidden panel, and the component that runs it.
template <class Manager>
struct ManagedPanel : Window {
    Manager& manager;

    Words Say(std::string english, std::string chinese) const {
        return {manager, std::move(english), std::move(chinese)};
    }
};

template <class Manager>
ManagedPanel<Manager> AddPanel(Box parent, std::string name, float2 size, std::string english,
                               std::string chinese) {
    const Box root = parent.Child(std::move(name)).Hidden();
    Manager& manager = root.Add<Manager>();
    const Window window =
        Panel(root, "Window", size, {manager, std::move(english), std::move(chinese)});
    manager.Return_Btn = &window.close;
    return {window, manager};
}

}  // namespace Kit
