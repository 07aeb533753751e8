#include "GameApp.h"

int main(int argc, char** argv) {
    wt::GameApp::Options options;
    if (auto exitCode = wt::GameApp::Parse(argc, argv, options)) return *exitCode;
    return wt::GameApp(options).Run();
}
