#include <malloc.h>

#include <cstdlib>

#include "GameApp.h"

int main(int argc, char** argv) {
    // A fixed threshold: large short-lived buffers (photos and their PNG, meshes being built)
    // are mapped and given back whole. glibc's sliding threshold would carve them out of the
    // heap, whose holes then made a long session's memory creep with every story.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // One arena for every thread, unless the user chose otherwise: the workers that read
    // templates and synthesise clips each took an arena of their own, which kept what they
    // had freed resident (7 to 12 MB over a story, more the more of them ran at once).
    if (!std::getenv("MALLOC_ARENA_MAX")) mallopt(M_ARENA_MAX, 1);
    wt::GameApp::Options options;
    if (auto exitCode = wt::GameApp::Parse(argc, argv, options)) return *exitCode;
    return wt::GameApp(options).Run();
}
