/*
 * Draws the craft window region by region from the recipe, the career and the workshop, and keeps
 * no state between calls. The material region also decides whether crafting is possible, so it
 * needs a redraw when stock, level or queue changes. The queue region joins the running craft and
 * the waiting ones into one list. Progress is drawn apart from the lists, from the time passed in,
 * and rewards report the slot to collect through a callback.
 */
#include "game_profissoes/craft_view.h"

#include "engine/ui/palette.h"
#include "game_profissoes/looks.h"
#include "gamelib/formatting.h"

namespace velmo::profissoes {
namespace {

constexpr Color Progress = Color::rgb(0x5aa9e6);
constexpr Color Counter = Color::rgb(0x8fd3ff);

// One row of the queue list, giving the running craft and a waiting entry a common shape.
struct Job {
    QString name;
    int product;
    bool running;
};

// Gives the first obstacle in the order level, queue, materials, so a player below the level is
// not told about materials. The three tests together are the opposite of canCraft in
// updateCraftMaterials(); a new condition must go into both, or text and button will disagree.
QString statusText(const ProfessionRecipe& recipe, const Career& career, const Workshop& workshop)
{
    if (!recipe.isUnlocked(career))
        return format("Requer nivel %d.", recipe.minLevel);
    if (workshop.isFull())
        return format("Fila cheia (%d/%d).", workshop.jobs(), QUEUE_MAX);
    if (!recipe.hasAllMaterials())
        return "Materiais insuficientes.";
    return workshop.crafting ? "Pronto para entrar na fila de fabricacao."
                             : "Materiais suficientes. Pronto para fabricar.";
}

} // namespace

void updateCraftRecipe(const Widget& window, const ProfessionRecipe& recipe)
{
    window.set("title", "FABRICAR - " + recipe.name.toUpper()).set("rarity", rarityColor(recipe.id));
    showProduct(window["output"], recipe.outputId);
    window["outputName"].setText(recipe.name.toUpper());
    window["outputAmount"].setText(format("PRODUCAO: x%d   -   +%d EXP", recipe.outputCount, recipe.exp));
    window["requiredLevel"].setText(format("NIVEL NECESSARIO: %d", recipe.minLevel));
    window["craftTime"].setText("TEMPO DE FABRICACAO: " + minutesText(recipe.duration));
}

void updateCraftMaterials(const Widget& window, const ProfessionRecipe& recipe, const Career& career,
                          const Workshop& workshop)
{
    window["materialList"].setRows(recipe.materials,
                                   [](const Widget& line, const ProfessionMaterial& material, int index) {
                                       // Row ids count from 1, so the first material is material1.
                                       line.setId(format("material%d", index + 1)).set("enough", material.isEnough());
                                       showMaterial(line["material"], material.id);
                                       line["materialName"].setText(material.name);
                                       line["materialCount"].setText(format("%d / %d", material.have, material.count));
                                   });
    const bool canCraft = recipe.isReady(career) && !workshop.isFull();
    window["materialStatus"]
        .setText(statusText(recipe, career, workshop))
        .setColor(canCraft ? palette::ready : palette::warning);
    // A running craft changes only the label; the button stays usable until the queue is full.
    window["craftButton"].setText(workshop.crafting ? "ADICIONAR A FILA" : "FABRICAR").setEnabled(canCraft);
}

void updateQueueWidgets(const Widget& window, const Workshop& workshop, const Catalogue& catalogue)
{
    std::vector<Job> jobs;
    if (workshop.crafting)
        jobs.push_back({workshop.crafting->name, catalogue.productOf(workshop.crafting->recipeId), true});
    // Read before the waiting entries are added. Later, with nothing running, the front would be a
    // waiting job and would show as the current one.
    showProduct(window["currentCraft"], jobs.empty() ? 0 : jobs.front().product);
    for (const ProfessionQueueEntry& entry : workshop.queue)
        jobs.push_back({entry.name, catalogue.productOf(entry.id), false});

    window["queueEmpty"].setVisible(jobs.empty());
    window["queueCount"]
        .setText(format("%d / %d", workshop.jobs(), QUEUE_MAX))
        .setColor(workshop.isFull() ? palette::warning : Counter);
    window["queueList"].setRows(std::move(jobs), [](const Widget& card, const Job& job, int index) {
        card.set("running", job.running);
        showProduct(card["queue"], job.product);
        // The running craft takes index 0, so the first waiting entry shows 2. With nothing
        // running, that entry shows 1.
        card["queuePosition"].setText(job.running ? "ATUAL" : QString::number(index + 1));
        card["queueName"].setText(short_text(job.name, 9, "."));
    });
}

void updateCraftProgress(const Widget& window, const Workshop& workshop, Millis now)
{
    const auto& craft = workshop.crafting;
    // With no craft, the texts, bar and accent are all reset here, so nothing of a finished craft
    // stays on screen.
    if (!craft) {
        window["currentCraftName"].setText("NENHUMA FABRICACAO EM ANDAMENTO").setColor(palette::muted);
        window["currentCraftTime"].setText("--:--");
        window["currentCraftPercent"].setText({});
        window["currentCraftFill"].setRatio(0).set("fillColor", Progress);
        window["currentCraftAccent"].setColor(palette::idle);
        return;
    }
    // Dividing by one second gives a plain count of whole seconds, rounded down: 90.5 seconds left
    // become 90.
    const QString left = minutesText(craft->left(now) / 1s);
    const int percent = craft->percent(now);
    // The ready colour appears only at exactly 100, and the bar and the accent share it.
    const Color color = percent == 100 ? palette::ready : Progress;
    window.set("timeLeft", left);
    window["currentCraftName"].setText(craft->name.toUpper()).setColor(palette::white);
    window["currentCraftTime"].setText("RESTANTE: " + left);
    window["currentCraftPercent"].setText(format("%d%%", percent));
    window["currentCraftFill"].setRatio(percent, 100).set("fillColor", color);
    window["currentCraftAccent"].setColor(color);
}

void updateRewardWidget(const Widget& window, const Workshop& workshop, const std::function<void(qint64)>& onCollect)
{
    window["readyEmpty"].setVisible(workshop.rewards.empty());
    window["readyBox"].setRows(workshop.rewards, [onCollect](const Widget& card, const ProfessionReward& reward) {
        showProduct(card["reward"], reward.outputId);
        card["rewardName"].setText(short_text(reward.name, 12, "."));
        card["rewardAmount"].setText(format("x%d", reward.outputCount));
        // The callback gets the reward's own slot and not its row position, so the right one is
        // named whatever place it has in the list.
        card["rewardCollect"].onClick([onCollect, slot = reward.slot] { onCollect(slot); });
    });
}

} // namespace velmo::profissoes
