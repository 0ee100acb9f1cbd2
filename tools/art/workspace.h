#pragma once

#include "tools/art/entry.h"

#include <QDir>

#include <mutex>
#include <set>

namespace velmo::art {

/// The files of one run. It notes what is read, so that the build knows when to run again.
class Workspace {
public:
    Workspace(const QString& source, const QString& icons, const QString& output);

    const QDir& source() const { return m_source; }

    QByteArray read(const QString& path);
    Entry readManifest(const QString& path);
    /// The SVG text of one of our own glyphs or, failing that, of the icon set's.
    QByteArray readGlyph(const QString& name);

    /// `name` is relative to the output folder. A link there stands for a real file, and is left alone.
    void write(const QString& name, const QByteArray& contents) const;
    /// Writes the stamp and, beside it, the list of files read, as a make rule.
    void writeStamp(const QString& path) const;

private:
    QDir m_source;
    QDir m_icons;
    QDir m_output;
    std::mutex m_mutex;
    std::set<QString> m_read;
};

} // namespace velmo::art
