/*
 * Draws a RenderQueue with OpenGL ES in two layers: the base (backdrop, bodies and the world quads
 * that belong to it) and what lies over it (the other world quads and the overlay). Both draw and
 * drawChanged go through drawFrame, which redraws either everything or only the changed areas.
 * Areas are possible only while the target and the copy of the base in m_base still hold the last
 * picture. Vertex data is uploaded once a frame and shared by the passes, while indices are sent
 * for each pass. The GL context must be current throughout, construction and destruction included.
 */
#include "engine/render/gl/GlRenderer.hpp"

#include "engine/render/Font.hpp"
#include "engine/render/MeshGeometry.hpp"
#include "engine/render/PixelRect.hpp"
#include "engine/render/ShapeRuns.hpp"
#include "engine/render/gl/ShaderSources.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace engine {

namespace {
// The pointer call records the buffer bound to GL_ARRAY_BUFFER in the bound vertex array, so both
// must be bound first. With a buffer bound, the last argument is a byte offset and not an address.
void vertexAttribute(GLuint index, GLint components, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
}

// The backdrop: a screen-filling quad in clip space, bottom colour below, top colour above.
void backdropOf(const RenderView& view, VertexBatch& b) {
    b.clear();
    const glm::vec3 corners[4] = {
        {-1, -1, 0.999f}, {1, -1, 0.999f}, {1, 1, 0.999f}, {-1, 1, 0.999f}};
    // In the order of the corners: the first two are the lower ones, the last two the upper ones.
    const glm::vec4 colors[4] = {view.backgroundBottom, view.backgroundBottom, view.backgroundTop,
                                 view.backgroundTop};
    for (int i = 0; i < 4; ++i)
        b.vertices.push_back({corners[i], glm::vec2(0.0f), colors[i], glm::vec4(0.0f),
                              glm::vec2(static_cast<float>(ShapeMode::Solid), 0.0f)});
    b.indices = {0, 1, 2, 0, 2, 3};
}

// See-through drawing over what is there, behind the bodies' depth.
void blendTestingDepth() {
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that the picture's alpha adds up as coverage: 0.5 drawn over
    // 1 gives 0.5 + 1 * 0.5 = 1. With the colour's factors it would fall to 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
}

PixelRect wholeOf(glm::ivec2 size) {
    return {0, 0, size.x, size.y};
}
} // namespace

// Every program is built before the renderer is made, so a shader that fails to build yields null
// and not a renderer that lacks one.
std::unique_ptr<GlRenderer> GlRenderer::create(bool windowKeepsPicture) {
    std::optional<GlShader> mesh =
        GlShader::build("mesh", shaders::kMeshVertex, shaders::kMeshFragment);
    if (!mesh)
        return nullptr;
    // In the order of ShapeMode.
    const std::pair<const char*, const char*> fills[] = {
        {"solid", shaders::kSolidFragment},
        {"rounded rectangle", shaders::kRoundedRectFragment},
        {"glyph", shaders::kGlyphFragment}};
    std::vector<GlShader> shapes;
    // The position in this list becomes the index in m_shapes that drawBatch looks up by mode, so
    // a new mode needs its entry at the matching place.
    for (const auto& [name, fragment] : fills) {
        std::optional<GlShader> shape = GlShader::build(name, shaders::kShapeVertex, fragment);
        if (!shape)
            return nullptr;
        shapes.push_back(std::move(*shape));
    }
    return std::unique_ptr<GlRenderer>(
        new GlRenderer(std::move(*mesh), std::move(shapes), windowKeepsPicture));
}

