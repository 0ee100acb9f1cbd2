#pragma once

#include "engine/core/event.h"
#include "engine/core/scheduler.h"
#include "engine/ui/popup_menu.h"
#include "engine/ui/widget.h"

#include <QStringList>

#include <memory>

class QQmlComponent;
class QWindow;

namespace velmo {

class Cursors;
class Focus;
class Game;
class Graphics;
class Keys;
class MiniWindows;
class Mouse;
class Resources;
class Scheduler;
class Settings;
class Things;
class Translator;
struct ItemBehaviour;

/// The window with its widgets, and the input that reaches them.
class Ui {
public:
    /// What the toolkit and its views use of the layers below.
    struct Services {
        Scheduler& scheduler;
        Resources& resources;
        Settings& settings;
        Translator& translator;
        Things& things;
        Game& game;
    };

    explicit Ui(const Services& services);
    ~Ui();

    /// Null for an item that is in no window.
    static Ui* of(const QQuickItem* item);

    const Services& services() const { return m_services; }
    Scheduler& scheduler() const { return m_services.scheduler; }

    QWindow& window() const;
    Keys& keys() const;
    Mouse& mouse() const;
    Focus& focus() const;
    Cursors& cursors() const;
    Graphics& graphics() const;
    MiniWindows& miniWindows() const;
    ItemBehaviour& itemBehaviour() const;

    /// Fills the window and holds everything else.
    Widget root() const;
    /// Lies above the root, for menus, tooltips and what is dragged.
    Widget overlay() const;

    /// Makes a layout file a stock style, which every layout gets with `import Velmo` under the file's name.
    void importStyle(const QString& path);
    /// The same for the singleton `Theme`. False when it does not load.
    bool importTheme(const QString& path);
    /// Forgets loaded layouts and pictures, so that the next ones are read anew.
    void clearCaches();

    /// A widget from the file `style` + ".qml" in the first of `folders` that has it, or from a stock style.
    /// A missing or damaged file is logged and gives an empty handle.
    Widget create(const QString& style, const Widget& parent, const QStringList& folders = {});
    Widget instantiate(QQmlComponent& component, const Widget& parent);
    /// Compiles the styles that `create` would find in `folders`, in the pauses after the next frame.
    void compileAhead(const QStringList& styles, const QStringList& folders = {});
    void destroy(const Widget& widget);

    /// Lays out and draws what has changed, now.
    void settle();
    /// The map draws at its own pace while its world moves, and its next frame is due at `due`. A frame that a
    /// widget asks for less than `MaxPacedWait` before that waits for it, so that the window draws no more often
    /// than the map does (at most at the screen's rate); it waits no longer than that either way.
    void paceFrames(Millis due);
    /// The map's own frame, which waits for nothing.
    void drawPacedFrame();
    static constexpr Millis MaxPacedWait = 17ms;
    /// For some frames after the first, the window makes ahead what a window's first frame would otherwise wait for.
    bool isWarmingUp() const;
    QImage screenshot();

    /// `Widget::setImage`.
    Hook<void(const Widget&, const QString& path)> imageSetter;
    /// Each option of a popup menu as the menu is shown: false leaves it out.
    Hook<bool(const PopupMenu::Option&)> menuOption{[](const PopupMenu::Option&) { return true; }};
    /// The user asks to close the window.
    Event<> closing;

private:
    struct Parts;

    Services m_services;
    std::unique_ptr<Parts> m_parts;
};

} // namespace velmo
