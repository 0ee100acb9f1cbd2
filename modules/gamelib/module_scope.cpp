#include "gamelib/module_scope.h"

#include "gamelib/game_screen.h"
#include "gamelib/gamelib.h"

namespace velmo {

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
    on(client().game().started, handler, order);
    if (client().game().isOnline())
        handler();
}

void ModuleScope::onGameEnd(Action handler, Order order)
{
    on(client().game().ended, std::move(handler), order);
}

Channel ModuleScope::channel(int opcode, Delivery delivery)
{
    const auto routes = std::make_shared<Channel::Routes>();
    const auto joiner = std::make_shared<PartJoiner>();
    ExtendedChannels& channels = m_module.lib().channels();
    channels.registerExtendedOpcode(opcode, [=](const QString& text) {
        if (const auto whole = delivery == MultiPart ? joiner->joinParts(text) : text)
            routes->dispatch(Message(*whole));
    });
    onExit([&channels, opcode] { channels.unregisterExtendedOpcode(opcode); });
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
    const FeatureWindow window(
        [this, layout] {
            const auto* screen = client().service<GameScreen>();
            return create(layout, screen ? screen->getRootPanel() : client().ui().root());
        },
        std::move(wire));
    onGameEnd([window] { window.hide(); });
    onExit([window] { window.retire(); });
    return window;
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
    m_question.destroy();
    m_question = box({title, text, {{m_module.tr("Yes"), std::move(onYes)}, {m_module.tr("No"), std::move(onNo)}}});
    const auto closeAtEnd = [question = m_question] { question.destroy(); };
    return m_question.attach(std::make_shared<Subscription>(client().game().ended.subscribe(closeAtEnd)));
}

} // namespace velmo
