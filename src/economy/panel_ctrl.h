#pragma once

#include "engine/base/sole_instance.h"
#include "engine/scene/component.h"

class Button;

enum class Panel { Settings, Shop, SignIn, Towns, Wheel };

// Shows and hides the five panels. Its own node is their container, active while any is open.
class PanelCtrl final : public UniqueComponent, public SoleInstance<PanelCtrl> {
public:
    Node* Set_Frame = nullptr;
    Node* Shop_Frame = nullptr;
    Node* Sign_In_Frame = nullptr;
    Node* File_Frame = nullptr;
    Node* Turntable_Frame = nullptr;

    // Opens the panel above the others. Now and then that brings an advert.
    void AddSetFrame(Panel panel);
    void RemoveSetFrame(Panel panel);
    Node& FrameOf(Panel panel) const { return *frames().at(static_cast<size_t>(panel)); }

    // These bind a button.
    static void Opens(Button& button, Panel panel);
    static void Closes(Button& button, Panel panel);

private:
    std::array<Node*, 5> frames() const;
    void CountOpenPanels() const;
};
