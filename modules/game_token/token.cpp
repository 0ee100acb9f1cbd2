/*
 * Shows a fixed catalogue as a row of columns and buys by a talk command. A message on the channel
 * leads to showApps(), which builds the columns and ties each one's count controls to buyItem().
 * That asks first, and only a yes sends the command and hides the window. The columns and their
 * counts are made and dropped together, so hide() and showApps() must keep treating them as a
 * pair.
 */
#include "game_token/token.h"

VELMO_MODULE(game_token, velmo::token::Token)

namespace velmo::token {
namespace {

constexpr int OPCODE = 73;

struct Offer {
    // Serves as the picture's file name and as the item's name in the talk command, so a change
    // here must be matched by the picture and the server.
    const char* key;
    const char* name;
    qint64 price;
    const char* description;
};

// The shop sells only these, at these prices; the server holds the same list.
constexpr Offer Catalogue[] = {
    {"bagbox", "Bag Box", 25, "Contem uma mochila aleatoria.\nPode ser de 20, 50 ou 100 slots."},
    {"heldbox", "Held Box", 100,
     "Contem um held aleatorio.\nLista de possiveis helds:\nAttack - Aumenta o ataque em 15%.\nDefense - Aumenta a "
     "defesa em 10%.\nExperience - Aumenta a experiencia em 25%.\nBurn - Aumenta o dano do burn em 300%.\nPoison - "
     "Aumenta o dano do poison em 300%.\nWing - Aumenta a velocidade de voo em 500."},
    {"expshare", "Exp. Share", 250, "O pokemon que segurar o exp. share recebera\nexperiencia dentro de sua mochila."},
    {"linkingcord", "Linking Cord", 10,
     "Evolui pokemons que evoluiriam com troca.\nGraver > Golem\nHaunter > Gengar\nKadabra > Alakazam\nMachoke > "
     "Machamp"},
    {"celular", "Celular", 500,
     "Uma ferramenta necessaria para o treinador.\nPossui diversas funcoes como:\nRemover Held\nRemover Exp. "
     "Share\nComprar comida especial\nMudar forma de pokemons\nUSO ILIMITADO."},
    {"heavyball", "Heavy Ball", 5, "Uma pokebola que melhora a chance de captura quanto mais pesado for o pokemon."},
    {"duskball", "Dusk Ball", 5,
     "Uma pokebola que funciona somente a noite\n(18h ~ 4h, horario do jogo)\nMais forte que a ultra ball."},
    {"loveball", "Love Ball", 5,
     "Uma pokebola que so funciona nos mesmos pokemons que o seu.\nMais forte que a ultra ball."},
    {"netball", "Net Ball", 5,
     "Uma pokebola que so funciona em pokemons inseto ou agua.\nMais forte que a ultra ball."},
    {"premierball", "Premier Ball", 5,
     "Uma pokebola que adiciona aura ao pokemon quando capturado.\nPossui a mesma chance que uma pokebola comum."},
};

// Null for an unknown key. The pointer leads into the constant catalogue and so never goes stale.
const Offer* findOffer(const QString& key)
{
    for (const Offer& offer : Catalogue) {
        if (key == QLatin1StringView(offer.key))
            return &offer;
    }
    return nullptr;
}

} // namespace

void Token::init()
{
    m_window = scope().window("token", [this](const Widget& window) { window.onClose([this] { hide(); }); });
    // The shop reads nothing of the message: any of them opens it afresh.
    m_channel = scope().channel(OPCODE);
    m_channel.otherwise([this](const Message&) { showApps(); });
    scope().onGameEnd([this] { hide(); });
    scope().reopenAfterReload(m_window, "token", m_channel);
}

void Token::hide()
{
    // The game can end before the window was ever made, and then there are no columns to clear.
    if (!m_window.exists())
        return;
    m_window.hide();
    m_window["columns"].clear();
    m_counts.clear();
}

void Token::showApps()
{
    m_window.show();
    // The counts get one place for each offer before the columns are filled, because wire() below
    // addresses them by index.
    m_counts.reset(std::size(Catalogue));
    m_window["columns"].clear().fill(
        "TokenColumn", Catalogue, [this](const Widget& column, const Offer& offer, int index) {
            // Indexes start at 0 and ids at 1, so the first column holds "app1".
            const QString number = QString::number(index + 1);
            const QString folder = scope().folder() + "/interface/";
            column["app"]
                .setId("app" + number)
                .setImage(folder + offer.key)
                .setTooltip(format("%s\n%s\n%d Tokens por Unid.", offer.name, offer.description, offer.price));
            column["name"].setText(offer.name);
            // The key is copied into the handler as a QString, the form buyItem() takes.
            m_counts.wire(column, index, [this, key = QString(offer.key)](qint64 count) { buyItem(count, key); });
        });
}

void Token::buyItem(qint64 quantity, const QString& key)
{
    const Offer* offer = findOffer(key);
    // Scripts can call this directly, so the count and the key are checked here and not just in
    // the shop's controls. Zero, a negative count or an unknown key ends without a question.
    if (m_question || quantity <= 0 || !offer)
        return;
    // Only for the text of the question: 3 of "bagbox" at 25 show 75 tokens. The command carries
    // no price.
    const qint64 cost = timesNumber(quantity, offer->price);
    m_question = scope().confirm(tr("Zuvev Ozavuzudu"),
                                 tr("Voce deseja comprar %dx %s, isso ira custar %d tokens.", quantity, key, cost),
                                 [this, quantity, key] {
                                     // Three of "bagbox" are sent as "#tokenitem bagbox|3".
                                     game().talk(format("#tokenitem %s|%d", key, quantity));
                                     hide();
                                 });
}

} // namespace velmo::token
