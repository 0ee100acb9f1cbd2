/*
 * Runs the shop window over one channel. show() only sends OPEN; the STORE answer fills m_content,
 * draws the window and makes it visible, and BAL and OWNED update parts of it later. A click on a
 * card opens the confirm panel with m_selected, and buy() or sendTransfer() sends a request while
 * lock() holds back a second one. OK, ERR or a new STORE ends that wait, as does a timeout.
 */
#include "store_module/store.h"

#include "client_topmenu/topmenu.h"
#include "engine/core/application.h"
#include "engine/core/resources.h"
#include "gamelib/digits.h"

VELMO_MODULE(store_module, velmo::store::Store)

namespace velmo::store {
namespace {

/// The category that the player last chose in this game.
struct KeptCategory {
    // Empty until a category has been selected; onStore() then takes the first one.
    std::optional<qint64> id;
};

constexpr int OPCODE = 116;
// How long a request without an answer blocks the next one.
constexpr auto Patience = 3s;

} // namespace

void Store::init()
{
    m_window = scope().window("store_module", [this](const Widget& window) { wire(window); });
    m_channel = scope().channel(OPCODE, MultiPart);
    m_channel.on("STORE", [this](const Message& message) { onStore(message); });
    m_channel.on("BAL", [this](const Message& message) {
        m_content.balance = Balance::read(message.head());
        // A closed shop shows the balance when it opens; drawing it now would build the window for nothing.
        if (m_window.isVisible()) {
            drawBalance();
            drawCards();
        }
    });
    m_channel.on("OWNED", [this](const Message& message) {
        m_content.markOwned(message.head().number(2));
        drawCards();
    });
    // Both answers end the wait and differ only in the colour of their text.
    m_channel.on("OK", [this](const Message& message) { onAnswer(message.head(), palette::success); });
    m_channel.on("ERR", [this](const Message& message) { onAnswer(message.head(), palette::failure); });
    m_button = module<topmenu::TopMenu>().addGameButton(
        scope(), {"shopButton", tr("Loja"), "/images/topbuttons/emerald_shop", [this] { toggle(); }, true});
    m_button.setOn(false);
    scope().onGameEnd([this] { hide(); });
    // A reload reads the shop's messages again and stays on the player's category.
    m_category = game().keptForGame<KeptCategory>()->id;
    // selectCategory() changes only m_category, so the choice is handed to the game's record here,
    // at the module's exit.
    scope().onExit([this] {
        if (game().isOnline())
            game().keptForGame<KeptCategory>()->id = m_category;
    });
    scope().reopenAfterReload(m_window, "store_module", m_channel);
}

void Store::wire(const Widget& window)
{
    window.onClose([this] { hide(); });
    window["getButton"].onClick([this] { openSite(); });
    window["searchEdit"].onEdit([this](const QString&) { drawCards(); });
    window["confirmCancel"].onClick([this] { closePanels(); });
    window["confirmBuy"].onClick([this] { buy(); });
    window["transferButton"].onClick([this] { openTransfer(); });
    window["transferCancel"].onClick([this] { closePanels(); });
    window["transferSend"].onClick([this] { sendTransfer(); });
    window["transferAmount"].onEnter([this] { sendTransfer(); });
    keepDigits(window["transferAmount"]);
}

void Store::show()
{
    if (game().isOnline())
        m_channel.send("OPEN");
}

void Store::hide()
{
    // closePanels() reaches into the window's widgets, so it is skipped for a window that does not
    // exist yet.
    if (m_window.exists())
        closePanels();
    m_window.hide();
    m_button.setOn(false);
}

void Store::toggle()
{
    m_window.isVisible() ? hide() : show();
}

void Store::onStore(const Message& message)
{
    m_content = StoreContent::read(message);
    unlock();
    drawBalance();
    // The buttons must exist before selectCategory() lights one of them.
    drawCategories();
    // The kept category may be missing from the new contents. Then the first one is taken, or 0
    // when there are none, which leaves the banner empty.
    const bool stays = m_category && m_content.category(*m_category);
    selectCategory(stays ? *m_category : m_content.categories.empty() ? 0 : m_content.categories.front().id);
    setStatus("Escolha um produto. Os precos estao em Donate.");
    m_window.show();
    m_button.setOn(true);
}

void Store::onAnswer(const Record& record, Color color)
{
    unlock();
    setStatus(record.rest(2), color);
}

void Store::drawBalance()
{
    const Balance& balance = m_content.balance;
    m_window["balanceLabel"]
        .setText(format("Donate: %d", balance.balance))
        .setTooltip(format("Banco (VivoRuzo): %d\nNa mochila: %d", balance.bank, balance.pocket));
    // The flag comes with STORE only; a BAL message redraws with the last one.
    m_window["transferButton"].setVisible(m_content.transfer);
}

void Store::drawCategories()
{
    m_window["categoryList"].fill("StoreCategory", m_content.categories,
                                  [this](const Widget& button, const StoreCategory& category) {
                                      button.set("categoryId", category.id).setText(category.name);
                                      button.set("image", picture("icons", category.icon));
                                      // The id is copied because the category belongs to
                                      // m_content, which the next STORE replaces.
                                      button.onClick([this, id = category.id] {
                                          closePanels();
                                          selectCategory(id);
                                      });
                                  });
}

void Store::selectCategory(qint64 id)
{
    m_category = id;
    // Emptied before drawCards(), since a search text would make it ignore the category.
    m_window["searchEdit"].setText({});
    for (const Widget& button : m_window["categoryList"].children())
        button.setOn(button.get("categoryId").toLongLong() == id);
    const StoreCategory* category = m_content.category(id);
    m_window["bannerImage"].setImage(category ? picture("banners", category->image) : QString());
    m_window["bannerTitle"].setText(category ? category->name : QString());
    m_window["bannerText"].setText(category ? category->desc : QString());
    drawCards();
    // drawCards() does not set the scroll position, so a newly selected category is sent back to
    // the top here.
    m_window["productList"].set("contentY", 0);
}

void Store::drawCards()
{
    const std::vector<StoreProduct> products =
        m_content.shown(m_category.value_or(0), m_window["searchEdit"].text().trimmed());
    m_window["countLabel"].setText(format("%d produto(s)", products.size()));
    m_window["productList"].setRows(products, [this](const Widget& card, const StoreProduct& product) {
        card["name"].setText(product.name);
        card["picture"].setImage(picture("products", product.image));
        card["price"]
            .setText(format("%d Donate", product.price))
            .setColor(product.price <= m_content.balance.balance ? palette::gold : palette::quiet);
        card["owned"].setVisible(product.owned);
        card.setTooltip(product.tip);
        // The click keeps its own copy of the product, with the owned mark as of this drawing;
        // OWNED therefore draws the cards again.
        card.onClick([this, product] { openConfirm(product); });
    });
}

void Store::openConfirm(const StoreProduct& product)
{
    // Comes first, because it also clears m_selected, which the next line sets.
    closePanels();
    m_selected = product;
    const qint64 balance = m_content.balance.balance;
    const bool enough = balance >= product.price;
    const Widget panel = m_window["confirmPanel"].show();
    panel["confirmTitle"].setText(product.name);
    panel["confirmImage"].setImage(picture("products", product.image));
    panel["confirmText"].setText(product.tip.isEmpty() ? "Deseja comprar este produto?" : product.tip);
    const Widget price = panel["confirmPrice"];
    const Widget button = panel["confirmBuy"].setEnabled(!product.owned);
    if (product.owned) {
        price.setText("Voce ja tem este produto.").setColor(palette::quiet);
    } else if (enough) {
        // With a balance of 50, a price of 30 leaves 20; a price of 80 is 30 short and takes the
        // last branch.
        price.setText(format("%d Donate   (fica com %d)", product.price, balance - product.price))
            .setColor(palette::gold);
    } else {
        price.setText(format("%d Donate   (faltam %d)", product.price, product.price - balance))
            .setColor(palette::failure);
    }
    // The label follows the comparison that buy() makes: pay, or go to the site.
    button.setText(enough ? "Comprar" : "Comprar Donate");
}

void Store::buy()
{
    if (!m_selected)
        return;
    const StoreProduct product = *m_selected;
    // Compared anew with the current balance, which a BAL message may have changed while the panel
    // was open.
    if (m_content.balance.balance < product.price) {
        openSite();
        return closePanels();
    }
    // While an earlier request waits, nothing is sent and the panel stays open.
    if (!lock())
        return;
    setStatus(format("Comprando %s...", product.name));
    // The price is not sent, only the product's id and name.
    m_channel.send("BUY", product.id, product.name);
    closePanels();
}

void Store::openTransfer()
{
    closePanels();
    const Widget panel = m_window["transferPanel"].show();
    panel["transferAmount"].setText({});
    panel["transferName"].setText({}).focus();
}

void Store::sendTransfer()
{
    const QString name = freeText(m_window["transferName"].text()).trimmed();
    // An empty or unreadable amount becomes 0 and is refused below.
    const qint64 amount = parseNumber(digitsOf(m_window["transferAmount"].text())).value_or(0);
    if (name.isEmpty())
        return setStatus("Digite o nome de quem vai receber.", palette::failure);
    if (amount < 1)
        return setStatus("Digite a quantidade.", palette::failure);
    if (amount > m_content.balance.balance)
        return setStatus("Voce nao tem Donate suficiente.", palette::failure);
    // Last of the checks, so a refused input does not start the wait.
    if (!lock())
        return;
    setStatus("Enviando...");
    m_channel.send("TRANSFER", name, amount);
    closePanels();
}

void Store::closePanels()
{
    // Without a selected product buy() does nothing.
    m_selected.reset();
    m_window["confirmPanel"].hide();
    m_window["transferPanel"].hide();
}

void Store::openSite()
{
    if (m_content.url.isEmpty())
        return;
    client().application().openUrl(m_content.url);
    setStatus("Abrindo o site para comprar Donate...");
}

void Store::setStatus(const QString& text, Color color)
{
    m_window["statusLabel"].setText(text).setColor(color);
}

QString Store::picture(const QString& folder, const QString& name)
{
    // "gem.png" and "gem" ask for the same picture.
    QString bare = name;
    if (bare.endsWith(".png"))
        bare.chop(4);
    return picturePath(scope().folder() + '/' + folder, bare);
}

// Claims the one request slot that buying and transferring share. False means an earlier request
// is still waiting, and the caller must send nothing.
bool Store::lock()
{
    if (m_waiting)
        return false;
    m_waiting = true;
    // One timer: a later request restarts it, so an old one cannot release it early.
    m_release = scope().after(Patience, [this] { m_waiting = false; });
    return true;
}

void Store::unlock()
{
    m_waiting = false;
    m_release.cancel();
}

} // namespace velmo::store
