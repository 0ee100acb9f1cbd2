/*
 * Shows dialogs, text windows and list windows to the player and handles the answers. Each window
 * gets the next m_lastId; ask and read store the question or the item under it, and the answer
 * handlers extract that entry, so a second answer to the same id does nothing. The answer to a
 * dialog fires the "answer" trigger, and a written text goes into the item.
 */
#include "tools/sandbox/concerns/dialogs.h"

#include "engine/world/protocol/dialogs.h"

namespace velmo::sandbox {
namespace {

constexpr quint16 MaxTextLength = 500;

// Serves both to number the options and to turn an answer back into its caption, so both skip
// empty parts alike and the numbers stay in step.
QStringList captions(const QString& list)
{
    return list.split(u'|', Qt::SkipEmptyParts);
}

/// "Sim|Nao", numbered from 1.
std::vector<protocol::DialogOption> options(const QString& list)
{
    std::vector<protocol::DialogOption> numbered;
    for (const QString& caption : captions(list))
        numbered.push_back({quint8(numbered.size() + 1), caption});
    return numbered;
}

const Concern concern(Concern::of<Dialogs>);

} // namespace

Dialogs::Dialogs(World& world) : m_world(world)
{
    world.on<client::AnswerModalDialog>([this](const client::AnswerModalDialog& answer) {
        if (const auto asked = m_questions.extract(answer.id)) {
            const Step& question = asked.mapped();
            // Options count from 1 and the list from 0. A number outside the list, such as a
            // choice of 0, gives an empty string.
            m_world.rules().fire("answer", {question.text(0), captions(question.text(2)).value(answer.button - 1),
                                            captions(question.text(3, {})).value(answer.choice - 1)});
        }
    });
    world.on<client::AnswerText>([this](const client::AnswerText& answer) {
        if (const auto shown = m_texts.extract(answer.id))
            shown.mapped()->text = answer.text;
    });
    // Registered without a handler: the answer to a list window changes nothing here.
    world.on<client::AnswerList>();

    Rules& rules = world.rules();
    rules.trigger("answer TITLE [BUTTON] [CHOICE]");
    rules.step("dialog TITLE MESSAGE BUTTONS [CHOICES]", [this](const Step& step) { ask(step); });
    // The id is not put in m_texts, so what the player writes in this window is dropped.
    rules.step("text-window ITEM TEXT [MAX_LENGTH] [WRITER] [TIME]", [this](const Step& step) {
        m_world.send(server::EditText{++m_lastId, m_world.catalog().id(ThingCategory::Item, step.text(0)),
                                      quint16(step.integer(2, 0)), step.text(1), step.text(3, {}), step.text(4, {})});
    });
    rules.step("list-window TEXT [DOOR]", [this](const Step& step) {
        m_world.send(server::EditList{++m_lastId, quint8(step.integer(1, 0)), step.text(0)});
    });
}

void Dialogs::read(const WorldItemPtr& item)
{
    m_texts[++m_lastId] = item;
    m_world.send(server::EditText{m_lastId, quint16(item->id), MaxTextLength, item->text});
}

void Dialogs::ask(const Step& step)
{
    // The whole step is kept, since its captions are needed again when the answer comes.
    m_questions[++m_lastId] = step;
    const auto buttons = options(step.text(2));
    m_world.send(server::ModalDialog{.id = m_lastId,
                                     .title = step.text(0),
                                     .message = step.text(1),
                                     .buttons = buttons,
                                     .enterButton = quint8(buttons.size()),
                                     .escapeButton = 1,
                                     .choices = options(step.text(3, {}))});
}

} // namespace velmo::sandbox
