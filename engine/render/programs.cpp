/*
 * Turns shader sources into linked OpenGL programs and makes them current for drawing. bind()
 * looks a program up and lets compile() fill a new entry, so a source is built once until the
 * shaders' revision moves and the map is emptied. It needs a current context.
 */
#include "engine/render/programs.h"

#include "engine/core/log.h"
#include "engine/render/batcher.h"
#include "engine/render/picture.h"
#include "engine/render/shaders.h"

#include <QOpenGLContext>

namespace velmo {

void Programs::setVertexLayout(QOpenGLFunctions& gl)
{
    const auto attribute = [&gl](GLuint index, GLint size, GLenum type, size_t offset) {
        gl.glEnableVertexAttribArray(index);
        // Of the three attributes only the colour bytes are normalized, so 255 reaches the shader
        // as 1.0.
        gl.glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(PositionAttribute, 2, GL_FLOAT, offsetof(Vertex, x));
    attribute(TexCoordAttribute, 2, GL_FLOAT, offsetof(Vertex, u));
    attribute(ColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void Programs::clearVertexLayout(QOpenGLFunctions& gl)
{
    for (const GLuint index : {PositionAttribute, TexCoordAttribute, ColorAttribute})
        gl.glDisableVertexAttribArray(index);
}

QOpenGLShaderProgram* Programs::bind(const Shader* shader, bool tinted)
{
    // A replaced shader can keep its address, so the key alone would find the old program.
    if (std::exchange(m_revision, m_shaders.revision()) != m_shaders.revision())
        m_programs.clear();
    const bool copies = !shader && !tinted;
    const auto [entry, isNew] = m_programs.try_emplace({shader, copies});
    Program& compiled = entry->second;
    if (isNew && shader)
        compile(compiled, *shader);
    else if (isNew)
        compile(compiled, copies ? Shader{.name = "copy", .source = m_shaders.copySource()}
                                 : Shader{.name = "plain", .source = m_shaders.plainSource()});
    // A failed program keeps its entry, and so is not compiled or logged again on the next draw.
    // The plain program has nothing to fall back to, which ends the recursion.
    if (!compiled.program.isLinked())
        return shader || copies ? bind(nullptr) : nullptr;

    QOpenGLFunctions& gl = *QOpenGLContext::currentContext()->functions();
    GLenum unit = GL_TEXTURE0;
    for (const Texture& texture : compiled.textures) {
        // The first extra texture goes to unit 1 and the second to unit 2, as compile() tells the
        // samplers.
        gl.glActiveTexture(++unit);
        gl.glBindTexture(GL_TEXTURE_2D, texture.id());
    }
    gl.glActiveTexture(GL_TEXTURE0);
    compiled.program.bind();
    return &compiled.program;
}

void Programs::compile(Program& target, const Shader& shader) const
{
    QOpenGLShaderProgram& program = target.program;
    // Locations take effect at the next link, so they are set before it.
    program.bindAttributeLocation("a_position", PositionAttribute);
    program.bindAttributeLocation("a_texCoord", TexCoordAttribute);
    program.bindAttributeLocation("a_color", ColorAttribute);
    // Qt keeps the linked program on disk by its sources, so that a later start skips the compiler.
    if (!program.addCacheableShaderFromSourceCode(QOpenGLShader::Vertex, m_shaders.vertexSource())
        || !program.addCacheableShaderFromSourceCode(QOpenGLShader::Fragment, m_shaders.prelude() + shader.source)
        || !program.link()) {
        log::error("Unable to compile the shader '%s': %s", shader.name, program.log().trimmed());
        return;
    }
    // setUniformValue() writes to the bound program, which keeps the values.
    program.bind();
    program.setUniformValue("u_texture1", 1);
    program.setUniformValue("u_texture2", 2);
    for (const QString& file : shader.textures)
        target.textures.emplace_back(readPng(file), GL_LINEAR, GL_REPEAT);
}

} // namespace velmo
