#pragma once

namespace wt {

// What each of the engine's quality levels (0 Low, 1 Medium, 2 High) costs and shows.
struct QualityProfile {
    float resolutionScale; // of the 3D view; the UI is always drawn sharp
    float fogScale;        // of the fog distances; nothing is drawn past the fog's end
    bool detailShapes;     // MeshRenderer.detail shapes drawn
    int terrainDetail;     // finest terrain level near the eye: 0 every grid point, 1 every second
    int roundSegments;     // around a sphere, cylinder, cone or capsule

    static QualityProfile ForLevel(int level) {
        switch (level) {
        case 0: return {0.5f, 0.6f, false, 1, 8};
        case 1: return {0.75f, 0.8f, true, 0, 12};
        default: return {1.0f, 1.0f, true, 0, 16};
        }
    }
};

} // namespace wt
