#include "RenderCommands.h"

#include "Png.h"
#include "engine/Application.h"
#include "engine/DataFiles.h"
#include "Renderer.h"
#include "driver/Driver.h"
#include "driver/DriverError.h"

namespace wt {

void AddRenderCommands(Driver& driver, Renderer& renderer) {
    driver.AddCommand("screenshot", [&renderer](const nlohmann::json& c) {
        const std::string file = Driver::StringArg(c, "file");
        if (file.empty()) throw DriverError("\"file\" must name a file");
        if (DataFiles::IsKept(file, Application::persistentDataPath()))
            throw DriverError("'" + file + "' is a file the game keeps in its data directory; a screenshot goes elsewhere");
        const RgbImage image = renderer.ScreenPhoto();
        std::string error;
        if (!Png::Write(file, image, &error)) throw DriverError("cannot write '" + file + "': " + error);
        return nlohmann::json{{"file", file}, {"width", image.width}, {"height", image.height}};
    });
}

} // namespace wt