GlRenderer::GlRenderer(GlShader mesh, std::vector<GlShader> shapes, bool windowKeepsPicture)
    : m_mesh(std::move(mesh)), m_shapes(std::move(shapes)),
      m_windowKeepsPicture(windowKeepsPicture) {
    for (Batch* b : {&m_backdrop, &m_world, &m_overlay}) {
        glGenVertexArrays(1, &b->vao);
        glGenBuffers(1, &b->vertices);
        glGenBuffers(1, &b->indices);
        glBindVertexArray(b->vao);
        // The attributes below remember this vertex buffer, while the index buffer's binding
        // becomes part of the vertex array itself.
        glBindBuffer(GL_ARRAY_BUFFER, b->vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b->indices);
        constexpr auto stride = static_cast<GLsizei>(sizeof(RenderVertex));
        vertexAttribute(0, 3, stride, offsetof(RenderVertex, position));
        vertexAttribute(1, 2, stride, offsetof(RenderVertex, local));
        vertexAttribute(2, 4, stride, offsetof(RenderVertex, color));
        vertexAttribute(3, 4, stride, offsetof(RenderVertex, shape));
        vertexAttribute(4, 2, stride, offsetof(RenderVertex, style));
    }
    // Unbound so that a later index buffer binding does not change the last batch's vertex array.
    glBindVertexArray(0);
    // A multisampled window cannot take a copy of a single-sampled picture; it is drawn whole.
    GLint sampleBuffers = 0;
    // The answer concerns the framebuffer bound at this moment, so the window's must be bound
    // while the renderer is constructed.
    glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
    if (sampleBuffers == 0) {
        // The base needs no depth buffer because it is only copied into and out of. Without
        // m_base, baseKept stays false and each frame is drawn whole.
        m_base = std::make_unique<GlFrameTarget>(false);
        if (!m_windowKeepsPicture)
            m_target = std::make_unique<GlFrameTarget>(true);
    }
    glGenTextures(1, &m_atlas);
    glBindTexture(GL_TEXTURE_2D, m_atlas);
    // The default minifying filter expects mipmaps; without this the texture would count as
    // incomplete, as it has just one level.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const std::uint8_t blank = 0;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // One empty texel makes the texture complete until uploadAtlas brings the first real atlas.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &blank);
}

GlRenderer::~GlRenderer() {
    // Frees what this class generated itself; the frame targets release their own objects when the
    // members are destroyed afterwards.
    for (MeshBuffers& m : m_meshBuffers) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
        glDeleteBuffers(1, &m.instances);
    }
    for (Batch* b : {&m_backdrop, &m_world, &m_overlay}) {
        glDeleteVertexArrays(1, &b->vao);
        glDeleteBuffers(1, &b->vertices);
        glDeleteBuffers(1, &b->indices);
    }
    glDeleteTextures(1, &m_atlas);
}

// Finds the buffers for a shape, or builds and keeps them on first use. The geometry is uploaded
// once and only the instance buffer is refilled by drawMeshes, so each distinct shape costs one
// entry for the renderer's lifetime.
GlRenderer::MeshBuffers& GlRenderer::meshBuffers(const MeshShape& shape) {
    const auto it = std::find_if(m_meshBuffers.begin(), m_meshBuffers.end(),
                                 [&](const MeshBuffers& m) { return m.shape == shape; });
    if (it != m_meshBuffers.end())
        return *it;
    const IndexedMesh geometry = indexMeshGeometry(buildMeshGeometry(shape));
    MeshBuffers m;
    m.shape = shape;
    m.count = static_cast<GLsizei>(geometry.indices.size());
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vertices);
    glGenBuffers(1, &m.indices);
    glGenBuffers(1, &m.instances);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(MeshVertex)),
                 geometry.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint32_t)),
                 geometry.indices.data(), GL_STATIC_DRAW);
    constexpr auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    vertexAttribute(0, 3, stride, offsetof(MeshVertex, position));
    vertexAttribute(1, 3, stride, offsetof(MeshVertex, normal));
    // The attributes set from here on read the instance buffer; those above keep reading the
    // vertex buffer bound when they were set.
    glBindBuffer(GL_ARRAY_BUFFER, m.instances);
    constexpr auto instanceStride = static_cast<GLsizei>(sizeof(MeshInstance));
    // A matrix attribute takes one location per column: columns 0 to 3 go to locations 2 to 5, and
    // column 3 starts 48 bytes into the matrix. The divisor of 1 moves on once per instance
    // instead of once per vertex.
    for (GLuint column = 0; column < 4; ++column) {
        vertexAttribute(2 + column, 4, instanceStride,
                        offsetof(MeshInstance, model) + column * sizeof(glm::vec4));
        glVertexAttribDivisor(2 + column, 1);
    }
    vertexAttribute(6, 4, instanceStride, offsetof(MeshInstance, color));
    glVertexAttribDivisor(6, 1);
    glBindVertexArray(0);
    m_meshBuffers.push_back(m);
    return m_meshBuffers.back();
}

