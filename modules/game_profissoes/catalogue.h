#pragma once

#include "game_profissoes/career.h"

namespace velmo::profissoes {

struct ProfessionMaterial {
    int id;
    qint64 count;
    qint64 have;
    QString name;

    bool isEnough() const { return have >= count; }
};

struct ProfessionRecipe {
    QString id;
    QString category;
    QString name;
    int outputId;
    qint64 outputCount;
    /// In seconds.
    int duration;
    qint64 minLevel;
    qint64 exp;
    QString profession;
    std::vector<ProfessionMaterial> materials;

    bool isUnlocked(const Career& career) const { return career.levelFor(profession) >= minLevel; }
    bool hasAllMaterials() const { return std::ranges::all_of(materials, &ProfessionMaterial::isEnough); }
    bool isReady(const Career& career) const { return isUnlocked(career) && hasAllMaterials(); }
    QString tooltip() const;
};

struct Category {
    QString id;
    QString name;
    QString profession;
};

/// The recipes that the server last sent, and the category that the player is looking at.
class Catalogue {
public:
    void readCategory(const Record& record);
    /// A recipe that names no owner belongs to `primary`.
    void readRecipe(const Record& record, const QString& primary);

    /// In the order of their first arrival.
    const std::vector<Category>& categories() const { return m_categories; }
    /// The first one until another is selected; null while there is none.
    const Category* selectedCategory() const;
    void select(const QString& category) { m_selected = category; }

    const ProfessionRecipe* find(const QString& id) const;
    /// The id stands for a recipe that is not here.
    QString nameOf(const QString& id) const;
    /// 0 for a recipe that is not here.
    int productOf(const QString& id) const;
    int countRecipes(const QString& category) const;
    std::vector<ProfessionRecipe> orderedRecipes(const QString& category) const;

private:
    std::vector<Category> m_categories;
    std::map<QString, ProfessionRecipe> m_recipes;
    QString m_selected;
};

} // namespace velmo::profissoes
