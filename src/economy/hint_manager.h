#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/messages.h"
#include "economy/rewards.h"
#include "engine/base/sole_instance.h"
#include "engine/scene/component.h"

class HintCtrl;

// The kinds of dialog, which are also the names of their templates.
enum class FrameType { Hint, HintScene, ColorHint, HintSign, TurntableHint, ShopHint };

// Opens the pooled dialogs and pop-ups as its own children, the newest on top.
class HintManager final : public UniqueComponent, public SoleInstance<HintManager> {
public:
    // The message tables.
    std::vector<std::string> LanguageE, LanguageC;
    // The dialog last opened by kind, until anything closes.
    Node* go = nullptr;

    static const char* TemplateName(FrameType frameType);
    // In the stored language.
    const std::string& TextOf(Message message) const;

    // An unfilled dialog. Null when `onlyAlone` is set and `go` is open.
    HintCtrl* Set_Obj(FrameType frameType, bool onlyAlone);
    // The milestone box.
    void Set_Obj(BkType bkType, int count, int anim, bool mayTriple);
    // The shell pop-up.
    void Set_Obj(int shellCount);
    void Des_Obj(Node& dialog);

    // The common dialogs, opened and filled.
    void Notify(Message message);
    void NotifyIfAlone(Message message);
    HintCtrl& Ask(Message question, Message decline, Message confirm,
                  std::function<void()> onConfirm);
    // Pays coins, height or blocks as well as showing them.
    void Give(Message message, SignType type, int count);
    HintCtrl& ShowColor(int shopColor, Message caption);
    // What a tap gets at a limit: BlockLimitReached or HeightLimitReached, leading to the shop.
    void OfferShop(Message limit);

private:
    Node& Place(const std::string& templateName);
};
