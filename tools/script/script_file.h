#pragma once

#include <QJsonValue>
#include <QStringList>

#include <stdexcept>
#include <vector>

/// The grammar that scenario files and sandbox scripts share.
namespace velmo::script {

/// A step that is malformed or does not hold.
class StepError : public std::runtime_error {
public:
    explicit StepError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

/// One line: a name and its arguments, each a bare word or a JSON value.
struct Step {
    QString name;
    std::vector<QJsonValue> args;
    QString file;
    int line = 0;
    QString source;

    bool has(size_t index) const { return index < args.size(); }

    /// Arguments count from 0. Each of these throws `StepError` when there is none of that kind.
    const QJsonValue& value(size_t index) const;
    /// A number or a boolean reads as it was written.
    QString text(size_t index) const;
    qint64 number(size_t index) const;
    int integer(size_t index) const { return static_cast<int>(number(index)); }

    /// For an argument that may be left out.
    QString text(size_t index, const QString& fallback) const { return has(index) ? text(index) : fallback; }
    int integer(size_t index, int fallback) const { return has(index) ? integer(index) : fallback; }
    /// The arguments from `first` on.
    QStringList texts(size_t first) const;

    /// "file:line: source"
    QString where() const;
};

/// A line at the margin, with the indented lines under it.
struct Block {
    Step head;
    std::vector<Step> steps;
};

/// Throws `StepError`, naming the file and the line.
std::vector<Block> parse(const QString& text, const QString& file);

} // namespace velmo::script
