#pragma once

#include <QStringList>

#include <unordered_map>

namespace velmo {

class Resources;

/// A fragment program for the map, a creature, an attached effect or a name. Its source is GLSL that also
/// suits GLES 2, and is compiled after "/shaders/prelude.glsl", which declares its inputs.
struct Shader {
    QString name;
    QByteArray source;
    /// It gets the picture in the middle of a larger, clear frame, and so can draw around it.
    bool framed = false;
    /// The files of up to two pictures; they repeat, and are read as `u_texture1` and `u_texture2`.
    QStringList textures;
};

/// The shaders by name. Each is compiled when it is first drawn with; one that fails is logged, and the
/// plain one takes its place.
class Shaders {
public:
    explicit Shaders(const Resources& resources) : m_resources(resources) {}

    /// Replaces a shader of the same name.
    void add(Shader shader);
    /// From files of the data package. A missing program is logged.
    void addFile(const QString& name, const QString& path, const QStringList& textures = {});

    /// "Text - Default", "Text - Gold Outline" and "Outfit - Rainbow".
    void addStock();

    /// Null, which draws plainly, for an unknown name and for a shader that is the plain one.
    const Shader* find(const QString& name) const;
    /// Grows with every change, after which compiled programs are stale.
    int revision() const { return m_revision; }

    QByteArray vertexSource() const;
    /// Multiplies the picture by its tint.
    QByteArray plainSource() const;
    /// Copies an untinted picture.
    QByteArray copySource() const;
    QByteArray prelude() const;

private:
    QByteArray read(const QString& path) const;

    const Resources& m_resources;
    std::unordered_map<QString, Shader> m_shaders;
    int m_revision = 0;
};

} // namespace velmo
