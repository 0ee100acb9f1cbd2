#pragma once

#include "engine/core/event.h"
#include "engine/world/local_player.h"
#include "engine/world/message_mode.h"

#include <typeindex>

namespace velmo {

class Chat;
class Combat;
class Containers;
class Dialogs;
class Features;
class Map;
class Market;
class Minimap;
class NpcTrade;
class Party;
class Quests;
class Session;
class Skills;
class Trade;
class Violations;
class Vips;
class Walker;
class Wardrobe;

struct WorldLogin {
    QString account;
    QString password;
    QString worldName;
    QString host;
    int port = 0;
    QString characterName;
    QString authenticatorToken;
    QString sessionKey;
};

struct TalkLine {
    QString name;
    int level = 0;
    MessageMode mode = MessageMode::Say;
    QString text;
    int channelId = 0;
    /// Invalid unless it was spoken on the map.
    Position position;
};

/// The game session as the modules see it. Each concern beyond the basic actions is a part of its own,
/// with its own header, events and requests. A request made while offline is dropped.
class Game {
public:
    Game(const Things& things, Scheduler& scheduler);
    ~Game();

    Map& map();
    /// Steps, turns and auto-walk.
    Walker& walker();
    Minimap& minimap();
    Skills& skills();
    /// The fight, chase and safe-fight modes.
    Combat& combat();
    Wardrobe& wardrobe();
    Containers& containers();
    Party& party();
    /// Channels and private talk.
    Chat& chat();
    Vips& vips();
    Violations& violations();
    Quests& quests();
    /// Modal dialogs and text windows.
    Dialogs& dialogs();
    /// The item market's offers, depot and trades.
    Market& market();
    /// Buying from and selling to an NPC.
    NpcTrade& npcTrade();
    /// The item trade between two players.
    Trade& trade();
    /// The client and protocol versions, the feature switches and the public key.
    Features& features();
    /// The connection, for the code that speaks the protocol.
    Session& session();

    void loginWorld(const WorldLogin& login);
    void cancelLogin();
    void safeLogout();
    void forceLogout();

    bool isOnline() const;
    bool isLoggingIn() const;
    /// False while the server has been silent for too long.
    bool isConnectionOk() const;
    bool isGameMaster() const;
    QString characterName() const;
    QString worldName() const;
    /// Null while offline; it still exists while the handlers of `ended` run.
    std::shared_ptr<LocalPlayer> localPlayer() const;

    /// -1 before the first answer.
    int ping() const;
    void setPingInterval(Millis interval);
    void changeMapAwareRange(QSize tiles);

    void talk(const QString& text);
    void sendExtended(int channel, const QString& text);

    void look(const ThingPtr& thing);
    void use(const ThingPtr& thing);
    void useWith(const ThingPtr& thing, const ThingPtr& target);
    void useInventoryItem(int itemId);
    void useInventoryItemWith(int itemId, const ThingPtr& target);
    void move(const ThingPtr& thing, Position to, int count);
    void rotate(const ThingPtr& thing);
    void requestTrade(const ThingPtr& thing, const CreaturePtr& partner);
    void mount(bool mounted);

    /// Null stops. Attacking ends following, and the other way round.
    void attack(const CreaturePtr& creature);
    void follow(const CreaturePtr& creature);
    void cancelAttackAndFollow();
    CreaturePtr attackedCreature() const;
    CreaturePtr followedCreature() const;

    /// What a module keeps of this game through reloads of its own, such as what the server sends only on entering:
    /// one value for each type, so the type is the module's own. The game lets go of it when it ends, and the next
    /// one makes a new value.
    template<typename T>
    std::shared_ptr<T> keptForGame()
    {
        std::shared_ptr<void>& value = keptValue(typeid(T));
        if (!value)
            value = std::make_shared<T>();
        return std::static_pointer_cast<T>(value);
    }

    /// The server has accepted the login; the world is not there yet.
    Event<> entered;
    /// The player stands in the world.
    Event<> started;
    Event<> ended;

    Event<QString> loginError;
    Event<QString> loginAdvice;
    /// The message and the seconds to wait.
    Event<QString, int> loginWait;
    Event<> loginTokenRequested;
    Event<QString> updateNeeded;
    /// The error code, and whether the connection was still being made.
    Event<int, bool> connectionError;
    Event<int> pingAnswered;

    Event<int, QString> extendedMessage;
    Event<MessageMode, QString> textMessage;
    Event<TalkLine> talked;

    /// With the stats as they were.
    Event<PlayerStats> statsChanged;
    Event<> statesChanged;
    /// With the blessings as they were.
    Event<quint32> blessingsChanged;
    /// Slot, item, previous item.
    Event<int, ItemPtr, ItemPtr> inventoryChanged;
    /// Death type and penalty.
    Event<int, int> died;
    /// The new creature and the previous one.
    Event<CreaturePtr, CreaturePtr> attackedCreatureChanged;
    Event<CreaturePtr, CreaturePtr> followedCreatureChanged;

private:
    struct Parts;
    std::shared_ptr<void>& keptValue(std::type_index type);

    std::unique_ptr<Parts> m_parts;
};

} // namespace velmo
