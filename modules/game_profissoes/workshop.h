#pragma once

#include "engine/core/scheduler.h"
#include "game_profissoes/catalogue.h"

namespace velmo::profissoes {

inline constexpr int QUEUE_MAX = 5;

struct ProfessionCraft {
    QString recipeId;
    Millis finishAt;
    QString name;
    /// In seconds: the whole length of the progress bar.
    int duration;

    Millis left(Millis now) const { return std::max(0ms, finishAt - now); }
    int percent(Millis now) const;
};

struct ProfessionQueueEntry {
    QString id;
    QString name;
};

struct ProfessionReward {
    qint64 slot;
    QString name;
    int outputId;
    qint64 outputCount;
};

/// What is being made, what waits, and what is ready to collect.
struct Workshop {
    std::optional<ProfessionCraft> crafting;
    std::vector<ProfessionQueueEntry> queue;
    /// As the server counts the waiting crafts.
    int queueCount = 0;
    std::vector<ProfessionReward> rewards;

    void readQueue(const Record& record, const Catalogue& catalogue, Millis now);
    void start(const QString& recipeId, int duration, const QString& name, Millis now);
    void readRewards(const Record& record);

    int jobs() const { return queueCount + (crafting ? 1 : 0); }
    bool isFull() const { return jobs() >= QUEUE_MAX; }
};

} // namespace velmo::profissoes
