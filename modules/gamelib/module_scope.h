#pragma once

#include "engine/client/client.h"
#include "engine/core/scope.h"
#include "engine/ui/keys.h"
#include "engine/ui/message_box.h"
#include "engine/world/message_mode.h"
#include "gamelib/channel.h"
#include "gamelib/feature_window.h"

namespace velmo {

class Module;

/// Makes what a module needs, and owns it: nothing made here outlives the scope.
class ModuleScope : public Scope {
public:
    explicit ModuleScope(Module& module);

    /// The module's folder, as a resource path.
    const QString& folder() const;

    using Scope::own;
    Widget own(const Widget& widget);

    /// Runs at every game start, and at once when the game is running already.
    void onGameStart(Action handler, Order order = Order::Back);
    /// Runs at every game end.
    void onGameEnd(Action handler, Order order = Order::Back);

    /// An extended-message channel whose handlers, added with `Channel::on`, last as long as this scope.
    Channel channel(int opcode, Delivery delivery = SinglePart, Routing routing = ByFirstLine);
    /// The server's text messages of one mode.
    Ticket messageMode(MessageMode mode, std::function<void(MessageMode, const QString&)> handler);

    /// A key of the whole client.
    Ticket key(const QString& combo, KeyHandler handler, KeyPhase phase = KeyPhase::Down);
    /// A key that acts while the focus is on `owner` or inside it.
    Ticket key(const Widget& owner, const QString& combo, KeyHandler handler, KeyPhase phase = KeyPhase::Down);

    /// A widget from a layout in the module's folder, or from a stock style.
    Widget create(const QString& layout, const Widget& parent);
    /// A window of the game screen that is built when first needed, wired once by `wire`, and hidden at game end.
    FeatureWindow window(const QString& layout, std::function<void(const Widget&)> wire);
    /// A window of the client's own, over everything and open in and out of games, which a reload also reopens.
    FeatureWindow clientWindow(const QString& layout, std::function<void(const Widget&)> wire);
    /// Builds the window, hidden, at every game start, and then `prepare` with it: the largest windows are made with
    /// the game screen, so that their first opening only fills them.
    void prepareAtGameStart(const FeatureWindow& window, std::function<void(const Widget&)> prepare = {});
    /// A window that was open when the modules were reloaded during a game is opened again by `reopen`, in its place.
    /// Call it once the module is ready to draw the window.
    void reopenAfterReload(const FeatureWindow& window, const QString& layout, const Action& reopen);
    /// The same for a window that the server fills: the messages that `channel` brought since the window was last
    /// closed are kept for the game, and a reload reads them again. `show`, when given, opens the window first without
    /// asking the server anything, and the messages then fill it; without it the messages open the window, or else
    /// the window's own show does.
    void reopenAfterReload(const FeatureWindow& window, const QString& layout, const Channel& channel,
                           Action show = {});
    /// Keeps the messages of a channel made anew at each game start for the reopening above.
    void keepForReload(const FeatureWindow& window, const QString& layout, const Channel& channel);

    Widget box(const MessageBox& box);
    Widget infoBox(const QString& title, const QString& text, Action onOk = {});
    Widget errorBox(const QString& title, const QString& text, Action onOk = {});
    Widget cancelBox(const QString& title, const QString& text, Action onCancel);
    /// A Yes/No question. It replaces the scope's previous one, and closes at game end.
    Widget confirm(const QString& title, const QString& text, Action onYes, Action onNo = {});
    /// The same question in the oldest windows' form: "No" on the left and "Yes" at the right. Enter still
    /// answers Yes and Escape No.
    Widget confirmYesRight(const QString& title, const QString& text, Action onYes);

    /// Offers an interface to the modules that loaded earlier.
    template<typename Interface>
    void provide(std::type_identity_t<Interface>& provider)
    {
        own(client().provide<Interface>(provider));
    }

private:
    FeatureWindow rememberedWindow(const QString& layout, std::function<Widget()> parent,
                                   std::function<void(const Widget&)> wire);
    Client& client() const;
    Widget question(const MessageBox& asked);

    Module& m_module;
    Widget m_question;
};

} // namespace velmo
