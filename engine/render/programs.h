#pragma once

#include "engine/render/texture.h"

#include <QOpenGLShaderProgram>

#include <list>
#include <map>

namespace velmo {

struct Shader;
class Shaders;

/// The shaders, compiled for the current context.
class Programs {
public:
    enum Attribute { PositionAttribute, TexCoordAttribute, ColorAttribute };

    explicit Programs(const Shaders& shaders) : m_shaders(shaders) {}

    /// Points the attributes at the `Vertex` fields of the bound buffer, and stops that again.
    static void setVertexLayout(QOpenGLFunctions& gl);
    static void clearVertexLayout(QOpenGLFunctions& gl);

    /// Binds a shader's program and its extra textures; for null, and for one that does not compile, the plain
    /// program, or for pictures that are not `tinted` the copy program. Null only when that fails too.
    QOpenGLShaderProgram* bind(const Shader* shader, bool tinted = true);

private:
    struct Program {
        QOpenGLShaderProgram program;
        std::list<Texture> textures;
    };

    void compile(Program& target, const Shader& shader) const;

    const Shaders& m_shaders;
    int m_revision = 0;
    /// By shader, and whether it is the copy program.
    std::map<std::pair<const Shader*, bool>, Program> m_programs;
};

} // namespace velmo
