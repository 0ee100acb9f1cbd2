/*
 * Keeps the client's view of a character's professions, recipes and crafts, and draws it in two
 * windows. Records from the server arrive on one channel, change the career, catalogue or
 * workshop, and then ask for a merged redraw. Clicks mostly send a request and leave the state
 * alone until the server's answer comes back as a record. The draw methods return early for a
 * hidden window, so state may change at any time and is drawn on the next show.
 */
#include "game_profissoes/profissoes.h"

#include "game_profissoes/catalogue_view.h"
#include "game_profissoes/craft_view.h"
#include "game_textmessage/textmessage.h"
#include "gamelib/game_screen.h"

VELMO_MODULE(game_profissoes, velmo::profissoes::Profissoes)

namespace velmo::profissoes {
namespace {

constexpr int OPCODE = 90;

} // namespace

void Profissoes::init()
{
    m_window = scope().window("profissoes", [this](const Widget& window) {
        window.onClose([this] { hide(); });
        window["primaryChangeButton"].onClick([this] { openChooser("primary"); });
        window["secondaryButton"].onClick([this] { openChooser("secondary"); });
    });
    m_craftWindow = scope().window("ProfessionCraftWindow", [this](const Widget& window) {
        window.onClose([this] { closeCraftWindow(); });
        window["cancelButton"].onClick([this] { closeCraftWindow(); });
        window["craftButton"].onClick([this] { requestCraft(m_recipeId); });
    });
    // Both windows are redrawn together, whichever record came in, because they share the
    // catalogue, career and workshop. Each method checks for itself whether its window is visible.
    m_redraw = scope().coalesce([this] {
        drawWindow();
        updateCraftWindow();
    });
    scope().key(
        service<GameScreen>()->getRootPanel(), "Ctrl+J", [this] { toggle(); }, KeyPhase::Press);
    log::info("[Profissoes] Modulo carregado. Atalho: Ctrl+J. OPCODE=%d", OPCODE);
    scope().onGameStart([this] { onGameStart(); }, Order::Front);
    scope().onGameEnd([this] { hide(); }, Order::Front);
    scope().reopenAfterReload(m_window, "profissoes", m_channel, [this] {
        m_window.show();
        drawWindow();
    });
}

void Profissoes::onGameStart()
{
    m_career.primary = m_career.secondary = {};
    m_career.secUnlocked = false;
    m_choice.reset();
    m_catalogue = {};
    m_workshop = {};
    // Comes after the resets, so that the first records of the new session are read into empty
    // state. The channel belongs to the game scope and is therefore opened again at each game
    // start.
    listen();
    log::info("[Profissoes] Opcode %d registrado.", OPCODE);
}

void Profissoes::show()
{
    m_window.show();
    // Draws what is already held so that the window is not blank while the answer to the request
    // is on its way.
    drawWindow();
    request();
}

void Profissoes::hide()
{
    m_window.hide();
    closeCraftWindow();
}

void Profissoes::request()
{
    if (!game().isOnline())
        return;
    // Emptied without a redraw: the rows already drawn stay on screen until a record triggers the
    // next one.
    m_catalogue = {};
    m_channel.send("REQUEST");
}

void Profissoes::listen()
{
    m_channel = gameScope().channel(OPCODE, SinglePart, OneRecord);
    scope().keepForReload(m_window, "profissoes", m_channel);
    // Each record is one line, and every one of them changes what the windows show.
    const auto on = [this](const QString& tag, std::function<void(const Record&)> read) {
        // The handler takes over the reader and runs the redraw after it, so a reader only has to
        // change state.
        m_channel.on(tag, [this, read = std::move(read)](const Message& message) {
            read(message.record());
            m_redraw();
        });
    };
    on("STATE", [this](const Record& record) {
        m_career.readState(record);
        // Without a primary profession, each STATE record starts the choice afresh, dropping a key
        // that was selected but not confirmed. If the window is hidden, the choice waits in
        // m_choice until the window is drawn.
        if (!m_career.primary.isHeld())
            openChooser("primary");
    });
    on("CHOSEN", [this](const Record&) { closeChooser(); });
    on("SECONDARY_UNLOCKED", [this](const Record&) {
        // Must be set before openChooser, which refuses the secondary slot while this is false.
        m_career.secUnlocked = true;
        if (m_window.isVisible())
            openChooser("secondary");
    });
    on("MESSAGE", [this](const Record& record) { displayStatus(record.text(2)); });
    on("CATALOG_RESET", [this](const Record&) { m_catalogue = {}; });
    on("CATEGORY", [this](const Record& record) { m_catalogue.readCategory(record); });
    // Uses the primary held at this moment. A later STATE does not reread the recipes already
    // stored.
    on("RECIPE", [this](const Record& record) { m_catalogue.readRecipe(record, m_career.primary.key); });
    on("QUEUE_STATE", [this](const Record& record) { m_workshop.readQueue(record, m_catalogue, scheduler().now()); });
    const auto start = [this](const Record& record) {
        onCraftStart(record.text(2), record.integer(3), record.text(4));
    };
    on("CRAFT_START", start);
    on("CRAFT_RESUME", start);
    on("CRAFT_COMPLETE", [this](const Record& record) {
        // The redraw that follows finds no craft and so leaves the progress timer cancelled.
        m_workshop.crafting.reset();
        displayStatus(
            format("Craft concluido: %s. Colete na janela de fabricacao.", m_catalogue.nameOf(record.text(2))));
    });
    on("QUEUE_ADDED",
       [this](const Record& record) { displayStatus(record.text(3, "Receita") + " adicionada a fila."); });
    on("REWARD_STATE", [this](const Record& record) { m_workshop.readRewards(record); });
}

void Profissoes::onCraftStart(const QString& recipeId, int duration, const QString& name)
{
    m_workshop.start(recipeId, duration, name, scheduler().now());
    // Needed for direct callers of this invokable method. When a record led here, the handler asks
    // again and the two requests are merged.
    m_redraw();
}

void Profissoes::displayStatus(const QString& text) const
{
    module<textmessage::TextMessage>().displayStatusMessage(text);
}

void Profissoes::openChooser(const QString& slot)
{
    const bool secondary = slot == u"secondary";
    if (secondary && !m_career.secUnlocked)
        return;
    m_choice = Choice{secondary};
    drawChooser();
}

void Profissoes::closeChooser()
{
    m_choice.reset();
    drawChooser();
}

void Profissoes::selectChoice(const QString& key)
{
    if (m_choice)
        m_choice->selected = key;
    drawChooser();
}

void Profissoes::confirmChoice()
{
    // The chooser stays open after sending; it closes when the CHOSEN record arrives or the player
    // cancels.
    if (m_choice && !m_choice->selected.isEmpty())
        m_channel.send("CHOOSE", m_choice->secondary ? "secondary" : "primary", m_choice->selected);
}

void Profissoes::selectCategory(const QString& id)
{
    m_catalogue.select(id);
    drawWindow();
}

void Profissoes::openCraftWindow(const QString& recipeId)
{
    // An id that is not in the catalogue leaves the window and the recipe shown in it as they
    // were.
    if (!m_catalogue.find(recipeId))
        return;
    m_recipeId = recipeId;
    m_craftWindow.show();
    updateCraftWindow();
}

void Profissoes::closeCraftWindow()
{
    m_craftWindow.hide();
    // Only the ticking stops here. The craft stays in the workshop with its finishing time, so a
    // reopened window shows the right progress.
    m_craftTimer.cancel();
}

void Profissoes::requestCraft(const QString& recipeId)
{
    if (m_career.hasProfession())
        m_channel.send("CRAFT", recipeId);
    else
        module<textmessage::TextMessage>().displayFailureMessage("Voce ainda nao possui uma profissao.");
}

void Profissoes::drawWindow()
{
    if (!m_window.isVisible())
        return;
    const Widget window = m_window.widget();
    updateHeader(window, m_career);
    refreshCategories(window, m_catalogue, [this](const QString& id) { selectCategory(id); });
    refreshRecipes(window, m_catalogue, m_career, [this](const QString& id) { openCraftWindow(id); });
    drawChooser();
}

void Profissoes::drawChooser()
{
    if (!m_window.isVisible())
        return;
    // Built on the first choice as a child of the main window and then reused, so its buttons are
    // wired once. Later calls only switch its visibility and refresh its content.
    if (m_choice && !m_chooser) {
        m_chooser = m_window.widget().add("ProfessionChooser");
        m_chooser["chooserConfirm"].onClick([this] { confirmChoice(); });
        m_chooser["chooserCancel"].onClick([this] { closeChooser(); });
    }
    m_chooser.setVisible(m_choice.has_value());
    if (m_choice)
        refreshChooser(m_chooser, m_career, *m_choice, [this](const QString& key) { selectChoice(key); });
}

void Profissoes::updateCraftWindow()
{
    // Cancelled before the visibility check, so a hidden window is left without a timer and a
    // redraw never adds a second one. It is started again below only while something is being
    // made.
    m_craftTimer.cancel();
    if (!m_craftWindow.isVisible())
        return;
    const Widget window = m_craftWindow.widget();
    // The recipe can be missing while the catalogue is being sent again. The recipe part then
    // keeps its last content, and the queue and rewards are still updated.
    if (const ProfessionRecipe* recipe = m_catalogue.find(m_recipeId)) {
        updateCraftRecipe(window, *recipe);
        updateCraftMaterials(window, *recipe, m_career, m_workshop);
    }
    updateQueueWidgets(window, m_workshop, m_catalogue);
    updateRewardWidget(window, m_workshop, [this](qint64 slot) { sendCollect(slot); });

    const auto tick = [this, window] { updateCraftProgress(window, m_workshop, scheduler().now()); };
    // Runs once straight away, so the progress is right before the first 250 ms have passed and is
    // also updated when no craft is running.
    tick();
    if (m_workshop.crafting)
        m_craftTimer = scope().every(250ms, tick);
}

} // namespace velmo::profissoes
