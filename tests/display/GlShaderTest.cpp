/*
 * Builds a valid shader pair and then one with a faulty fragment stage, and checks that the
 * failure comes back empty and is logged in one line.
 */
#include "engine/render/gl/GlShader.hpp"

#include "engine/platform/Log.hpp"
#include "engine/platform/sdl/SdlPlatform.hpp"

#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr const char* kVertex = "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }\n";
constexpr const char* kFragment = "#version 300 es\nprecision mediump float;\nout vec4 c;\n"
                                  "void main() { c = vec4(1.0); }\n";

TEST(GlShaderTest, CompileErrorsAreLoggedWithTheDriversInfoLog) {
    TempFolder folder;
    // Compiling needs a current GL context, which comes with the platform.
    const auto platform = SdlPlatform::create({.dataFolder = folder / "data"});
    ASSERT_NE(platform, nullptr);
    EXPECT_TRUE(GlShader::build("good", kVertex, kFragment).has_value());

    // Starts after the good build, so the single line counted below can only come from the broken
    // one.
    LogCapture log;
    EXPECT_FALSE(GlShader::build("broken", kVertex, "#version 300 es\nvoid main() { oops; }\n"));
    ASSERT_EQ(log.errorLines().size(), 1u);
    const std::string& line = log.errorLines()[0];
    EXPECT_NE(line.find("Shader broken: fragment stage does not compile"), std::string::npos);
    EXPECT_NE(line.find("oops"), std::string::npos) << "the driver's log names the fault: " << line;
}

} // namespace
