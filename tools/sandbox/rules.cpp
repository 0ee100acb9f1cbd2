/*
 * Turns script lines into rules and runs them when their trigger fires. Words are defined first,
 * with `step` and `trigger`; `load` then checks lines against them, runs the steps at the margin
 * and keeps the indented ones under their `on` line, and `checkReferences` goes over what was
 * loaded. Later `fire` looks for the first rule whose patterns and conditions fit, and `runFrom`
 * carries out its steps, filling in matches and variables just before each one runs. The variables
 * belong to the caller and are the state that conditions and steps share.
 */
#include "tools/sandbox/rules.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

#include <limits>

namespace velmo::sandbox {
namespace {

bool isWordCharacter(QChar character)
{
    return character.isLetterOrNumber() || character == u'_';
}

/// A reference such as "$1", "$name" or "${name}" at `at`; `end` is `at` where there is none.
struct Reference {
    QStringView name;
    qsizetype end;
};

qsizetype wordLength(QStringView text)
{
    qsizetype length = 0;
    while (length < text.size() && isWordCharacter(text[length]))
        ++length;
    return length;
}

// Without braces a match has one digit: `$12` is match 1 followed by the text `2`, while `${12}`
// names match 12. A bare name must begin with an ASCII letter or an underscore. Any other dollar,
// as in `$ 5` or an unclosed `${name`, is plain text.
Reference referenceAt(const QString& text, qsizetype at)
{
    const Reference none{{}, at};
    const QStringView rest = QStringView(text).sliced(at + 1);
    if (rest.isEmpty())
        return none;
    if (rest[0] >= u'1' && rest[0] <= u'9')
        return {rest.first(1), at + 2};
    if (rest[0] == u'{') {
        const qsizetype length = wordLength(rest.sliced(1));
        if (length == 0 || length + 1 >= rest.size() || rest[length + 1] != u'}')
            return none;
        return {rest.sliced(1, length), at + length + 3};
    }
    if (rest[0] != u'_' && !(rest[0].isLetter() && rest[0].unicode() < 0x80))
        return none;
    const qsizetype length = wordLength(rest);
    return {rest.first(length), at + 1 + length};
}

/// Each reference of a text, in order.
template<typename Visit>
void forEachReference(const QString& text, Visit visit)
{
    for (qsizetype at = text.indexOf(u'$'); at >= 0; at = text.indexOf(u'$', at + 1)) {
        const Reference reference = referenceAt(text, at);
        if (reference.end == at)
            continue;
        visit(at, reference);
        // The loop adds one, so the search goes on right at the end of the reference, and `$a$b`
        // gives two.
        at = reference.end - 1;
    }
}

bool isMatch(const Reference& reference)
{
    return reference.name[0].isDigit();
}

void checkUsage(const QString& usage, Rules::Arity arity, const Step& step)
{
    const qsizetype given = std::ssize(step.args);
    if (given < arity.required || given > arity.most)
        throw StepError("expected: " + usage);
}

void checkUsage(const QString& usage, const Step& step)
{
    checkUsage(usage, Rules::Arity::of(usage), step);
}

} // namespace

Rules::Rules(Scheduler& scheduler, Variables& variables) : m_variables(variables), m_delayed(scheduler)
{
    step("set VARIABLE VALUE", [this](const Step& step) { m_variables[step.text(0)] = step.text(1); });
    step("lower VARIABLE TEXT", [this](const Step& step) { m_variables[step.text(0)] = step.text(1).toLower(); });
    step("add VARIABLE NUMBER", [this](const Step& step) {
        const qint64 sum = toNumber(m_variables.value(step.text(0), "0")) + step.number(1);
        m_variables[step.text(0)] = QString::number(sum);
    });
    step("subtract VARIABLE NUMBER", [this](const Step& step) {
        // Goes through `add`, so an unset variable counts as 0 and `subtract gold 5` leaves -5.
        run({"add", {step.text(0), QString::number(-step.number(1))}});
    });
    // A fee in per mille: the variable times NUMBER, divided by a thousand and rounded down.
    step("permille VARIABLE NUMBER", [this](const Step& step) {
        const qint64 value = toNumber(m_variables.value(step.text(0), "0"));
        // The product is formed in 128 bits, as that of two 64-bit numbers may not fit in 64. With
        // 12345 and 25 it is 308625, which gives 308.
        m_variables[step.text(0)] = QString::number(qint64(static_cast<__int128>(value) * step.number(1) / 1000));
    });
    step("multiply VARIABLE NUMBER", [this](const Step& step) {
        const qint64 product =
            floorToNumber(double(toNumber(m_variables.value(step.text(0), "0"))) * double(step.number(1)));
        m_variables[step.text(0)] = QString::number(product);
    });
    step("set-time VARIABLE SECONDS", [this, &scheduler](const Step& step) {
        m_variables[step.text(0)] = QString::number(scheduler.unixTime() + step.number(1));
    });
    trigger("do NAME [PATTERN...]");
    // The name is itself the first value, compared with the first pattern of `on do`. When no rule
    // fits nothing happens, as the result of `fire` is dropped.
    step("do NAME [ARGUMENT...]", [this](const Step& step) { fire("do", step.texts(0)); });
}

// `item ITEM PLACE [COUNT]` asks for 2 arguments and allows 3; `do NAME [ARGUMENT...]` asks for 1
// and has no upper limit.
Rules::Arity Rules::Arity::of(const QString& usage)
{
    const QStringList parameters = usage.split(u' ').sliced(1);
    return {.required = std::ranges::count_if(parameters, [](const QString& name) { return name[0] != u'['; }),
            .most = usage.contains(u"...") ? std::numeric_limits<qsizetype>::max() : parameters.size()};
}

void Rules::step(const QString& usage, Handler handler)
{
    define(m_steps, {usage, std::move(handler)});
}

void Rules::trigger(const QString& usage)
{
    define(m_triggers, {usage});
}

void Rules::define(QHash<QString, Word>& words, Word word)
{
    word.arity = Arity::of(word.usage);
    const QStringList parameters = word.usage.split(u' ').sliced(1);
    for (size_t index = 0; index < size_t(parameters.size()); ++index) {
        // Brackets are taken off first, so an optional VARIABLE counts too. The index leaves out
        // the word itself: for `set VARIABLE VALUE` it is 0.
        if (QString(parameters[qsizetype(index)]).remove(u'[').remove(u']') == u"VARIABLE")
            word.assigned.push_back(index);
    }
    const QString name = word.usage.section(u' ', 0, 0);
    if (words.contains(name))
        throw StepError(format("\"%s\" is defined twice", name));
    words.insert(name, std::move(word));
}

// The result points into the table, so it must not be used after another word is defined there.
const Rules::Word& Rules::lookUp(const QHash<QString, Word>& words, const Step& step)
{
    const auto found = words.constFind(step.name);
    if (found == words.cend())
        throw StepError(format("unknown word \"%s\"", step.name));
    checkUsage(found->usage, found->arity, step);
    return *found;
}

// Lines take effect in file order, so a step at the margin sees the variables that earlier lines
// have set. An error ends the load, but what the lines before it did stays done.
void Rules::load(const QString& path)
{
    const auto at = [](const Step& line, const Action& action) {
        try {
            action();
        } catch (const StepError& error) {
            throw StepError(format("%s: %s", line.where(), error.what()));
        }
    };
    for (const script::Block& block : script::parse(readText(path), path)) {
        at(block.head, [&] { loadHead(block.head); });
        for (const Step& line : block.steps) {
            at(line, [&] {
                if (block.head.name != u"on")
                    throw StepError("only the steps of a rule are indented");
                loadBody(line);
            });
        }
    }
}

void Rules::loadHead(const Step& head)
{
    if (head.name == u"on") {
        const QString trigger = head.text(0);
        lookUp(m_triggers, {trigger, {head.args.begin() + 1, head.args.end()}});
        m_rules.push_back({head.texts(1)});
        // The address stays valid while more rules load, since a `std::deque` does not move its
        // elements when it grows at the end.
        m_rulesOf[trigger].push_back(&m_rules.back());
        m_written.push_back(head);
        return;
    }
    m_written.push_back(head);
    // With `gold` at 70, `set gold 50` changes nothing here, while `add gold 50` runs at each load
    // and gives 120.
    if (head.name != u"set" || !m_variables.contains(head.text(0))) {
        // Variables outlast a login, so a `set` at the margin only gives the first value.
        run(expanded(head, {}));
    }
}

void Rules::loadBody(const Step& line)
{
    Rule& rule = m_rules.back();
    if (line.name == u"if") {
        checkUsage("if NAME PATTERN", line);
        if (!rule.steps.empty())
            throw StepError("a condition belongs to the whole rule: write it before the steps");
        rule.conditions.push_back(line);
        m_written.push_back(line);
        return;
    }
    if (line.name == u"after") {
        checkUsage("after MS", line);
        line.number(0);
    } else {
        lookUp(m_steps, line);
    }
    rule.steps.push_back(line);
    m_written.push_back(line);
}

// Goes over the loaded lines twice, so a reference may stand before the line that sets its
// variable, even in an earlier file. The first pass gathers the names that steps set, as exact
// names or as shapes; the second tests each named reference against them.
void Rules::checkReferences()
{
    QSet<QString> names = m_provided;
    QStringList shapes;
    for (const Step& step : m_written) {
        const auto word = m_steps.constFind(step.name);
        if (word == m_steps.cend())
            continue;
        for (const size_t index : word->assigned) {
            if (!step.has(index))
                continue;
            const QString name = step.text(index);
            if (!name.contains(u'$')) {
                names.insert(name);
                continue;
            }
            // A name built from a match, as in `set slot$1 ...`, stands for every name of that shape.
            QString shape;
            qsizetype copied = 0;
            forEachReference(name, [&](qsizetype at, const Reference& reference) {
                // `slot$1x$2` becomes `slot*x*`.
                shape += name.sliced(copied, at - copied) + u'*';
                copied = reference.end;
            });
            shapes << shape + name.sliced(copied);
        }
    }
    // Where the scripts give some names of a shape their first values one by one, as the contacts' notes, a rule that
    // sets one by a match runs only after an answer: each name that is used must then be given its own first value.
    const auto givenOneByOne = [&](const QString& shape) {
        return std::ranges::any_of(names, [&](const QString& name) { return matchPattern(shape, name).has_value(); });
    };
    // With both `set slot1 ...` and `set slot$1 ...` loaded, the shape `slot*` goes, so a use of
    // `$slot3` then needs a `set` of its own.
    shapes.removeIf(givenOneByOne);
    const auto isSet = [&](const QString& name) {
        return names.contains(name) || std::ranges::any_of(shapes, [&](const QString& shape) {
                   return matchPattern(shape, name).has_value();
               });
    };
    for (const Step& step : m_written) {
        for (const QJsonValue& value : step.args) {
            if (!value.isString())
                continue;
            forEachReference(value.toString(), [&](qsizetype, const Reference& reference) {
                if (!isMatch(reference) && !isSet(reference.name.toString()))
                    throw StepError(
                        format("%s: no script sets the variable \"%s\"", step.where(), reference.name.toString()));
            });
        }
    }
    m_written = {};
}

void Rules::run(const Step& step)
{
    lookUp(m_steps, step).handler(step);
}

bool Rules::fire(const QString& trigger, const QStringList& values)
{
    // Stops at the first rule that fits, so the order of loading decides. Such a rule counts as
    // found even when one of its steps fails, since `runFrom` logs the `StepError` and returns.
    return std::ranges::any_of(rulesOf(trigger), [&](const Rule* rule) {
        const auto matches = match(*rule, values);
        if (matches)
            runFrom(*rule, 0, *matches);
        return matches.has_value();
    });
}

void Rules::fireAll(const QString& trigger)
{
    // Each rule is matched when its turn comes, so its conditions see what the rules before it
    // have changed.
    for (const Rule* rule : rulesOf(trigger)) {
        if (const auto matches = match(*rule, {}))
            runFrom(*rule, 0, *matches);
    }
}

const std::vector<const Rules::Rule*>& Rules::rulesOf(const QString& trigger) const
{
    static const std::vector<const Rule*> none;
    const auto found = m_rulesOf.constFind(trigger);
    return found == m_rulesOf.cend() ? none : *found;
}

// Gives the text behind each star, those of the patterns first and then those of the conditions.
// With `on do buy *` and `if gold *`, the step `do buy rope` with `gold` at 70 gives `rope` as
// `$1` and `70` as `$2`. Values past the last pattern are not compared, and a missing one counts
// as empty text.
std::optional<QStringList> Rules::match(const Rule& rule, const QStringList& values) const
{
    QStringList matches;
    for (int index = 0; index < rule.patterns.size(); ++index) {
        // A trigger may name a fact, as `on sent 88 "LOOKUP|$marinaId"` does.
        const auto found = matchPattern(expanded(rule.patterns[index], {}), values.value(index));
        if (!found)
            return std::nullopt;
        matches += *found;
    }
    for (const Step& written : rule.conditions) {
        const Step condition = expanded(written, matches);
        // A variable that was never set is empty, which a star matches.
        const auto found = matchPattern(condition.text(1), m_variables.value(condition.text(0), QStringLiteral("")));
        if (!found)
            return std::nullopt;
        matches += *found;
    }
    return matches;
}

// Runs steps up to an `after`, which leaves the rest to the scheduler and returns. The matches are
// copied for that later part, but variables are read as each step runs, so they may have changed
// in between.
void Rules::runFrom(const Rule& rule, size_t first, const QStringList& matches)
{
    for (size_t index = first; index < rule.steps.size(); ++index) {
        const Step& step = rule.steps[index];
        if (step.name == u"after") {
            m_delayed.after(Millis(step.integer(0)), [=, this, &rule] { runFrom(rule, index + 1, matches); });
            return;
        }
        try {
            run(expanded(step, matches));
        } catch (const StepError& error) {
            log::fault("%s: %s", step.where(), error.what());
            // The steps after a failed one are dropped. A rule started by `do` has its steps'
            // errors caught here too, so the rule that called it goes on.
            return;
        }
    }
}

QString withValues(const QString& text, const Variables& variables)
{
    QString result;
    qsizetype copied = 0;
    forEachReference(text, [&](qsizetype at, const Reference& reference) {
        // `copied` is not moved, so the next slice takes the reference along as text: `$1 has
        // $gold` becomes `$1 has 70`.
        if (isMatch(reference))
            return;
        const auto value = variables.constFind(reference.name.toString());
        if (value == variables.cend())
            throw StepError(format("the sandbox has no variable \"%s\"", reference.name.toString()));
        result += text.sliced(copied, at - copied) + *value;
        copied = reference.end;
    });
    return result + text.sliced(copied);
}

Step Rules::expanded(Step step, const QStringList& matches) const
{
    for (QJsonValue& value : step.args) {
        if (value.isString())
            value = expanded(value.toString(), matches);
    }
    return step;
}

QString Rules::expanded(const QString& text, const QStringList& matches) const
{
    if (!text.contains(u'$'))
        return text;
    QString result;
    qsizetype copied = 0;
    forEachReference(text, [&](qsizetype at, const Reference& reference) {
        result += QStringView(text).sliced(copied, at - copied);
        const QString written = text.sliced(at, reference.end - at);
        const QString name = reference.name.toString();
        // A name such as `gold` reads as 0, so its index is -1 and the variable's value is taken,
        // or the text as written when there is none. `$2` has index 1 and falls back in the same
        // way when there is only one match.
        result += matches.value(name.toInt() - 1, m_variables.value(name, written));
        copied = reference.end;
    });
    return result + text.sliced(copied);
}

} // namespace velmo::sandbox
