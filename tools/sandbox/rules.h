#pragma once

#include "engine/core/scope.h"
#include "tools/sandbox/step.h"

#include <QHash>
#include <QSet>

namespace velmo::sandbox {

using Variables = QHash<QString, QString>;

/// The text with each variable that it names ("$name" or "${name}") replaced by its value; "$1" and the like stay as
/// written. Throws `StepError` for a name that has no value.
QString withValues(const QString& text, const Variables& variables);

/// The vocabulary of the server's steps and triggers, and the rules that the scripts build from them.
/// A usage such as "item ITEM PLACE [COUNT]" gives the word and the number of arguments; "..." allows more. A
/// parameter written VARIABLE names a variable that the step sets.
class Rules {
public:
    using Handler = std::function<void(const Step&)>;

    Rules(Scheduler& scheduler, Variables& variables);

    void step(const QString& usage, Handler handler);
    /// What may follow `on`. Each argument is a pattern for one of the values given to `fire`.
    void trigger(const QString& usage);

    /// A step at the margin runs at once. Throws `StepError`, which names the line.
    void load(const QString& path);

    /// A variable that the sandbox sets itself, such as the character's name.
    void provide(const QString& name) { m_provided.insert(name); }
    /// After the last script: throws `StepError`, naming the line, where a step refers to a variable that no loaded
    /// step sets and that nothing provides, as such a reference would otherwise be sent as it was written. The steps
    /// kept for it are let go then.
    void checkReferences();

    bool hasStep(const QString& name) const { return m_steps.contains(name); }
    /// Runs one step as it is written. Throws `StepError`.
    void run(const Step& step);

    /// Runs the first rule that matches; false when none does.
    bool fire(const QString& trigger, const QStringList& values);
    /// Runs every rule of a trigger that has no arguments.
    void fireAll(const QString& trigger);
    void cancelDelayed() { m_delayed.clear(); }

    /// How many arguments a usage asks for, and allows.
    struct Arity {
        qsizetype required = 0;
        qsizetype most = 0;

        static Arity of(const QString& usage);
    };

private:
    struct Word {
        QString usage;
        Handler handler;
        /// Counted once, as a step is checked each time it runs.
        Arity arity;
        /// The arguments that name a variable that the step sets.
        std::vector<size_t> assigned;
    };

    struct Rule {
        QStringList patterns;
        std::vector<Step> conditions;
        std::vector<Step> steps;
    };

    static void define(QHash<QString, Word>& words, Word word);
    static const Word& lookUp(const QHash<QString, Word>& words, const Step& step);

    void loadHead(const Step& head);
    void loadBody(const Step& line);
    const std::vector<const Rule*>& rulesOf(const QString& trigger) const;
    std::optional<QStringList> match(const Rule& rule, const QStringList& values) const;
    void runFrom(const Rule& rule, size_t first, const QStringList& matches);
    Step expanded(Step step, const QStringList& matches) const;
    QString expanded(const QString& text, const QStringList& matches) const;

    Variables& m_variables;
    QSet<QString> m_provided;
    /// Every step and condition loaded, for `checkReferences`.
    std::vector<Step> m_written;
    QHash<QString, Word> m_steps;
    QHash<QString, Word> m_triggers;
    /// A delayed step keeps a reference to its rule.
    std::deque<Rule> m_rules;
    /// Each trigger's rules, in the order they were loaded.
    QHash<QString, std::vector<const Rule*>> m_rulesOf;
    Scope m_delayed;
};

} // namespace velmo::sandbox
