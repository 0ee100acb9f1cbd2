/*
 * Ties what a module sets up to the life of its scope, and carries open windows across a reload of
 * the modules. Handlers, keys, channels and widgets are handed to the scope, which lets go of them
 * when it is cleared. At that moment a shown window leaves its place in data kept with the game,
 * under the module's folder and the layout's name. After the reload, `reopenAfterReload` finds it
 * under the same key, so it must be given the same layout as the window was made with. Windows
 * filled by a channel also have their messages logged and replayed.
 */
#include "gamelib/module_scope.h"

#include "gamelib/game_screen.h"
#include "gamelib/gamelib.h"

#include <QHash>

namespace velmo {
namespace {

/// The windows that were open when the modules were last reloaded, by module and layout: where they stood, and how
/// high in the pile, counted among the widgets as they were before the first of them went.
struct OpenWindows {
    struct Place {
        QPoint position;
        qsizetype height = 0;
    };
    std::map<QString, Place> windows;
    // Empty except while windows are being remembered, which is how `remember` knows the first one
    // of a reload.
    std::vector<Widget> pile;
    std::vector<std::pair<qsizetype, Widget>> reopened;

    void remember(const QString& key, const Widget& window)
    {
        if (pile.empty()) {
            pile = window.parent().children();
            reopened.clear();
        }
        // With a pile of A, B and C, C keeps height 2 even if A has been destroyed by the time C
        // is remembered.
        windows[key] = {window.position(), std::ranges::find(pile, window) - pile.begin()};
    }

    /// Under the reopened windows that stood higher.
    void restack(const Widget& window, qsizetype height)
    {
        pile.clear();
        std::erase_if(reopened, [](const auto& entry) { return !entry.second; });
        // Finds the nearest window above. With reopened heights 2, 7 and 9 and a `height` of 5,
        // the 2 counts as the maximum, so 7 is chosen and the window goes right under it.
        const auto higher = std::ranges::min_element(reopened, {}, [&](const auto& entry) {
            return entry.first > height ? entry.first : std::numeric_limits<qsizetype>::max();
        });
        // If none stood higher, all entries count as the maximum and the first one is returned, so
        // its height must be checked again.
        if (higher != reopened.end() && higher->first > height) {
            const std::vector<Widget> siblings = window.parent().children();
            window.setParent(window.parent(), int(std::ranges::find(siblings, higher->second) - siblings.begin()));
        }
        reopened.emplace_back(height, window);
    }
};

/// What each window's channel brought since the window was last closed, by module and layout.
struct ChannelReplays {
    /// Enough for a window's opening and its pages; past it, older copies of a repeated tag go first.
    static constexpr size_t Limit = 256;

    struct Log {
        std::vector<std::pair<QString, QString>> messages;
        // Whether the window was visible after the last message was handled.
        bool shown = false;

