#pragma once

#include <cstdint>
#include <string>

namespace wt {

// A linked vertex + fragment program. A compile or link error is logged with the
// driver's message and leaves the program unusable (ok() false), never a crash.
class ShaderProgram {
public:
    ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool ok() const { return program_ != 0; }
    void Use() const;
    int Uniform(const char* name) const;

private:
    unsigned Compile(unsigned stage, const char* source);

    std::string name_;
    unsigned program_ = 0;
    std::uint64_t context_;
};

} // namespace wt
