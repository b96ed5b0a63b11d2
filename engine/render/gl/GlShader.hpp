#pragma once

#include <GLES3/gl3.h>

#include <optional>
#include <string_view>

namespace engine {

// A linked GLSL ES 3.00 program. Compile and link failures are logged with the driver's info
// log and give no program.
class GlShader {
public:
    [[nodiscard]] static std::optional<GlShader>
    build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    GlShader(GlShader&& other) noexcept : m_program(other.m_program) { other.m_program = 0; }
    GlShader& operator=(GlShader&&) = delete;
    GlShader(const GlShader&) = delete;
    ~GlShader();

    [[nodiscard]] GLuint program() const { return m_program; }
    [[nodiscard]] GLint uniform(const char* name) const;

private:
    explicit GlShader(GLuint program) : m_program(program) {}
    GLuint m_program;
};

} // namespace engine
