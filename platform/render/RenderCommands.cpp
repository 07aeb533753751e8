#include "RenderCommands.h"

#include "Png.h"
#include "Renderer.h"
#include "driver/Driver.h"
#include "driver/DriverError.h"

namespace wt {

void AddRenderCommands(Driver& driver, Renderer& renderer) {
    driver.AddCommand("screenshot", [&renderer](const nlohmann::json& c) {
        const std::string file = Driver::StringArg(c, "file");
        if (file.empty()) throw DriverError("\"file\" must name a file");
        const RgbImage image = renderer.ScreenPhoto();
        std::string error;
        if (!Png::Write(file, image, &error)) throw DriverError("cannot write '" + file + "': " + error);
        return nlohmann::json{{"file", file}, {"width", image.width}, {"height", image.height}};
    });
}

} // namespace wt
