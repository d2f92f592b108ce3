#pragma once

#include <string>

#include "ui/ui_master.h"

class LocalizedText;
class Text;

namespace Vellmark::Ui {

// A line of text that fades in, drifts to the left for some unscaled seconds and fades out.
class SimpleMessage final : public UniqueComponent, public UiMaster::IUiSetup {
public:
    Text* text = nullptr;
    UpdateState openState;

    void ShowMessage(const std::string& message, float time);
    void ShowTerm(const std::string& term, float time);
    void SetParam(const std::string& param, const std::string& value);

    void OnStart(UiMaster& master) override;
    void OnSetup(UiMaster& master) override;
    void Update() override;

private:
    LocalizedText& Binding() const;
    void Show(float time);

    float timer = 0;
    float3 startPos;
};

}  // namespace Vellmark::Ui