void GlRenderer::uploadAtlas(const RenderQueue& queue) {
    const Font* font = queue.font();
    // The texture is sent again only when the font's version differs from the one last uploaded.
    if (!font || font->atlasVersion() == m_atlasVersion)
        return;
    m_atlasVersion = font->atlasVersion();
    glBindTexture(GL_TEXTURE_2D, m_atlas);
    // Rows of one-byte texels need not be a multiple of four bytes long, which is what GL assumes
    // by default.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font->atlasSize(), font->atlasSize(), 0, GL_RED,
                 GL_UNSIGNED_BYTE, font->atlas().data());
}

// Points each batch at this frame's vertices and marks them as not yet sent. The pointers lead
// into the queue, so they hold only while this frame is being drawn, and this must run before the
// first drawBatch.
void GlRenderer::prepareBatches(const RenderQueue& queue) {
    backdropOf(queue.view(), m_backdropData);
    const std::pair<Batch*, const VertexBatch*> batches[] = {
        {&m_backdrop, &m_backdropData}, {&m_world, &queue.world()}, {&m_overlay, &queue.overlay()}};
    for (const auto& [batch, data] : batches) {
        batch->data = data;
        batch->uploaded = false;
    }
}

void GlRenderer::drawBatch(Batch& batch, std::span<const std::uint32_t> indices,
                           const glm::mat4& viewProjection) {
    // Returns before the upload, so a batch with nothing to draw sends no vertices either.
    if (indices.empty())
        return;
    // The world batch is drawn in both layers and again for each area, always from the same
    // vertices, so the first draw sends them and the later ones send only indices.
    if (!batch.uploaded) {
        glBindBuffer(GL_ARRAY_BUFFER, batch.vertices);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(batch.data->vertices.size() * sizeof(RenderVertex)),
                     batch.data->vertices.data(), GL_STREAM_DRAW);
        batch.uploaded = true;
    }
    // Must come before the index buffer is bound, since that binding goes into whichever vertex
    // array is current.
    glBindVertexArray(batch.vao);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, batch.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
    forEachShapeRun(batch.data->vertices, indices, [&](const ShapeRun& run) {
        // The lookup is checked: a mode without a program throws instead of reading past the list.
        const GlShader& program = m_shapes.at(static_cast<std::size_t>(run.mode));
        glUseProgram(program.program());
        glUniformMatrix4fv(program.uniform("uViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(viewProjection));
        if (run.mode == ShapeMode::Glyph)
            glUniform1i(program.uniform("uAtlas"), 0);
        // The run starts at a byte offset into the indices: two solid triangles followed by a
        // glyph's give a second run with first = 6, which is byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(run.first * sizeof(std::uint32_t)));
        ++m_drawCalls;
    });
}

// Draws one instanced call per shape that has bodies to show. With a crop, only the instances it
// kept are sent.
void GlRenderer::drawMeshes(const RenderQueue& queue, const QueueCrop* crop) {
    const RenderView& view = queue.view();
    glUseProgram(m_mesh.program());
    glUniformMatrix4fv(m_mesh.uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(view.viewProjection));
    glUniform3fv(m_mesh.uniform("uLightDirection"), 1, glm::value_ptr(view.lightDirection));
    glUniform3fv(m_mesh.uniform("uLightColor"), 1, glm::value_ptr(view.lightColor));
    glUniform1f(m_mesh.uniform("uAmbient"), view.ambient);
    glUniform3fv(m_mesh.uniform("uCameraPosition"), 1, glm::value_ptr(view.cameraPosition));
    for (std::size_t b = 0; b < queue.meshes().size(); ++b) {
        const MeshBatch& batch = queue.meshes()[b];
        // The crop is asked by the batch's place in the queue, so it must have been cut from this
        // same queue.
        const std::span<const MeshInstance> instances =
            crop ? crop->instances(b) : std::span(batch.instances);
        if (instances.empty())
            continue;
        // A new shape's buffers are built here, which leaves no vertex array bound, so the binding
        // has to follow.
        MeshBuffers& m = meshBuffers(batch.shape);
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.instances);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
                     instances.data(), GL_STREAM_DRAW);
        glDrawElementsInstanced(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(instances.size()));
        ++m_drawCalls;
    }
}

