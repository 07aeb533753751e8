#include <malloc.h>

#include "GameApp.h"

int main(int argc, char** argv) {
    // A fixed threshold: large short-lived buffers (photos and their PNG, meshes being built)
    // are mapped and given back whole. glibc's sliding threshold would carve them out of the
    // heap, whose holes then made a long session's memory creep with every story.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    wt::GameApp::Options options;
    if (auto exitCode = wt::GameApp::Parse(argc, argv, options)) return *exitCode;
    return wt::GameApp(options).Run();
}
