/*
 * Reads a run's input and writes its output, and keeps the absolute path of each file it has
 * opened for reading. readManifest and readGlyph go through read, so their files are noted too.
 * writeStamp turns the notes into a make rule and therefore belongs at the end of a run, once
 * nothing reads any more. What cannot be read or written ends in an Error.
 */
#include "tools/art/workspace.h"

#include <QJsonDocument>

namespace velmo::art {

namespace {

void writeFile(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A running client keeps the old file open, so it is replaced and not rewritten.
    QFile::remove(path);
    QFile file(path);
    // Written bytes may wait in a buffer, so a full disk can show only at the flush.
    if (!file.open(QFile::WriteOnly) || file.write(contents) != contents.size() || !file.flush())
        throw Error("cannot write " + path + ": " + file.errorString());
}

QString escapedForMake(QString path)
{
    return path.replace(' ', "\\ ").replace('#', "\\#").replace('$', "$$");
}

} // namespace

Workspace::Workspace(const QString& source, const QString& icons, const QString& output)
    : m_source(source), m_icons(icons), m_output(output)
{}

QByteArray Workspace::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        throw Error("cannot read " + path + ": " + file.errorString());
    // Several threads may read at once; the lock guards the set, in which a file read twice counts
    // once.
    const std::scoped_lock lock(m_mutex);
    m_read.insert(QFileInfo(path).absoluteFilePath());
    return file.readAll();
}

Entry Workspace::readManifest(const QString& path)
{
    const QByteArray text = read(path);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (!document.isObject()) {
        const QString line = QString::number(text.left(error.offset).count('\n') + 1);
        throw Error(path + ':' + line + ": " + (document.isNull() ? error.errorString() : "not an object"));
    }
    return {path, document.object()};
}

QByteArray Workspace::readGlyph(const QString& name)
{
    for (const QString& path : {m_source.filePath("tools/art/glyphs/" + name), m_icons.filePath(name)}) {
        if (QFile::exists(path + ".svg"))
            return read(path + ".svg");
    }
    throw Error("unknown glyph \"" + name + "\" (see tools/art/glyphs and " + m_icons.path() + ')');
}

void Workspace::write(const QString& name, const QByteArray& contents) const
{
    const QString path = m_output.filePath(name);
    if (!QFileInfo(path).isSymLink())
        writeFile(path, contents);
}

void Workspace::writeStamp(const QString& path) const
{
    QString rule = escapedForMake(path) + ':';
    for (const QString& input : m_read)
        rule += ' ' + escapedForMake(input);
    // The stamp comes last: if the rule cannot be written, no new stamp claims that the run is
    // done.
    writeFile(path + ".d", rule.toUtf8() + '\n');
    writeFile(path, {});
}

} // namespace velmo::art