void GlRenderer::draw(const RenderQueue& queue) {
    drawFrame(queue, nullptr);
}

void GlRenderer::drawChanged(const RenderQueue& queue, std::span<const PixelRect> areas,
                             std::span<const bool> baseChanged) {
    // Holds views of the caller's arrays, which is enough because the frame is finished before
    // this returns.
    const Areas changed{areas, baseChanged};
    drawFrame(queue, &changed);
}

void GlRenderer::drawFrame(const RenderQueue& queue, const Areas* areas) {
    m_drawCalls = 0;
    const glm::ivec2 size = queue.view().screen;
    // Making a picture binds it: the frame's own target is bound last.
    const bool baseKept = this->baseKept(size);
    // This must run on every frame, even one drawn whole, because it also binds the target and
    // notes the size of the window's picture.
    const bool kept = bindTarget(size);
    glViewport(0, 0, size.x, size.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_atlas);
    uploadAtlas(queue);
    prepareBatches(queue);
    // Areas are drawn only if both kept pictures are still good and each area has its flag;
    // otherwise the whole frame is drawn, which also renews the base.
    if (areas && kept && baseKept && areas->baseChanged.size() == areas->rects.size())
        drawAreas(queue, *areas);
    else
        drawWhole(queue);
    glBindVertexArray(0);
    // The target holds the full picture, so all of it goes to the window even when only a few
    // areas were redrawn.
    if (m_target) {
        const PixelRect whole = wholeOf(size);
        GlFrameTarget::copy(m_target->framebuffer(), 0, std::span(&whole, 1));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Binds what the frame is drawn into and tells whether it still holds the last picture at this
// size. Without m_base the answer for the window is no, as there would be nothing to bring back.
bool GlRenderer::bindTarget(glm::ivec2 size) {
    if (m_target) {
        const bool kept = m_target->resize(size);
        glBindFramebuffer(GL_FRAMEBUFFER, m_target->framebuffer());
        return kept;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The window's back buffer keeps what was drawn into it until the platform swaps, which
    // it follows with a whole frame.
    const bool kept = m_windowKeepsPicture && m_base && m_windowPicture == size;
    m_windowPicture = size;
    return kept;
}

bool GlRenderer::baseKept(glm::ivec2 size) {
    if (!m_base)
        return false;
    // A resized base is empty, and it stays invalid until drawWhole copies a new picture into it.
    if (!m_base->resize(size))
        m_baseValid = false;
    return m_baseValid;
}

GLuint GlRenderer::targetFramebuffer() const {
    return m_target ? m_target->framebuffer() : 0;
}

void GlRenderer::drawWhole(const RenderQueue& queue) {
    const GLuint target = targetFramebuffer();
    // Clears and draws both obey the scissor, so it must be off to reach the whole picture.
    glDisable(GL_SCISSOR_TEST);
    drawBase(queue, nullptr);
    // The copy is taken between the two layers, while the target holds the base alone. It leaves
    // m_base bound, so the target is bound again before the rest is drawn.
    if (m_base) {
        const PixelRect whole = wholeOf(queue.view().screen);
        GlFrameTarget::copy(target, m_base->framebuffer(), std::span(&whole, 1));
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        m_baseValid = true;
    }
    drawOver(queue, nullptr);
}

// Relies on m_base being there and valid, which drawFrame has checked. The areas should not
// overlap: a pixel in two of them would have the see-through layer blended onto it twice.
void GlRenderer::drawAreas(const RenderQueue& queue, const Areas& areas) {
    const GLuint target = targetFramebuffer();
    const auto scissor = [](const PixelRect& a) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(a.x, a.y, a.width, a.height);
    };
    // The base layer is drawn where it changed and kept from there; elsewhere its kept picture
    // comes back. Then each area takes what lies over the base.
    for (std::size_t i = 0; i < areas.rects.size(); ++i) {
        if (!areas.baseChanged[i])
            continue;
        scissor(areas.rects[i]);
        // The one crop is cut anew for each area and used up before the next cut.
        m_crop.crop(queue, areas.rects[i]);
        drawBase(queue, &m_crop);
    }
    // Kept first, then brought back: where two areas touch, the one brought back takes the
    // base just drawn in the other.
    for (const bool changed : {true, false})
        for (std::size_t i = 0; i < areas.rects.size(); ++i)
            if (areas.baseChanged[i] == changed)
                GlFrameTarget::copy(changed ? target : m_base->framebuffer(),
                                    changed ? m_base->framebuffer() : target,
                                    std::span(&areas.rects[i], 1));
    // The last copy may have gone into the base, as when every area's base changed, and the copies
    // turned the scissor off. They move colour only, so drawOver tests against the depth already
    // in the target.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    for (const PixelRect& a : areas.rects) {
        scissor(a);
        m_crop.crop(queue, a);
        drawOver(queue, &m_crop);
    }
    glDisable(GL_SCISSOR_TEST);
}

bool GlRenderer::drawBackdrop(const RenderQueue& queue) {
    m_drawCalls = 0;
    const RenderView& view = queue.view();
    // Straight into the window: a clear runs no shader, and the next whole frame replaces it.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, view.screen.x, view.screen.y);
    glDisable(GL_SCISSOR_TEST);
    // One flat colour halfway between the two ends of the backdrop: 0.8 above and 0.4 below give
    // 0.6.
    const glm::vec4 colour = (view.backgroundTop + view.backgroundBottom) * 0.5f;
    glClearColor(colour.r, colour.g, colour.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

void GlRenderer::drawBase(const RenderQueue& queue, const QueueCrop* crop) {
    const RenderView& view = queue.view();
    // The backdrop covers every pixel, so only depth needs clearing.
    glDepthMask(GL_TRUE);
    // A depth clear works only while depth writing is on, hence the mask above. It also obeys the
    // scissor, so redrawing one area leaves the depth elsewhere as it was.
    glClear(GL_DEPTH_BUFFER_BIT);

    // The backdrop first, so the bodies' smoothed outlines blend over it.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // Its corners are already in clip space, so the matrix is the identity. It is not cropped; the
    // scissor alone keeps it inside an area.
    drawBatch(m_backdrop, m_backdropData.indices, glm::mat4(1.0f));

    blendTestingDepth();
    glDepthMask(GL_TRUE);
    // Bodies are wound counter-clockwise seen from outside in a right-handed sense; the view
    // looks along +z with y up, so their front faces reach the screen clockwise.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    drawMeshes(queue, crop);
    // The flat quads that follow may be seen from either side, so they must not be culled.
    glDisable(GL_CULL_FACE);

    // Quads are hidden by nearer bodies but write no depth themselves, so one see-through quad
    // cannot block another; their order in the batch decides what lies on top.
    glDepthMask(GL_FALSE);
    drawBatch(m_world, crop ? std::span(crop->baseWorldIndices()) : queue.baseWorldIndices(),
              view.viewProjection);
    glDepthMask(GL_TRUE);
}

void GlRenderer::drawOver(const RenderQueue& queue, const QueueCrop* crop) {
    const RenderView& view = queue.view();
    // Set afresh on each call, because the overlay below turns the depth test off and drawAreas
    // calls this once per area.
    blendTestingDepth();
    glDepthMask(GL_FALSE);
    drawBatch(m_world, crop ? std::span(crop->overWorldIndices()) : queue.overWorldIndices(),
              view.viewProjection);

    // The overlay lies over the world whatever the depth there.
    glDisable(GL_DEPTH_TEST);
    const glm::vec2 screen = view.screen;
    // Overlay vertices are in pixels with y = 0 at the bottom; on a screen 800 wide, x = 400 lands
    // at 0, the middle of clip space.
    drawBatch(m_overlay,
              crop ? std::span(crop->overlayIndices()) : std::span(queue.overlay().indices),
              glm::ortho(0.0f, screen.x, 0.0f, screen.y, -1.0f, 1.0f));
    glDepthMask(GL_TRUE);
}

// Reads the framebuffer bound at the time, which after draw is the window's. Rows come bottom
// first with four bytes a pixel, so pixel (x, y) starts at (y * size.x + x) * 4.
std::vector<std::uint8_t> GlRenderer::readPixels(glm::ivec2 size) const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x * size.y * 4));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

} // namespace engine
