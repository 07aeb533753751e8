/*
 * Draws the UI as batched rectangles, quads and fans, for the screen through Draw and for a board
 * in the world through DrawBoard. Both open the batch, pass the elements to DrawElements in list
 * order, so later ones cover earlier ones, and close it. Sprite pictures become textures on first
 * use in SpriteTexture, which stamps them with the running count draws_; Draw advances that count
 * and frees what has gone stale once the batch is closed.
 */
#include "UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "DrivingControls.h"
#include "engine/Input.h"
#include "ImageFill.h"
#include "PointerInput.h"
#include "Sprites.h"
#include "TextLayout.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "engine/Text.h"

namespace wt {
namespace {

constexpr int kDiscSize = 64;

// A white disc (or ring) with a soft edge, as coverage in the alpha channel.
std::unique_ptr<Texture> MakeDisc(float innerFraction) {
    // Every byte starts at 255 and just alpha is written below, so filtering the soft edge blends
    // white with white and leaves no dark fringe.
    std::vector<std::uint8_t> pixels(kDiscSize * kDiscSize * 4, 255);
    // With 64 pixels the centre is 32 and the outer radius 31, which leaves a pixel of margin; an
    // inner fraction of 0.72 puts the ring's hole at 22.32.
    const float centre = kDiscSize / 2.0f, outer = centre - 1, inner = outer * innerFraction;
    for (int y = 0; y < kDiscSize; ++y)
        for (int x = 0; x < kDiscSize; ++x) {
            const float d = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
            // Alpha falls from 1 to 0 over one pixel around the edge: a distance of 30.5 gives 1,
            // 31 gives 0.5 and 31.5 gives 0.
            float a = std::clamp(outer - d + 0.5f, 0.0f, 1.0f);
            if (inner > 0) a = std::min(a, std::clamp(d - inner + 0.5f, 0.0f, 1.0f));
            pixels[(y * kDiscSize + x) * 4 + 3] = static_cast<std::uint8_t>(a * 255);
        }
    return std::make_unique<Texture>(kDiscSize, kDiscSize, Texture::Format::Rgba, pixels.data());
}

Color Scaled(Color c, float rgb, float alpha) { return {c.r * rgb, c.g * rgb, c.b * rgb, c.a * alpha}; }

} // namespace

// MakeDisc uploads textures, so an OpenGL context must be current when a UiRenderer is
// constructed.
UiRenderer::UiRenderer() : circle_(MakeDisc(0)), ring_(MakeDisc(0.72f)) {}

// Null stands for an empty name, an unknown sprite or one with no picture. The two built-in names
// are matched first, so a stored sprite called "Circle" or "Ring" is not reached.
const Texture* UiRenderer::SpriteTexture(const std::string& name) {
    if (name.empty()) return nullptr;
    if (name == "Circle") return circle_.get();
    if (name == "Ring") return ring_.get();
    const Sprites::Entry* entry = Sprites::Find(name);
    if (!entry || entry->png.empty()) return nullptr;
    // This inserts an entry on first use. If the picture then turns out empty, the entry keeps its
    // old revision or null texture, so the next call tries again.
    SpriteTextureEntry& t = sprites_[name];
    t.lastDraw = draws_;
    if (!t.texture || t.revision != entry->revision) {
        const RgbImage picture = entry->Picture();
        if (picture.empty()) return nullptr;
        t.texture =
            std::make_unique<Texture>(picture.width, picture.height, Texture::Format::Rgb, picture.pixels.data());
        t.revision = entry->revision;
    }
    return t.texture.get();
}

void UiRenderer::Draw(const std::vector<UiTree::Element>& elements, const PointerInput* pointer, int width,
                      int height) {
    // Without a working batch nothing is drawn, and draws_ stands still, so no texture ages.
    if (!ok()) return;
    batch_.Begin(width, height);
    if (pointer && DrivingControls::visible()) DrawControls(pointer->controls(), width, height);
    DrawElements(elements, pointer);
    batch_.End();
    // Textures of sprites dropped from the store, or not drawn for a while, are freed:
    // every photo of the run is a sprite, and only the few on screen need pixels.
    ++draws_;
    // A sprite last drawn when draws_ was 10 goes at the end of the 120th Draw without it: draws_
    // is then 131, and 121 exceeds the limit of 120.
    std::erase_if(sprites_, [this](const auto& item) {
        return !Sprites::Find(item.first) || draws_ - item.second.lastDraw > kUnusedDraws;
    });
}

// Sprites used here are stamped too, but draws_ does not advance, so their age is counted in Draw
// calls. With no pointer, buttons are never shown pressed, though they can still be greyed.
void UiRenderer::DrawBoard(const std::vector<UiTree::Element>& elements, const Matrix4& layoutToClip, int width,
                           int height) {
    if (!ok()) return;
    batch_.BeginBoard(width, height, layoutToClip);
    DrawElements(elements, nullptr);
    batch_.End();
}

void UiRenderer::DrawElements(const std::vector<UiTree::Element>& elements, const PointerInput* pointer) {
    for (const UiTree::Element& e : elements) {
        // This skips just the one element: a child whose canvas group ignores its parents has its
        // own entry and alpha in the list.
        if (e.alpha <= 0) continue;
        // One object may carry several of these, so the order puts its text over its own image.
        if (e.image) DrawImage(e, pointer);
        if (e.slider) DrawSlider(e);
        if (e.text) DrawText(e);
    }
}

void UiRenderer::DrawImage(const UiTree::Element& e, const PointerInput* pointer) {
    const Image& image = *e.image;
    Color c = Scaled(image.color, 1, e.alpha);
    // The image on a button's own object is the button's face.
    if (e.button) {
        // Being disabled is tested before being pressed, so a greyed button stays grey under a
        // finger. White at full alpha becomes 0.55 grey at alpha 0.6, while a press darkens
        // without fading.
        if (!e.button->IsInteractable())
            c = Scaled(c, 0.55f, 0.6f);
        else if (pointer && pointer->IsPressed(*e.button))
            c = Scaled(c, 0.72f, 1);
    }
    // The shape is chosen before any sprite lookup, so an arrow ignores the image's fill settings.
    if (image.sprite == kArrowSprite) {
        DrawArrow(e, c);
        return;
    }
    const Texture* texture = SpriteTexture(image.sprite);
    if (image.type == ImageType::Filled)
        batch_.Fan(ImageFill::Fan(e.rect, image.fillMethod, image.fillAmount), e.rect, c, texture);
    else
        batch_.Rect(e.rect, c, texture);
}

void UiRenderer::DrawArrow(const UiTree::Element& e, Color c) {
    // Degrees become radians. At 90 the tip (0, 1) turns to (-1, 0), so the arrow points left.
    const float turn = e.object->transform().localEulerAngles().z * 3.14159265f / 180;
    const float cs = std::cos(turn), sn = std::sin(turn);
    const Vector2 centre = e.rect.center();
    // Scaling by the shorter side keeps the arrow's proportions in a rectangle of any shape.
    const float half = std::min(e.rect.width, e.rect.height) / 2;
    // The outline first, a little larger, so the arrow reads over sand and sky alike.
    for (const auto& [scale, colour] : {std::pair{half, Color{0, 0, 0, 0.55f * c.a}}, std::pair{half * 0.82f, c}}) {
        auto at = [&](float x, float y) {
            return Vector2{centre.x + (x * cs - y * sn) * scale, centre.y + (x * sn + y * cs) * scale};
        };
        // The head and the shaft meet at y 0.02 without overlapping, so a translucent arrow shows
        // no darker band where they join.
        batch_.Fan({at(0, 1), at(-0.85f, 0.02f), at(0.85f, 0.02f)}, e.rect, colour, nullptr);
        batch_.Fan({at(-0.34f, 0.02f), at(-0.34f, -0.95f), at(0.34f, -0.95f), at(0.34f, 0.02f)}, e.rect, colour,
                   nullptr);
    }
}

void UiRenderer::DrawSlider(const UiTree::Element& e) {
    const Slider& s = *e.slider;
    const PixelRect& r = e.rect;
    // A square slider counts as horizontal.
    const bool upright = r.height > r.width;
    const float t = s.normalizedValue();
    // The track takes 35% of the short side and the knob all of it. In a 200 by 20 rectangle at t
    // 0.25 the track is 7 thick, the fill 50 long and the 20-pixel knob is centred 50 from the
    // left. At either end half the knob hangs outside the rectangle.
    const float thick = (upright ? r.width : r.height) * 0.35f;
    PixelRect track = upright ? PixelRect{r.center().x - thick / 2, r.y, thick, r.height}
                              : PixelRect{r.x, r.center().y - thick / 2, r.width, thick};
    PixelRect fill = track;
    (upright ? fill.height : fill.width) *= t;
    batch_.Rect(track, {0.15f, 0.15f, 0.18f, 0.85f * e.alpha});
    batch_.Rect(fill, {0.32f, 0.68f, 1.0f, e.alpha});
    const float knob = upright ? r.width : r.height;
    const Vector2 centre =
        upright ? Vector2{r.center().x, r.y + r.height * t} : Vector2{r.x + r.width * t, r.center().y};
    batch_.Rect({centre.x - knob / 2, centre.y - knob / 2, knob, knob}, {1, 1, 1, e.alpha}, circle_.get());
}

void UiRenderer::DrawLabel(std::string_view text, const PixelRect& rect, int size, Color color,
                           TextAlignment alignment) {
    if (text.empty() || color.a <= 0) return;
    const Font* font = fonts_.Get(size);
    if (!font) return;
    const Texture* atlas = fonts_.AtlasOf(*font);
    for (const TextLayout::Placed& p : TextLayout::Lay(*font, text, rect, alignment)) {
        const Font::Glyph& g = *p.glyph;
        // Glyph boxes measure y downwards from the baseline while the screen's y goes up, so y1
        // gives the lower edge: y0 of -10 and y1 of 2 make a box 12 tall that starts 2 below the
        // baseline.
        batch_.Rect({p.x + g.x0, p.baseline - g.y1, g.x1 - g.x0, g.y1 - g.y0}, color, atlas, {g.u0, g.v0, g.u1, g.v1});
    }
}

void UiRenderer::DrawText(const UiTree::Element& e) {
    const Text& text = *e.text;
    DrawLabel(text.text, e.rect, text.fontSize, Scaled(text.color, 1, e.alpha), text.alignment);
}

void UiRenderer::DrawTiltGauge(const PixelRect& rect, float tilt, Color body, Color mark, int labelSize) {
    // A horizon that leans with the tilt over a track whose marker slides to the tilted side.
    batch_.Rect(rect, body, nullptr);
    const Vector2 c = rect.center();
    // The lean is in radians and negative for a positive tilt, so a tilt of 1 drops the right end
    // by about 29 degrees.
    const float reach = rect.width * 0.42f, lean = -tilt * 0.5f;
    const Vector2 d{std::cos(lean) * reach, std::sin(lean) * reach}, n{-std::sin(lean) * 2, std::cos(lean) * 2};
    const Vector2 horizon[4] = {{c.x - d.x - n.x, c.y - d.y - n.y},
                                {c.x + d.x - n.x, c.y + d.y - n.y},
                                {c.x + d.x + n.x, c.y + d.y + n.y},
                                {c.x - d.x + n.x, c.y - d.y + n.y}};
    batch_.Quad(horizon, mark);
    const float trackY = rect.y + rect.height * 0.18f, knob = rect.height * 0.12f;
    batch_.Rect({rect.x + rect.width * 0.08f, trackY - 1, rect.width * 0.84f, 2}, mark, nullptr);
    // The track spans 0.08 to 0.92 of the width and reach is 0.42 of it, so tilts of -1 and 1 put
    // the marker's centre exactly on the track's ends. The tilt is not clamped here.
    batch_.Rect({c.x + tilt * reach - knob, trackY - knob, 2 * knob, 2 * knob}, mark, circle_.get());
    DrawLabel(DrivingControls::LabelOf(DrivingControls::Part::TiltGauge),
              {rect.x, rect.y + rect.height * 0.7f, rect.width, rect.height * 0.3f}, labelSize, mark,
              TextAlignment::MiddleCenter);
}

void UiRenderer::DrawControls(const DrivingControls& controls, int width, int height) {
    using Part = DrivingControls::Part;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Labels scale with the shorter side: 1280 by 720 gives 25, and the floor of 8 takes over in
    // very small windows.
    const int labelSize = std::max(8, static_cast<int>(std::min(w, h) * 0.035f));
    for (const DrivingControls::Shape& s : DrivingControls::Layout(DrivingControls::mode(), w, h)) {
        const bool held = controls.held(s.part);
        const Color body = held ? Color{0.95f, 0.95f, 0.95f, 0.55f} : Color{0.08f, 0.08f, 0.1f, 0.45f};
        const Color mark{1, 1, 1, 0.9f};
        const Vector2 c = s.rect.center();
        const float r = s.rect.width / 2;
        if (s.part == Part::Wheel) {
            batch_.Rect(s.rect, body, ring_.get());
            // Three spokes turned with the wheel.
            const float turn = -controls.wheelDegrees() * 3.14159265f / 180;
            // The spokes are 120 degrees apart, and the added quarter turn makes the first point
            // straight up at rest. With the wheel at 90 degrees its angle comes to 0, so it points
            // right: positive is clockwise.
            for (float spoke : {0.0f, 2.0944f, 4.1888f}) {
                const float a = turn + spoke + 1.5708f, across = a + 1.5708f;
                const Vector2 d{std::cos(a), std::sin(a)},
                    n{std::cos(across) * r * 0.06f, std::sin(across) * r * 0.06f};
                // The ring's hole ends at about 0.7 of r, so spokes of 0.78 run into the rim with
                // no gap.
                const Vector2 tip{c.x + d.x * r * 0.78f, c.y + d.y * r * 0.78f};
                const Vector2 quad[4] = {{c.x - n.x, c.y - n.y},
                                         {tip.x - n.x, tip.y - n.y},
                                         {tip.x + n.x, tip.y + n.y},
                                         {c.x + n.x, c.y + n.y}};
                // The exact comparison holds because spoke is the literal from the loop's list;
                // the one bright spoke shows how far the wheel has turned.
                batch_.Quad(quad, spoke == 0 ? mark : body);
            }
            batch_.Rect({c.x - r * 0.2f, c.y - r * 0.2f, r * 0.4f, r * 0.4f}, body, circle_.get());
            continue;
        }
        if (s.part == Part::TiltGauge) {
            DrawTiltGauge(s.rect, Input::GetAxis("Tilt"), body, mark, labelSize);
            continue;
        }
        if (s.part == Part::Joystick) {
            batch_.Rect(s.rect, body, circle_.get());
            const Vector2 k = controls.knob();
            // The knob's travel is the radius less its own, so a deflection of length 1 touches
            // the base's edge from inside.
            const float kr = r * 0.42f, reach = r - kr;
            batch_.Rect({c.x + k.x * reach - kr, c.y + k.y * reach - kr, 2 * kr, 2 * kr}, mark, circle_.get());
            continue;
        }
        batch_.Rect(s.rect, body, s.round ? circle_.get() : nullptr);
        const bool arrow = s.part == Part::SteerLeft || s.part == Part::SteerRight;
        DrawLabel(DrivingControls::LabelOf(s.part), s.rect, arrow ? labelSize * 2 : labelSize, mark,
                  TextAlignment::MiddleCenter);
    }
}

} // namespace wt
