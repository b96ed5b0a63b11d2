/*
 * Compiles a vertex and a fragment stage, links them and wraps the program in an object that
 * deletes it at the end of its life. A failure at either step is logged with the driver's message,
 * frees what was made so far and yields an empty result.
 */
#include "engine/render/gl/GlShader.hpp"

#include "engine/platform/Log.hpp"

#include <string>

namespace engine {

namespace {
std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating zero and may be 0, so at least one character is
    // reserved; the loop below trims terminators and line ends.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n'))
        log.pop_back();
    return log;
}

GLuint compile(std::string_view name, GLenum type, std::string_view source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.data();
    // A string_view need not end in a zero, so the length is passed explicitly.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The log belongs to the shader object and must be read before the deletion.
        Log::error("Shader " + std::string(name) + ": " +
                   (type == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                   " stage does not compile: " + infoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
} // namespace

std::optional<GlShader> GlShader::build(std::string_view name, std::string_view vertexSource,
                                        std::string_view fragmentSource) {
    const GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = vs ? compile(name, GL_FRAGMENT_SHADER, fragmentSource) : 0;
    if (!fs) {
        // Zero is ignored here, which covers a failed vertex stage.
        glDeleteShader(vs);
        return std::nullopt;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion and go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::error("Shader " + std::string(name) + " does not link: " + infoLog(program, true));
        glDeleteProgram(program);
        return std::nullopt;
    }
    return GlShader(program);
}

GlShader::~GlShader() {
    if (m_program)
        glDeleteProgram(m_program);
}

// An unknown or unused name gives -1, which the glUniform calls ignore silently.
GLint GlShader::uniform(const char* name) const {
    return glGetUniformLocation(m_program, name);
}

} // namespace engine
