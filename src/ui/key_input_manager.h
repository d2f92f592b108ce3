#pragma once

#include "engine/scene/component.h"

namespace Vellmark {
class WorldMaster;
}

namespace Vellmark::Ui {

// The keyboard's shortcuts: undo and redo, the side menu, and the colours. They rest during a load,
// while the town browser is open and while a text field has the keyboard.
class KeyInputManager final : public UniqueComponent {
public:
    WorldMaster* master = nullptr;

    void Update() override;

private:
    bool TakeCommandKey() const;
    void TakeColorKey() const;
};

}  // namespace Vellmark::Ui
