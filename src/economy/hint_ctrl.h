#pragma once

#include <functional>
#include <span>
#include <vector>

#include "economy/messages.h"
#include "economy/rewards.h"
#include "engine/scene/component.h"

class Button;
class Image;
class Text;

// One dialog. Whoever opens it fills it with the operation of its kind and sets the callbacks.
// Every button closes it.
class HintCtrl final : public Component {
public:
    Button* Btn = nullptr;       // runs RetBtnonClick
    Button* Btn_Hint = nullptr;  // runs onClick; optional
    Button* Ret = nullptr;       // runs nothing; optional
    // The caption of Btn, the message, the caption of Btn_Hint.
    std::vector<Text*> texts;
    Image* Icon = nullptr;
    std::vector<Image*> images;

    std::function<void()> onClick;
    std::function<void()> RetBtnonClick;

    void TurntableHintInitial(Message message, Message decline, Message confirm);
    void ShopHintInitial(Message message, Message decline, Message confirm);
    void HintSceneInitial(Message message, Message caption);
    void ColorHintInitial(Message message, Message caption, const ReceiveCtrl& reward);
    void HintInitial(Message message, const ReceiveCtrl& reward, Message caption);
    // Shows the rewards of a sign-in day and pays them.
    void HintSignInitial(Message message, std::span<const ReceiveCtrl> rewards, Message caption,
                         bool doubled);
    // Pays a colour reward, or coins in its place, in dialogs of its own.
    static void Set_Color(int shopColor, bool doubled);

    void Start() override;
    void Relink(const CopyMap& copies) override;

private:
    void WriteTexts(std::initializer_list<Message> messages);
    void CloseAfter(std::function<void()> callback);
};
