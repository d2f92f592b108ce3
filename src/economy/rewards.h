#pragma once

#include "engine/math/color.h"
#include "engine/widgets/sprite.h"

// Coins, height limit, block-count limit, a palette colour.
enum class SignType { Cion, Upper, Block, Color };

// One reward, as the sign-in table holds it and a dialog shows it.
struct ReceiveCtrl {
    SignType signType = SignType::Cion;
    int Count = 0;
    SpritePtr Spr;  // background of a claimed day
    SpritePtr IconSpr;
    Color color = kTransparent;
};

// What a milestone box holds: coins or shells.
enum class BkType { Cion, Shell };
