#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FontCache.h"
#include "QuadBatch.h"
#include "UiTree.h"
#include "engine/Text.h"

namespace wt {

class DrivingControls;
class PointerInput;

// Draws over the 3D view: the driving controls first, then the UI elements in tree
// order (images with their fill, sliders, labels), with buttons pressed or greyed.
class UiRenderer {
public:
    UiRenderer();

    bool ok() const { return batch_.ok(); }
    void Draw(const std::vector<UiTree::Element>& elements, const PointerInput* pointer, int width, int height);
    // A board's UI in the world, over the depth of the world drawn last.
    void DrawBoard(const std::vector<UiTree::Element>& elements, const Matrix4& layoutToClip, int width, int height);

private:
    void DrawElements(const std::vector<UiTree::Element>& elements, const PointerInput* pointer);
    void DrawControls(const DrivingControls& controls, int width, int height);
    void DrawTiltGauge(const PixelRect& rect, float tilt, Color body, Color mark, int labelSize);
    void DrawImage(const UiTree::Element& e, const PointerInput* pointer);
    // "Arrow" is a shape, not a picture: it points up, turned by its object's rotation
    // about z (counter-clockwise positive), so a HUD arrow can point any way.
    void DrawArrow(const UiTree::Element& e, Color c);
    void DrawSlider(const UiTree::Element& e);
    void DrawText(const UiTree::Element& e);
    void DrawLabel(std::string_view text, const PixelRect& rect, int size, Color color, TextAlignment alignment);
    const Texture* SpriteTexture(const std::string& name);

    static constexpr std::string_view kArrowSprite = "Arrow";
    QuadBatch batch_;
    FontCache fonts_;
    std::unique_ptr<Texture> circle_;
    std::unique_ptr<Texture> ring_;
    // About two seconds at 60 frames a second: a picture that blinks keeps its texture.
    static constexpr std::uint64_t kUnusedDraws = 120;
    struct SpriteTextureEntry {
        std::uint64_t revision = 0;
        std::uint64_t lastDraw = 0;
        std::unique_ptr<Texture> texture;
    };
    std::map<std::string, SpriteTextureEntry, std::less<>> sprites_;
    std::uint64_t draws_ = 0;
};

} // namespace wt
