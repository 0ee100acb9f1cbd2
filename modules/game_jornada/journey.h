#pragma once

#include "engine/core/color.h"
#include "engine/core/record.h"

#include <QHash>
#include <QJsonObject>

#include <optional>
#include <vector>

namespace velmo::jornada {

/// The last status that the server sent. The server owns the journey; this only shows it.
struct Status {
    int step = 0;
    int total = 0;
    qint64 progress = 0;
    qint64 goal = 0;
    bool ready = false;
    bool finished = false;
    QString prize;

    /// "S|passo|total|prog|meta|pronto|fim|premio"; nothing for any other text. Without a total, the table's
    /// number of missions counts.
    static std::optional<Status> read(const Record& record, int missions);

    /// Progress over the goal, held to 0..1; nothing without a goal.
    double fraction() const;
};

struct Mission {
    int chapter = 0;
    QString title;
    QString speech;
    QString hint;
    QString phoneHint;
    QString doneSpeech;
};

/// What the professor says, from the module's data file.
struct Texts {
    QString professor;
    QString professorShort;
    QString opening;
    QString closing;
    QHash<int, QString> chapters;
    std::vector<Mission> missions;

    static Texts read(const QJsonObject& data);

    int count() const { return int(missions.size()); }
    /// The mission of a step counted from 1, if the table has one.
    const Mission* mission(int step) const;
    QString hint(int step, bool phone) const;
    QString chapterHeading(int chapter) const;
    QString professorName() const;
};

enum class RowState { Done, Current, Locked };

RowState rowState(const Status& status, int mission);

/// One of the window's four views.
struct View {
    QString speech;
    QString title;
    QString progress;
    double fill = 0;
    Color barColor;
    QString hint;
    QString prize;
    QString action;
    bool actionEnabled = false;
};

/// The view for the status, or for the finished mission `reading` read again; nothing for a step the table lacks.
std::optional<View> viewOf(const Status& status, const Texts& texts, std::optional<int> reading, bool phone);

/// The setting that hides the tracker ("nao") or shows it.
constexpr auto TrackerKey = "velmoJornadaQuadro";

/// "JORNADA  3/18", with "   PREMIO!" while a prize waits.
QString trackerHead(const Status& status);

/// Where the tracker goes when the stored place is missing or off the allowed area.
QPoint trackerPlace(const QString& stored, QSize root, QPoint fallback);

} // namespace velmo::jornada
