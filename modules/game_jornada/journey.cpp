/*
 * Turns the server's records and the module's data file into what the journey shows, without
 * touching a widget. Status::read() and Texts::read() parse the two sources, and viewOf() joins
 * them into the texts, bar and button of one view. Steps and missions count from 1 throughout, and
 * 0 means that the journey has not begun.
 */
#include "game_jornada/journey.h"

#include "engine/core/format.h"
#include "gamelib/floater.h"

#include <QJsonArray>

namespace velmo::jornada {
namespace {

// refreshTracker() writes the same two values out for its own bar, so a change here has to be made
// there too.
constexpr Color Green = Color::rgb(0x4fe07a);
constexpr Color Blue = Color::rgb(0x4fa3ff);

} // namespace

std::optional<Status> Status::read(const Record& record, int missions)
{
    if (record.tag() != u"S")
        return std::nullopt;
    // The tag is field 1, so the values start at 2. A step that is no number reads as 0: "S|x"
    // gives step 0 and the table's count as the total.
    return Status{.step = record.integer(2),
                  .total = record.integer(3, missions),
                  .progress = record.number(4),
                  .goal = record.number(5),
                  .ready = record.flag(6),
                  .finished = record.flag(7),
                  .prize = record.text(8)};
}

double Status::fraction() const
{
    // A goal of 0 would divide by zero. Progress may pass the goal: 7 of 5 is 1.4 and is held to
    // 1.
    return goal == 0 ? 0 : std::clamp(double(progress) / double(goal), 0.0, 1.0);
}

Texts Texts::read(const QJsonObject& data)
{
    // Keys that the data lacks read as empty strings or 0, so an incomplete file still loads.
    Texts texts{.professor = data["JORNADA_PROFESSOR"].toString(),
                .professorShort = data["JORNADA_PROFESSOR_CURTO"].toString(),
                .opening = data["JORNADA_INICIO"].toString(),
                .closing = data["JORNADA_FIM"].toString()};
    const QJsonObject chapters = data["JORNADA_CAPITULOS"].toObject();
    // JSON keys are text, so chapter "2" becomes 2; a key that is no number becomes 0.
    for (auto chapter = chapters.begin(); chapter != chapters.end(); ++chapter)
        texts.chapters.insert(chapter.key().toInt(), chapter.value().toString());
    // The order of the array gives the missions their numbers: the first entry is mission 1.
    for (const QJsonValue& value : data["JORNADA_MISSOES"].toArray()) {
        const QJsonObject mission = value.toObject();
        texts.missions.push_back({.chapter = mission["cap"].toInt(),
                                  .title = mission["titulo"].toString(),
                                  .speech = mission["fala"].toString(),
                                  .hint = mission["dica"].toString(),
                                  .phoneHint = mission["cel"].toString(),
                                  .doneSpeech = mission["feito"].toString()});
    }
    return texts;
}

const Mission* Texts::mission(int step) const
{
    // Step 1 is index 0. Step 0 and steps past the table give null, which callers must check.
    return step >= 1 && step <= count() ? &missions[size_t(step - 1)] : nullptr;
}

QString Texts::hint(int step, bool phone) const
{
    const Mission* found = mission(step);
    if (!found)
        return {};
    return phone && !found->phoneHint.isEmpty() ? found->phoneHint : found->hint;
}

QString Texts::chapterHeading(int chapter) const
{
    return format("Capitulo %d: %s", chapter, chapters.value(chapter));
}

QString Texts::professorName() const
{
    return !professorShort.isEmpty() ? professorShort : !professor.isEmpty() ? professor : QStringLiteral("Professor");
}

RowState rowState(const Status& status, int mission)
{
    // `finished` outranks the step and makes each row Done. Otherwise, at step 3, missions 1 and 2
    // are Done, 3 is Current and 4 is Locked.
    if (status.finished || mission < status.step)
        return RowState::Done;
    return mission == status.step ? RowState::Current : RowState::Locked;
}

std::optional<View> viewOf(const Status& status, const Texts& texts, std::optional<int> reading, bool phone)
{
    const int missions = texts.count();
    // The order of the cases matters: the two views without a mission return first, so that below
    // this point a step or a mission read again has to be found in the table.
    if (status.step == 0 && !status.finished)
        return View{.speech = texts.opening,
                    .title = format("%d missoes para aprender a jogar", missions),
                    .barColor = Blue,
                    .hint = "Clique em Comecar Jornada. Os premios de cada missao sao entregues uma vez so.",
                    .prize = "Experiencia, gold e itens em todas as missoes.",
                    .action = "Comecar Jornada",
                    .actionEnabled = true};
    if (status.finished && !reading)
        return View{.speech = texts.closing,
                    .title = "Jornada completa!",
                    .progress = format("%d/%d", missions, missions),
                    .fill = 1,
                    .barColor = Green,
                    .hint = "Clique numa missao da lista para ler de novo.",
                    .prize = "Todos os premios ja foram entregues.",
                    .action = "Fechar",
                    .actionEnabled = true};

    const int shown = reading.value_or(status.step);
    const Mission* mission = texts.mission(shown);
    if (!mission)
        return std::nullopt;
    View view{.title = format("%d. %s", shown, mission->title), .hint = texts.hint(shown, phone)};
    // Reading the current step of an unfinished journey falls through to the live view. In this
    // branch the button stays disabled, as View has it by default.
    if (reading && (status.finished || shown != status.step)) {
        view.speech = !mission->doneSpeech.isEmpty() ? mission->doneSpeech : mission->speech;
        view.progress = "Feita";
        view.fill = 1;
        view.barColor = Green;
        view.prize = "Premio ja entregue. Toque na missao amarela da lista para voltar.";
        view.action = "Ja feito";
        return view;
    }
    if (status.ready)
        view.speech = !mission->doneSpeech.isEmpty() ? mission->doneSpeech : QStringLiteral("Muito bem!");
    else
        view.speech = mission->speech;
    // The count stops at the goal as the bar does, so 7 of 5 shows as "5 / 5".
    view.progress = format("%d / %d", std::min(status.progress, status.goal), status.goal);
    view.fill = status.fraction();
    view.barColor = status.ready ? Green : Blue;
    view.prize = status.prize.isEmpty() ? QStringLiteral("...") : status.prize;
    // Step 1 has a button even before it is ready, as acao() then sends LIDO. Later steps enable
    // it only for a waiting prize.
    view.action = status.ready ? "Pegar premio" : status.step == 1 ? "Entendi!" : "Em andamento...";
    view.actionEnabled = status.ready || status.step == 1;
    return view;
}

QString trackerHead(const Status& status)
{
    return format("JORNADA  %d/%d", status.step, status.total) + (status.ready ? "   PREMIO!" : "");
}

QPoint trackerPlace(const QString& stored, QSize root, QPoint fallback)
{
    const auto place = parsePlace(stored);
    // Both corners belong to the area. The place is the tracker's top-left corner, so at least 40
    // pixels of the root remain to its right and 30 below it.
    const QRect allowed(QPoint(0, 0), QPoint(root.width() - 40, root.height() - 30));
    return place && allowed.contains(*place) ? *place : fallback;
}

} // namespace velmo::jornada
