/*
 * Runs the computer window, from the server's opening message to the talk command for a chosen
 * service. The start view lists the apps, and displayApp() replaces it with a food list, a notice
 * with one button, or a grid of forms. Each service passes through ask(), which sends its command
 * only after a Yes and then hides the window. All views share the same widgets, so destroyApps()
 * empties them before another is drawn.
 */
#include "game_computersystem/computersystem.h"

#include <limits>

VELMO_MODULE(game_computersystem, velmo::computersystem::ComputerSystem)

namespace velmo::computersystem {
namespace {

constexpr int OPCODE = 17;
// "Exp Share" has 9 characters and stays on one line; "Held Remove" has 11 and is split.
constexpr int LongestCaption = 10;

/// A long caption shows its first two words on two lines.
QString appCaption(const QString& caption)
{
    if (caption.size() <= LongestCaption)
        return caption;
    // Words after the second are dropped, and a single long word is left whole because there is
    // nowhere to break it.
    const QStringList words = caption.split(u' ', Qt::SkipEmptyParts);
    return words.size() < 2 ? caption : words[0] + "\n" + words[1];
}

// Returns a pointer into the constant table, so it stays valid for the whole run, or null for an
// unknown code.
const Food* findFood(const QString& code)
{
    const auto found = std::ranges::find_if(Foods, [&](const Food& food) { return code == QLatin1String(food.code); });
    return found == Foods.end() ? nullptr : &*found;
}

} // namespace

void ComputerSystem::init()
{
    m_window = scope().window("computersystem", [this](const Widget& window) { wire(window); });
    // Whatever the text, even none, the server is opening the computer.
    const Channel channel = scope().channel(OPCODE);
    // The start view is drawn anew on each such message, even when the window is already open on
    // an app.
    channel.otherwise([this](const Message&) {
        show();
        showApps();
    });
    scope().onGameEnd([this] { hide(); });
    scope().reopenAfterReload(m_window, "computersystem", channel);
}

void ComputerSystem::wire(const Widget& window)
{
    window.onClose([this] { hide(); });
    window["returnbutton"].setImage(picture("returnbutton")).onClick([this] { showApps(); });
}

QString ComputerSystem::picture(const QString& name)
{
    return scope().folder() + "/interface/" + name;
}

void ComputerSystem::show()
{
    m_window.show();
}

void ComputerSystem::hide()
{
    // Closing, a Yes and the end of a game all lead here, so a call on a hidden window has to do
    // nothing.
    if (!m_window.isVisible())
        return;
    m_window.hide();
    destroyApps();
}

void ComputerSystem::destroyApps()
{
    // The views can be cleared before the window has been made, and the lookups below need it to
    // exist.
    if (!m_window.exists())
        return;
    m_window["appGrid"].clear();
    m_window["panelBody"].clear();
    // The panel belongs to a single app's view; displayApp() shows it again after clearing.
    m_window["miniwindow"].hide();
}

void ComputerSystem::showApps()
{
    // Clearing first keeps a repeated call from adding a second set of buttons, and also makes
    // this the way back from an app.
    destroyApps();
    const Widget grid = m_window["appGrid"];
    for (size_t index = 0; index < AppCaptions.size(); ++index) {
        const QString caption = AppCaptions[index];
        const Widget button = grid.add("ComputerApp", format("app%d", index + 1));
        button["icon"].setImage(picture(caption.toLower()));
        button["textdesc"].setText(appCaption(caption));
        // The click passes the full caption, not the shortened one on the button, because
        // displayApp() compares whole names.
        button.onClick([this, caption] { displayApp(caption); });
    }
}

Widget ComputerSystem::body(int columns) const
{
    return m_window["panelBody"].set("columns", columns);
}

void ComputerSystem::displayApp(const QString& app)
{
    // The name is checked before anything is cleared, so an unknown one leaves the current view
    // standing.
    if (std::ranges::find(AppCaptions, app) == AppCaptions.end())
        return;
    destroyApps();
    m_window["miniwindow"].show();
    m_window["panelTitle"].setText(app);
    // These names must match AppCaptions letter for letter; a caption without a branch here would
    // open an empty panel.
    if (app == u"Poke Food")
        drawFoods();
    else if (app == u"Held Remove")
        drawNotice("Para remover um held seu\npokemon deve estar para fora \nda pokebola.", "Remover",
                   &ComputerSystem::removeheld);
    else if (app == u"Exp Share")
        drawNotice("Para remover o exp share seu\npokemon deve estar para fora \nda pokebola.", "Remover",
                   &ComputerSystem::removeexp);
    else if (app == u"Rotom Appliances")
        drawForms(RotomForms, "Rotom", &ComputerSystem::transformrotom);
    else if (app == u"Deoxys Form")
        drawForms(DeoxysForms, "Deoxys", &ComputerSystem::transformdeoxys);
    else if (app == u"Talisman Remover")
        drawNotice("Para remover o talisman seu\npokemon deve estar para fora \nda pokebola.", "Remover Talisman",
                   &ComputerSystem::removetalisman);
}

void ComputerSystem::drawFoods()
{
    // The counters are set up for the new rows before the loop wires each one by its index.
    m_counts.reset(Foods.size());
    const Widget list = body(1);
    for (size_t index = 0; index < Foods.size(); ++index) {
        const Food& food = Foods[index];
        const int number = static_cast<int>(index) + 1;
        const Widget row = list.add("ComputerFood");
        row["picture"]
            .setId(format("app%d", number))
            .setImage(picture(food.code))
            .setTooltip(format("%s\n%s\n$%d", food.name, food.description, food.price));
        row["name"].setText(food.name);
        row["description"].setText(format("%s  $%d", food.description, food.price));
        // The buy button hands over the count of its own row, and the code is copied into the
        // handler so that it does not depend on the loop variable.
        m_counts.wire(int(index),
                      {.text = row["quantity"],
                       .plus = row["up"].setImage(picture("plusminus")),
                       .minus = row["down"].setImage(picture("plusminus")),
                       .buy = row["buy"].setImage(picture("removebutton"))},
                      [this, code = QString(food.code)](qint64 count) { buyFood(count, code); });
    }
}

// Serves the apps that need no choice: one text and one button, whose member function is called on
// this object when clicked.
void ComputerSystem::drawNotice(const QString& text, const QString& button, void (ComputerSystem::*action)())
{
    const Widget column = body(1);
    column.add("ComputerText", "text1").setText(text);
    column.add("ComputerAction", "buybutton1")
        .setText(button)
        .set("image", picture("removebutton"))
        .onClick([this, action] { (this->*action)(); });
}

void ComputerSystem::drawForms(std::span<const Form> forms, const QString& species,
                               void (ComputerSystem::*action)(const QString&))
{
    // The six Rotom forms get three columns and the four Deoxys forms two.
    const Widget grid = body(forms.size() > 4 ? 3 : 2);
    int number = 0;
    for (const Form& form : forms) {
        const QString name = form.name;
        const Widget button = grid.add("ComputerForm", format("app%d", ++number));
        button["icon"].setImage(picture(name.toLower()));
        button["name"].setText(name);
        // An empty second type means that no types are shown at all, so the pictures are set only
        // for a typed form.
        const bool typed = *form.secondType != '\0';
        button["types"].setVisible(typed);
        if (typed) {
            button["firstType"].setImage(picture("electric"));
            button["secondType"].setImage(picture(form.secondType));
        }
        const QString upper = species.toUpper();
        button.setTooltip(format("%s %s\n%s\n\nPARA TRANSFORMAR O %s\nELE DEVE ESTAR\nFORA DA POKEBOLA.", name, species,
                                 form.description, upper));
        // The handler gets the lower-case name, so "Heat" ends up in the command "#rotomsystem
        // heat".
        button.onClick([this, action, lower = name.toLower()] { (this->*action)(lower); });
    }
}

void ComputerSystem::ask(const QString& title, const QString& question, const QString& command)
{
    // A second request is dropped rather than queued, so the open question keeps its own command.
    if (m_question)
        return;
    // The command is copied into the handler because the answer comes after this call has
    // returned.
    m_question = scope().confirmYesRight(title, question, [this, command] {
        game().talk(command);
        hide();
    });
}

// It can also be invoked from outside the food list, so the code and the count are checked here
// before anything is asked.
void ComputerSystem::buyFood(qint64 quantity, const QString& code)
{
    const Food* food = findFood(code);
    if (!food || quantity < 1)
        return;
    // A cost past the largest number stays there rather than wrapping round.
    constexpr qint64 Most = std::numeric_limits<qint64>::max();
    // Dividing the limit first tests for overflow without causing it. Three pizzas at 1,000 cost
    // 3,000. The cost appears only in the question; the command carries just code and count, as in
    // "#buyfood pizza|3".
    const qint64 cost = quantity > Most / food->price ? Most : quantity * food->price;
    ask(tr("Comprar comida"), tr("Voce deseja comprar %sx %s, isso ira custar $%s.", quantity, code, cost),
        format("#buyfood %s|%s", code, quantity));
}

void ComputerSystem::transformrotom(const QString& form)
{
    ask(tr("Transformar Rotom"), tr("Tem certeza que deseja transformar seu Rotom para a forma %s?", form),
        "#rotomsystem " + form);
}

void ComputerSystem::transformdeoxys(const QString& form)
{
    ask(tr("Transformar Deoxys"), tr("Tem certeza que deseja transformar seu Deoxys para a forma %s?", form),
        "#deoxyssystem " + form);
}

void ComputerSystem::removeheld()
{
    ask(tr("Remover held"), tr("Tem certeza que deseja remover o held do seu pokemon?"), "#removeheld");
}

void ComputerSystem::removeexp()
{
    ask(tr("Remover exp share"), tr("Tem certeza que deseja remover o exp share do seu pokemon?"), "#expshare");
}

void ComputerSystem::removetalisman()
{
    ask(tr("Remover talisman?"), tr("Tem certeza que deseja remover o talisman de seu pokemon?"), "#talisman");
}

} // namespace velmo::computersystem
