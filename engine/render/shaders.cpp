/*
 * Keeps fragment shaders by name and reads their sources, and those that the compiled programs
 * share, from the data package. Nothing is compiled here: add() raises the revision, by which
 * Programs learns that its compiled programs are stale.
 */
#include "engine/render/shaders.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace velmo {

void Shaders::add(Shader shader)
{
    // Copied first, because the call that needs the name also moves the shader away.
    const QString name = shader.name;
    m_shaders.insert_or_assign(name, std::move(shader));
    ++m_revision;
}

void Shaders::addFile(const QString& name, const QString& path, const QStringList& textures)
{
    Shader shader{.name = name, .source = read(path)};
    // Knowing that it changes nothing saves the map a pass over the whole screen.
    if (shader.source == plainSource())
        shader.source.clear();
    for (const QString& texture : textures)
        shader.textures.emplace_back(m_resources.resolvePicture(texture));
    add(std::move(shader));
}

void Shaders::addStock()
{
    addFile("Text - Default", "/shaders/default.frag");
    addFile("Text - Gold Outline", "/shaders/text_gold_outline.frag");
    addFile("Outfit - Rainbow", "/shaders/outfit_rainbow.frag");
}

const Shader* Shaders::find(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    const auto found = m_shaders.find(name);
    // A source is empty when addFile() found it equal to the plain one or could not read it. Null
    // makes both draw plainly.
    return found == m_shaders.end() || found->second.source.isEmpty() ? nullptr : &found->second;
}

QByteArray Shaders::vertexSource() const
{
    return read("/shaders/quad.vert");
}

QByteArray Shaders::plainSource() const
{
    return read("/shaders/default.frag");
}

QByteArray Shaders::copySource() const
{
    return read("/shaders/copy.frag");
}

QByteArray Shaders::prelude() const
{
    return read("/shaders/prelude.glsl");
}

QByteArray Shaders::read(const QString& path) const
{
    const std::optional<QByteArray> source = m_resources.read(path);
    if (!source)
        log::error("Unable to read the shader file '%s'.", path);
    return source.value_or(QByteArray());
}

} // namespace velmo
