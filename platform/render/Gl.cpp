/*
 * Defines the OpenGL function pointers and fills them by name through a table built from the same
 * list.
 */
#include "Gl.h"

#include <string>

#include "engine/Debug.h"

namespace wt::gl {

// Null until Load has run, so no call may come earlier.
#define WT_GL_DEFINE(type, name, symbol) type name = nullptr;
WT_GL_FUNCTIONS(WT_GL_DEFINE)
#undef WT_GL_DEFINE

namespace {
struct Entry {
    const char* symbol;
    void (*assign)(void* proc);
};

// #symbol makes the lookup name; the lambda captures nothing and so fits a plain function pointer.
#define WT_GL_ENTRY(type, name, symbol) {#symbol, [](void* p) { name = reinterpret_cast<type>(p); }},
const Entry kEntries[] = {WT_GL_FUNCTIONS(WT_GL_ENTRY)};
#undef WT_GL_ENTRY
} // namespace

// Stops at the first gap: earlier pointers are set, later ones keep their old value.
bool Load(ProcLoader loader) {
    for (const Entry& e : kEntries) {
        void* proc = loader(e.symbol);
        if (!proc) {
            Debug::LogError(std::string("render: the OpenGL context has no ") + e.symbol);
            return false;
        }
        e.assign(proc);
    }
    return true;
}

} // namespace wt::gl
