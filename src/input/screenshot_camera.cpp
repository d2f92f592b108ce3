#include "input/screenshot_camera.h"

#include <bit>

#include "core/bitwise.h"
#include "engine/app/display.h"
#include "engine/base/log.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/graphics.h"
#include "engine/scene/node.h"
#include "engine/storage/files.h"
#include "engine/widgets/rect_transform.h"
#include "input/focus.h"
#include "ui/game_view_rect.h"
#include "ui/ui_master.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

using Format = ScreenshotCamera::Format;

// The view is drawn this many times as wide and high, then shrunk, to smooth its edges.
constexpr int kOversampling = 2;
constexpr int kJpgQuality = 90;
constexpr int kNamesToTry = 10;

RenderTexturePtr TargetFor(int2 size, TargetFormat::Buffers buffers) {
    const auto side = [](int length) { return std::bit_ceil(static_cast<unsigned>(length)); };
    return std::make_shared<RenderTexture>(side(size.x), side(size.y), TargetFormat{buffers});
}

PixelRect MiddleOf(const RenderTexture& target, int2 size) {
    return {(target.width() - size.x) / 2, (target.height() - size.y) / 2, size.x, size.y};
}

// The camera does not keep the target, which may take hundreds of megabytes.
void RenderInto(Camera& camera, const RenderTexturePtr& target, PixelRect area) {
    camera.target = target;
    camera.pixelRect = area;
    camera.Render();
    camera.target = nullptr;
}

// The part of the screen's view that a picture shows. A frame may stand off the screen's middle, as
// it does beside the open menu, and a narrower field of view alone would then show what lies around
// the middle and not what the frame shows; so the projection is shifted onto the frame as well.
struct Crop {
    float aspect = 1;
    float fieldOfViewFactor = 1;
    float2 offset;  // from the middle of the screen, in halves of its own size
};

Crop CropOf(const RectTransform* frame, float2 view, float2 size) {
    const float aspect = size.x / size.y;
    if (!frame) return {.aspect = aspect};
    const Rect seen = frame->screenRect();
    return {aspect, frame->rect().height / view.y,
            (2.0f * seen.center() - float2(Screen::size())) / seen.size()};
}

void Imitate(Camera& camera, const Camera& model, const Crop& crop) {
    camera.node().SetPosition(model.node().position());
    camera.node().SetRotation(model.node().rotation());
    float4x4 projection = Perspective(model.fieldOfView * crop.fieldOfViewFactor, crop.aspect,
                                      model.nearClip, model.farClip);
    projection[2] -= float4(crop.offset, 0, 0);
    camera.customProjection = projection;
    camera.backgroundColor = model.backgroundColor;
}

void WriteUnderNewName(std::span<const uint8_t> bytes, Format format) {
    const Files::Path folder = Files::dataFolder() / "Screenshots";
    if (!Files::CreateFolder(folder)) return;
    auto number = static_cast<uint32_t>(Time::Now().time_since_epoch().count());
    for (int i = 0; i < kNamesToTry; ++i) {
        number = Qz::Utils::Bitwise::Xorshift(number);
        const Files::Path file = folder / fmt::format("Zellbury-{}.{}", number - 1,
                                                      format == Format::Png ? "png" : "jpg");
        if (Files::Exists(file)) continue;
        if (Files::Write(file, bytes)) Log::Info("Saved the screenshot {}", file.string());
        return;
    }
    Log::Error("Found no free name for the screenshot in {}", folder.string());
}

}  // namespace

// Each costly step has a frame to itself. What the device throws ends the routine and is logged.
Routine ScreenshotCamera::CaptureRoutine(const RectTransform* frame, int width, int height,
                                         Format format) {
    const float2 view = GameViewSize();
    const int2 size = frame ? int2(width, height) : int2(RoundToInt(view.x), RoundToInt(view.y));
    if (size.x < 1 || size.y < 1) {
        Log::Error("Cannot take a screenshot of {} x {} pixels", size.x, size.y);
        co_return;
    }
    const Crop crop = CropOf(frame, view, size);
    Imitate(*skyboxCam, *master->focus->skyBoxCam, crop);
    Imitate(*cam, *master->focus->cam, crop);
    co_await NextFrame();

    RenderTexturePtr target = Render(size);
    co_await NextFrame();

    const Picture picture = target->ReadPixels(MiddleOf(*target, size));
    target = nullptr;
    const std::vector<uint8_t> bytes =
        format == Format::Png ? EncodePng(picture) : EncodeJpg(picture, kJpgQuality);
    co_await NextFrame();

    WriteUnderNewName(bytes, format);
}

float2 ScreenshotCamera::GameViewSize() const {
    if (!master->uiMaster) return Screen::size();
    return master->uiMaster->gameViewRect->rectTransform().size();
}

RenderTexturePtr ScreenshotCamera::Render(int2 size) const {
    RenderTexturePtr small = TargetFor(size, TargetFormat::ColorOnly);
    const RenderTexturePtr big = TargetFor(size * kOversampling, TargetFormat::ColorAndDepth);
    const PixelRect area = MiddleOf(*small, size);
    const PixelRect bigArea{area.x * kOversampling, area.y * kOversampling,
                            area.width * kOversampling, area.height * kOversampling};

    PropertyBlock& globals = Shader::globals();
    const auto formerAaFactor = globals.Get<float>("_AaFactor");
    globals.Set("_AaFactor", float{kOversampling});
    RenderInto(*skyboxCam, big, bigArea);
    RenderInto(*cam, big, bigArea);
    globals.Set("_AaFactor", formerAaFactor);

    Graphics::Blit(big, small);
    RenderInto(*noiseCam, small, area);
    return small;
}

}  // namespace Vellmark