        void add(const Message& message)
        {
            const QString tag = message.head().tag();
            messages.emplace_back(tag, message.text());
            if (messages.size() <= Limit)
                return;
            QHash<QString, int> perTag;
            for (const auto& [tag, text] : messages)
                ++perTag[tag];
            const auto repeated =
                std::ranges::find_if(messages, [&perTag](const auto& entry) { return perTag.value(entry.first) > 1; });
            // Only one entry goes for each one added, which holds the log at the limit. After one
            // "open" and 256 "page" messages, the oldest "page" is dropped and "open" stays; if no
            // tag repeats, the oldest message goes.
            messages.erase(repeated != messages.end() ? repeated : messages.begin());
        }
    };
    std::map<QString, Log> windows;
};

} // namespace

ModuleScope::ModuleScope(Module& module) : Scope(module.scheduler()), m_module(module) {}

Client& ModuleScope::client() const
{
    return m_module.client();
}

const QString& ModuleScope::folder() const
{
    return m_module.descriptor().folder;
}

Widget ModuleScope::own(const Widget& widget)
{
    own(widget.ownership());
    return widget;
}

void ModuleScope::onGameStart(Action handler, Order order)
{
    // Passed as a copy, since the handler may also be called right below, for a module that is
    // loaded in the middle of a game.
    on(client().game().started, handler, order);
    if (client().game().isOnline())
        handler();
}

void ModuleScope::onGameEnd(Action handler, Order order)
{
    on(client().game().ended, std::move(handler), order);
}

Channel ModuleScope::channel(int opcode, Delivery delivery, Routing routing)
{
    // Shared between the opcode's callback and the returned `Channel`, so that routes added to the
    // channel later are found when a message arrives.
    const auto routes = std::make_shared<Channel::Routes>(routing);
    const auto joiner = std::make_shared<PartJoiner>();
    ExtendedChannels& channels = m_module.lib().channels();
    channels.registerExtendedOpcode(opcode, [=](const QString& text) {
        // An unfinished message yields nothing and waits for its other parts. With other
        // deliveries each text is dispatched as it comes, even an empty one.
        if (const auto whole = delivery == MultiPart ? joiner->joinParts(text) : text)
            routes->dispatch(Message(*whole));
    });
    onExit([&channels, opcode] { channels.unregisterExtendedOpcode(opcode); });
    // Parts left over from a message that the game's end cut off must not be joined to the next
    // game's. The joiner is reset in place because the callback holds the same one.
    if (delivery == MultiPart)
        onGameEnd([joiner] { *joiner = {}; });
    return Channel(client().game(), opcode, routes);
}

Ticket ModuleScope::messageMode(MessageMode mode, std::function<void(MessageMode, const QString&)> handler)
{
    return own(m_module.lib().messageModes().registerMessageMode(mode, std::move(handler)));
}

Ticket ModuleScope::key(const QString& combo, KeyHandler handler, KeyPhase phase)
{
    return own(client().ui().keys().bind(combo, std::move(handler), std::nullopt, phase));
}

Ticket ModuleScope::key(const Widget& owner, const QString& combo, KeyHandler handler, KeyPhase phase)
{
    return own(client().ui().keys().bind(combo, std::move(handler), owner, phase));
}

Widget ModuleScope::create(const QString& layout, const Widget& parent)
{
    return own(client().ui().create(layout, parent, {folder()}));
}

FeatureWindow ModuleScope::window(const QString& layout, std::function<void(const Widget&)> wire)
{
    const FeatureWindow window = rememberedWindow(
        layout,
        [this] {
            // Asked when the window is built, not when it is declared, because the module that
            // provides the screen may not be there yet.
            const auto* screen = client().service<GameScreen>();
            return screen ? screen->getRootPanel() : client().ui().root();
        },
        std::move(wire));
    // After the module's own handlers, which close the window in their way while it is still shown.
    onGameEnd([window] { window.hide(); }, Order::Last);
    return window;
}

FeatureWindow ModuleScope::clientWindow(const QString& layout, std::function<void(const Widget&)> wire)
{
    // Unlike `window`, this adds no handler that hides it at the game's end.
    return rememberedWindow(
        layout, [this] { return client().ui().root(); }, std::move(wire));
}

FeatureWindow ModuleScope::rememberedWindow(const QString& layout, std::function<Widget()> parent,
                                            std::function<void(const Widget&)> wire)
{
    // One for the window of the day, which a new build replaces.
    const auto remembering = std::make_shared<Subscription>();
    const FeatureWindow window(
        [this, layout, remembering, parent = std::move(parent)] {
            const Widget made = create(layout, parent());
            // Before the widget goes: a reload finds the window open, while the game's end has hidden it.
            *remembering = onExit([&game = client().game(), made, key = folder() + u'/' + layout] {
                if (game.isOnline() && made.isShown())
                    game.keptForGame<OpenWindows>()->remember(key, made);
            });
            return made;
        },
        std::move(wire));
    onExit([window] { window.retire(); });
    return window;
}

void ModuleScope::prepareAtGameStart(const FeatureWindow& window, std::function<void(const Widget&)> prepare)
{
    onGameStart([window, prepare = std::move(prepare)] {
        // The widget is asked for even if `prepare` is empty.
        if (const Widget made = window.widget(); made && prepare)
            prepare(made);
    });
}

void ModuleScope::reopenAfterReload(const FeatureWindow& window, const QString& layout, const Action& reopen)
{
    Game& game = client().game();
    // The unloading is over once modules set up their windows again, so the next reload must start
    // with a fresh list.
    game.keptForGame<OpenWindows>()->pile.clear();
    // Once every module is back, so that the panels made at their start lie under the windows as before.
    defer([this, &game, window, key = folder() + u'/' + layout, reopen] {
        OpenWindows& open = *game.keptForGame<OpenWindows>();
        const auto found = open.windows.find(key);
        if (found == open.windows.end() || !game.isOnline())
            return;
        // Copied before the entry is erased, which makes each remembered place good for one
        // reopening only.
        const OpenWindows::Place place = found->second;
        open.windows.erase(found);
        const auto settle = [&game, window, place] {
            // A window where its layout puts it, such as in the middle, keeps following the layout.
            const Widget made = window.widget();
            if (made.position() != place.position)
                made.setPosition(place.position);
            game.keptForGame<OpenWindows>()->restack(made, place.height);
        };
        reopen();
        if (window.isVisible())
            return settle();
        // Some windows show only once the server has answered, and are raised after they show.
        own(window.widget().watch("visible", [this, window, settle, settled = std::make_shared<bool>(false)] {
            // Only the first showing settles the window; if the player closes and opens it later,
            // it isn't moved back.
            if (window.isVisible() && !std::exchange(*settled, true))
                defer(settle);
        }));
    });
}

void ModuleScope::reopenAfterReload(const FeatureWindow& window, const QString& layout, const Channel& channel,
                                    Action show)
{
    // Logging is set up even if the window wasn't open, so that the next reload has something to
    // replay.
    keepForReload(window, layout, channel);
    Game& game = client().game();
    reopenAfterReload(
        window, layout,
        [&game, &lib = m_module.lib(), window, channel, key = folder() + u'/' + layout, show = std::move(show)] {
            if (show)
                show();
            ChannelReplays::Log& log = game.keptForGame<ChannelReplays>()->windows[key];
            // Taken out before the replay, because handlers that run during it may change the
            // stored log.
            const auto messages = std::exchange(log.messages, {});
            log.shown = false;
            // Lasts to the end of the reopening, so it covers the final `show` too.
            const GameLib::Replaying quiet(lib);
            for (const auto& [tag, text] : messages) {
                // Checked for each message, since the one before may have ended the game.
                if (game.isOnline())
                    channel.replay(Message(text));
            }
            if (game.isOnline() && !window.isVisible())
                window.show();
        });
}

void ModuleScope::keepForReload(const FeatureWindow& window, const QString& layout, const Channel& channel)
{
    Game& game = client().game();
    const QString key = folder() + u'/' + layout;
    // For example, a message that opens the window is logged while `shown` is false and leaves it
    // true. If the player then closes the window, the next message finds `shown` true but the
    // window hidden, so the old log is dropped and a new one begins with that message.
    channel.keep([&game, window, key](const Message& message, const std::function<void()>& handle) {
        const bool shownBefore = window.isVisible();
        {
            // The block ends this reference before the handler runs; afterwards the log is looked
            // up again.
            ChannelReplays::Log& log = game.keptForGame<ChannelReplays>()->windows[key];
            // Closed since the last message: what follows belongs to its next opening.
            if (log.shown && !shownBefore)
                log.messages.clear();
            log.add(message);
        }
        handle();
        // A handler may have ended the game, and with it the log.
        ChannelReplays::Log& log = game.keptForGame<ChannelReplays>()->windows[key];
        // The handler closed the window, so nothing is left to replay, not even the message that
        // closed it.
        if (shownBefore && !window.isVisible())
            log.messages.clear();
        log.shown = window.isVisible();
    });
}

Widget ModuleScope::box(const MessageBox& box)
{
    return own(box.display(client().ui()));
}

Widget ModuleScope::infoBox(const QString& title, const QString& text, Action onOk)
{
    return box({title, text, {{m_module.tr("Ok"), std::move(onOk)}}, MessageBox::Kind::Information});
}

Widget ModuleScope::errorBox(const QString& title, const QString& text, Action onOk)
{
    return box({title, text, {{m_module.tr("Ok"), std::move(onOk)}}, MessageBox::Kind::Error});
}

Widget ModuleScope::cancelBox(const QString& title, const QString& text, Action onCancel)
{
    return box({title, text, {{m_module.tr("Cancel"), std::move(onCancel)}}, MessageBox::Kind::Waiting});
}

Widget ModuleScope::confirm(const QString& title, const QString& text, Action onYes, Action onNo)
{
    return question({title, text, {{m_module.tr("Yes"), std::move(onYes)}, {m_module.tr("No"), std::move(onNo)}}});
}

Widget ModuleScope::confirmYesRight(const QString& title, const QString& text, Action onYes)
{
    // The button numbers are positions in the list: Enter takes 1, "Yes", and Escape takes 0,
    // "No".
    return question({.title = title,
                     .text = text,
                     .buttons = {{m_module.tr("No"), {}}, {m_module.tr("Yes"), std::move(onYes)}},
                     .enterButton = 1,
                     .escapeButton = 0});
}

Widget ModuleScope::question(const MessageBox& asked)
{
    // A scope shows one question at a time, so a new one replaces the last.
    m_question.destroy();
    m_question = box(asked);
    // Holds the widget itself, not `m_question`, which may stand for a later question by then.
    const auto closeAtEnd = [question = m_question] { question.destroy(); };
    // The subscription is attached to the box, so it is kept with the question it closes.
    return m_question.attach(std::make_shared<Subscription>(client().game().ended.subscribe(closeAtEnd)));
}

} // namespace velmo
