#pragma once

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "PixelOf.h"
#include "TestWorld.h"
#include "engine/Application.h"
#include "engine/EngineTypes.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "game/GameTypes.h"
#include "render/Camera.h"
#include "render/CameraView.h"
#include "render/DrivingControls.h"
#include "render/Photo.h"
#include "render/Png.h"
#include "render/RenderSystem.h"
#include "render/RenderTypes.h"
#include "render/RgbImage.h"

namespace wt {

// Offscreen photos of figures from the shipped level files, with their shipped clips.
// A branch of a level is built on its own: the chain of its parents (names and
// placements only) and the object in full, so paths inside it resolve as in the level.
class ShippedScene : public TestWorld {
protected:
    ShippedScene() : renderer(RenderSystem::Install(engine(), Renderer::Mode::Offscreen).renderer()) {
        RegisterEngineTypes();
        RegisterRenderTypes();
        RegisterGameTypes();
        DrivingControls::SetVisible(false);
        engine().application().SetScreenSize(640, 360);
        Application::SetQualityLevel(2);
        CopyShippedClips(Shipped());
    }

    static std::filesystem::path Shipped() { return WT_SOURCE_ASSETS; }

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Builds "Level_n/A/B" of the shipped level; with `scriptsToo` false only the parts
    // that draw and animate are kept, so the test alone moves the figure.
    GameObject& LoadBranch(int level, const std::string& path, bool scriptsToo = false) {
        nlohmann::json node =
            nlohmann::json::parse(Read(Shipped() / "Levels" / ("Level_" + std::to_string(level) + ".json")));
        nlohmann::json chain = {{"name", node["name"]}};
        nlohmann::json* tip = &chain;
        std::string rest = path;
        while (!rest.empty()) {
            const std::string name = rest.substr(0, rest.find('/'));
            rest = rest.size() > name.size() ? rest.substr(name.size() + 1) : "";
            const nlohmann::json* next = nullptr;
            for (const auto& c : node["children"])
                if (c["name"] == name) next = &c;
            EXPECT_NE(next, nullptr) << "no " << name << " in " << path;
            if (!next) break;
            node = *next;
            nlohmann::json link = rest.empty() ? node : nlohmann::json{{"name", name}};
            for (const char* key : {"position", "rotation", "scale"})
                if (node.contains(key)) link[key] = node[key];
            if (!scriptsToo) Strip(link);
            (*tip)["children"] = nlohmann::json::array({link});
            tip = &(*tip)["children"][0];
        }
        Load(nlohmann::json::array({chain}).dump(), "Levels/Level_" + std::to_string(level));
        GameObject* target = Find(chain["name"].get<std::string>() + "/" + path);
        EXPECT_NE(target, nullptr) << path;
        return *target;
    }

    static void Strip(nlohmann::json& o) {
        static const std::set<std::string> kept = {"MeshRenderer", "Animation", "Animator", "RectTransform",
                                                   "Image",        "Text",      "Canvas",   "CanvasGroup"};
        if (o.contains("components")) {
            nlohmann::json comps = nlohmann::json::array();
            for (const auto& c : o["components"])
                if (kept.count(c["type"].get<std::string>())) comps.push_back(c);
            o["components"] = comps;
        }
        if (o.contains("children"))
            for (auto& c : o["children"]) Strip(c);
    }

    // A lit stage with a camera `distance` from the target, looking at its middle.
    void FaceCamera(GameObject& target, float distance, float height) {
        const Vector3 at = target.transform().position() + Vector3{0, height, 0};
        const Vector3 from = at + target.transform().rotation() * Vector3{0, 0.3f * distance, distance};
        Load(R"([
          {"name": "Camera", "components": [{"type": "Camera", "fieldOfView": 50, "backgroundColor": [0.55, 0.75, 0.95]}]},
          {"name": "Sun", "rotation": [40, -30, 0], "components": [{"type": "Light", "intensity": 1.1}]}])",
             "Stage");
        Transform& cam = Find("Camera")->transform();
        cam.SetPosition(from);
        cam.LookAt(at);
        Step();
    }

    RgbImage Shot(const std::string& name) {
        RgbImage photo = Photo::FromScreen();
        if (const char* dir = std::getenv("WT_VISUAL_OUT"))
            Png::Write(std::filesystem::path(dir) / (name + ".png"), photo);
        return photo;
    }

    struct Box {
        int x0, y0, x1, y1;
        int area() const { return std::max(0, x1 - x0) * std::max(0, y1 - y0); }
    };

    // The screen box of every object under the figure, as it stands now.
    static Box ScreenBox(GameObject& figure, int width, int height) {
        Box b{width, height, 0, 0};
        auto visit = [&](auto&& self, Transform& t) -> void {
            const auto p = PixelOf(t.position(), width, height);
            b = {std::min(b.x0, p[0]), std::min(b.y0, p[1]), std::max(b.x1, p[0]), std::max(b.y1, p[1])};
            for (int i = 0; i < t.childCount(); ++i) self(self, *t.GetChild(i));
        };
        visit(visit, figure.transform());
        const int pad = 12;
        return {std::max(0, b.x0 - pad), std::max(0, b.y0 - pad), std::min(width, b.x1 + pad),
                std::min(height, b.y1 + pad)};
    }

    // The share of a box's pixels that differ clearly between two photos.
    static double Changed(const RgbImage& a, const RgbImage& b, const Box& box) {
        int changed = 0;
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x) {
                const auto p = a.At(x, y), q = b.At(x, y);
                if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60) ++changed;
            }
        return box.area() > 0 ? double(changed) / box.area() : 0;
    }

    Renderer& renderer;
};

} // namespace wt
