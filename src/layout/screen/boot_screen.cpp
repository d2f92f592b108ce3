/*
 * Builds the boot screen on one canvas: a dimmer first, then the loading screen with its street of
 * lettered houses. AddBootScreen adds the localization asset before the first label that names a
 * term, and stores pointers to what it builds in the BootMaster. The Dim and LoadingUi components
 * are set up here but left disabled, so nothing in this code starts them.
 */
#include "content/sounds/interface_sounds.h"
#include "engine/scene/scene.h"
#include "engine/text/localization.h"
#include "engine/widgets/graphic_batcher.h"
#include "layout/screen/parts.h"
#include "layout/screen/screen.h"
#include "ui/dim.h"
#include "ui/language_buttons.h"
#include "ui/loading_ui.h"
#include "world/boot_master.h"

namespace Vellmark {
namespace {

using namespace Kit;
using namespace Theme;

struct LogoHouse {
    const char* letter;
    const char* drawing;
};

constexpr LogoHouse kLogo[] = {
    {"Z", "loading_tower"}, {"E", "loading_hip"},   {"L", "loading_gable"}, {"L", "loading_gable"},
    {"B", "loading_hip"},   {"U", "loading_tower"}, {"R", "loading_hip"},   {"Y", "loading_gable"}};
// Houses are 76 wide but stand 74 apart, so neighbours overlap by 2. Eight of them make the street
// 592 wide, and the last one ends at 7 * 74 + 76 = 594.
constexpr float2 kHouseSize{76, 200};
constexpr float kHousePitch = 74;
constexpr float kStreetWidth = kHousePitch * std::size(kLogo);

void AddLocalization() {
    using Offered = Ui::LanguageButtons;
    const std::vector<Localization::Source> sources{{Offered::kEnglish, "text/english.txt"},
                                                    {Offered::kChinese, "text/chinese.txt"}};
    Scene::Instance()->AddAsset<Localization>(sources,
                                              InLanguage(Offered::kEnglish, Offered::kChinese));
}

Ui::Dim& AddDimmer(Box parent) {
    const Box veil = Veil(parent, "Dimmer");
    veil.Add<CanvasGroup>();
    auto& dim = veil.Add<Ui::Dim>();
    dim.dimColor = {float3(kDeepSea), 0.84f};
    dim.darkColor = kDeepSea;
    dim.SetEnabled(false);
    return dim;
}

void AddHouses(Box street) {
    using Ui::LoadingUi;
    const MaterialPtr material = MakeWidgetMaterial("TEXTURED");
    material->shader = Shader::Load("screen/loading_house");
    material->properties.Set("_Levels", float4(LoadingUi::l, LoadingUi::d, 0, 0));

    float x = 0;
    for (const auto& [letter, drawing] : kLogo) {
        // ArtSprite hands out one shared sprite per drawing, so it is copied before it gets the
        // house material. Setting the material on the original would change it for other users of
        // the drawing.
        const auto sprite = std::make_shared<Sprite>(*ArtSprite(drawing));
        sprite->material = material;
        const Box house = Illustration(street, "House", sprite, 0).Size(kHouseSize.x, kHouseSize.y);
        // At works from the present size, so the house must have its final size by now.
        house.At(kBottomLeft, {x, 0}).Get<Image>().SetColor({float3(LoadingUi::l), 1});
        Label(house, letter, 46, kDeepSea).AlongBottom(62, {0, 2});
        x += kHousePitch;
    }
}

// The street's first and last children are no houses.
Box AddLogo(Box parent) {
    const Box street = parent.Child("Logo").Size(kStreetWidth, kHouseSize.y).At(kMiddle, {0, 40});
    const Box ripples = Row(street, "Ripples", 22).AlongBottom(6, {0, -40});
    for (const float length : {36.0f, 130.0f, 64.0f, 170.0f, 48.0f}) {
        Well(ripples, "Ripple", Lerp(kDeepSea, kSea, 0.45f), 3).Size(length, 6);
    }
    AddHouses(street);
    // Negative insets push the quay 22 past both ends of the street, 636 wide in all, and from 19
    // below its bottom edge to 1 above. It has to follow the houses to remain the last child.
    Well(street, "Quay", Rgb(0xC4B8A2), 9).AlongBottom(20, {-22, -19});
    return street;
}

Ui::LoadingUi& AddLoadingScreen(Box parent) {
    const Box screen = Veil(parent, "Loading");
    screen.Get<Image>().SetColor(kDeepSea);
    screen.Add<CanvasGroup>();
    auto& loading = screen.Add<Ui::LoadingUi>();
    loading.logoContainer = &AddLogo(screen).node();
    loading.audioSource = &screen.Add<AudioSource>();
    loading.audioSource->clip = MakeLoadingNote();
    loading.openState.speed = 10;
    loading.SetEnabled(false);
    return loading;
}

}  // namespace

void AddBootScreen(Node& sceneRoot, BootMaster& boot) {
    AddLocalization();
    const Box root = AddCanvas(sceneRoot, "BootScreen", 1);
    boot.dim = &AddDimmer(root);
    boot.loadingUi = &AddLoadingScreen(root);
    // The label hangs on the loading screen's node, so boot.loadingUi must be set first.
    const Box marker = Label(*boot.loadingUi, Term("Loading/Sample"), kBodySize, kCream);
    boot.dim->Load = &marker.Size(600, 40).At(kMiddle, {0, -150}).Hidden().node();
}

}  // namespace Vellmark
