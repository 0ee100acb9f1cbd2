#include "engine/ui/ui.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/ui/cursors.h"
#include "engine/ui/focus.h"
#include "engine/ui/graphics.h"
#include "engine/ui/item_widget.h"
#include "engine/ui/keys.h"
#include "engine/ui/layouts.h"
#include "engine/ui/map_view.h"
#include "engine/ui/mini_window.h"
#include "engine/ui/minimap_view.h"
#include "engine/ui/mouse.h"
#include "engine/ui/panel_layer.h"
#include "engine/ui/thing_view.h"
#include "engine/ui/virtual_list.h"
#include "engine/ui/widget_state.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickGraphicsConfiguration>
#include <QQuickWindow>
#include <QTimer>

namespace velmo {
namespace {

void registerTypes()
{
    qmlRegisterUncreatableType<WidgetState>("Velmo", 1, 0, "Ui", "Ui is attached to items");
    qmlRegisterType<VirtualList>("Velmo", 1, 0, "VirtualList");
    qmlRegisterType<PanelLayer>("Velmo", 1, 0, "PanelLayer");
    qmlRegisterType<MapView>("Velmo", 1, 0, "MapView");
    qmlRegisterType<MinimapView>("Velmo", 1, 0, "MinimapView");
    qmlRegisterType<ItemView>("Velmo", 1, 0, "ItemView");
    qmlRegisterType<CreatureView>("Velmo", 1, 0, "CreatureView");
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
}

/// Gives our routers the input before Qt's own delivery sees it.
class Window : public QQuickWindow {
public:
    explicit Window(Ui& ui) : ui(&ui)
    {
        // Everything is drawn in order, and no clip is turned, so neither a depth nor a stencil buffer would change
        // a pixel; without a GPU, clearing them and testing against them cost a tenth of each frame.
        QSurfaceFormat surface = format();
        surface.setDepthBufferSize(0);
        surface.setStencilBufferSize(0);
        setFormat(surface);
        // A fresh configuration: detaching a copy of the window's own leaks its private part in the Qt we build on.
        QQuickGraphicsConfiguration configuration;
        configuration.setDepthBufferFor2D(false);
        setGraphicsConfiguration(configuration);
        m_retry.setSingleShot(true);
        QObject::connect(&m_retry, &QTimer::timeout, this, [this] {
            drawsAtOnce = true;
            requestUpdate();
        });
    }

    /// Null while the toolkit is being taken down.
    Ui* ui;
    /// When the map's next frame is due, on the scheduler's clock.
    Millis pacedFrame{0};
    /// A frame forced by `Ui::settle`, or one that has waited its turn.
    bool drawsAtOnce = false;

protected:
    bool event(QEvent* event) override
    {
        if (!ui || !route(*event))
            return QQuickWindow::event(event);
        event->setAccepted(event->type() != QEvent::Close);
        return true;
    }

private:
    /// A frame asked for just before the map's own is left to it. Should the map's frame not come (the map is hidden,
    /// or the game ends), the frame is asked for again when it would have.
    bool waitsForMap()
    {
        const Millis wait = pacedFrame - ui->scheduler().now();
        if (std::exchange(drawsAtOnce, false) || wait <= 0ms || wait > Ui::MaxPacedWait)
            return false;
        if (!m_retry.isActive())
            m_retry.start(wait + 1ms);
        return true;
    }

    bool route(QEvent& event)
    {
        switch (event.type()) {
        case QEvent::UpdateRequest:
            if (waitsForMap())
                return true;
            m_retry.stop();
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const bool taken = ui->keys().handle(static_cast<QKeyEvent&>(event));
            ui->mouse().refreshHover();
            return taken;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return ui->mouse().handle(static_cast<QMouseEvent&>(event));
        case QEvent::Wheel:
            return ui->mouse().handle(static_cast<QWheelEvent&>(event));
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            return ui->mouse().handle(static_cast<QTouchEvent&>(event));
        case QEvent::Enter:
            return true;
        case QEvent::Leave:
            ui->mouse().leave();
            return true;
        case QEvent::FocusOut:
            ui->keys().releaseAll();
            return false;
        case QEvent::Close:
            ui->closing.raise();
            return true;
        default:
            return false;
        }
    }

    QTimer m_retry;
};

} // namespace

/// In the order in which they can be built; widgets go before the engine that made them.
struct Ui::Parts {
    explicit Parts(Ui& ui)
        : layouts(ui), window(ui), graphics(window, ui.services()), cursors(window), keys(ui.scheduler(), focus),
          mouse(ui), miniWindows(ui)
    {}

    /// Not by its child items: an item with a layer takes the one that shows the layer with it.
    void emptyGraveyard() { qDeleteAll(QObjectList(graveyard.children())); }

    Layouts layouts;
    Window window;
    Graphics graphics;
    Cursors cursors;
    Focus focus;
    Keys keys;
    Mouse mouse;
    MiniWindows miniWindows;
    ItemBehaviour itemBehaviour;
    QQuickItem root{window.contentItem()};
    QQuickItem overlay{window.contentItem()};
    /// Holds destroyed widgets until they are freed, so that their bindings still find a parent.
    QQuickItem graveyard;
};

Ui::Ui(const Services& services)
    : imageSetter([](const Widget& widget, const QString& path) { widget.set("image", path); }), m_services(services)
{
    [[maybe_unused]] static const bool registered = (registerTypes(), true);
    m_parts = std::make_unique<Parts>(*this);
    m_parts->root.setObjectName("root");
    m_parts->overlay.setObjectName("overlay");

    Window& window = m_parts->window;
    window.setColor(Qt::black);
    const auto fillWindow = [this] {
        for (QQuickItem* layer : {&m_parts->root, &m_parts->overlay})
            layer->setSize(m_parts->window.size());
    };
    QObject::connect(&window, &QWindow::widthChanged, &m_parts->root, fillWindow);
    QObject::connect(&window, &QWindow::heightChanged, &m_parts->root, fillWindow);
    QObject::connect(&window, &QQuickWindow::afterFrameEnd, &m_parts->root, [this] { m_parts->layouts.frameShown(); });
    QObject::connect(&window, &QQuickWindow::activeFocusItemChanged, &m_parts->root,
                     [this] { focus().follow(Widget(m_parts->window.activeFocusItem())); });
}

Ui::~Ui()
{
    mouse().cancel();
    overlay().clear();
    root().clear();
    m_parts->emptyGraveyard();
    // Repeaters delete their items later, and those must go before the engine too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The software backend frees the textures of its pictures only in a frame.
    if (!graphics().isAccelerated()) {
        m_parts->window.releaseResources();
        settle();
    }
    m_parts->window.disconnect(&m_parts->root);
    m_parts->window.ui = nullptr;
}

Ui* Ui::of(const QQuickItem* item)
{
    return item && item->window() ? static_cast<Window*>(item->window())->ui : nullptr;
}

QWindow& Ui::window() const
{
    return m_parts->window;
}

Keys& Ui::keys() const
{
    return m_parts->keys;
}

Mouse& Ui::mouse() const
{
    return m_parts->mouse;
}

Focus& Ui::focus() const
{
    return m_parts->focus;
}

Cursors& Ui::cursors() const
{
    return m_parts->cursors;
}

Graphics& Ui::graphics() const
{
    return m_parts->graphics;
}

MiniWindows& Ui::miniWindows() const
{
    return m_parts->miniWindows;
}

ItemBehaviour& Ui::itemBehaviour() const
{
    return m_parts->itemBehaviour;
}

Widget Ui::root() const
{
    return Widget(&m_parts->root);
}

Widget Ui::overlay() const
{
    return Widget(&m_parts->overlay);
}

void Ui::importStyle(const QString& path)
{
    m_parts->layouts.importStyle(path);
}

bool Ui::importTheme(const QString& path)
{
    return m_parts->layouts.importTheme(path);
}

void Ui::clearCaches()
{
    // Only layouts that no widget uses any more can be forgotten.
    m_parts->emptyGraveyard();
    m_services.resources.clearCache();
    m_parts->layouts.clearCache();
}

Widget Ui::create(const QString& style, const Widget& parent, const QStringList& folders)
{
    const QString path = m_parts->layouts.locate(style, folders);
    if (path.isEmpty()) {
        log::fault("Unable to find %s.qml in %s or among the styles", style, folders.join(", "));
        return {};
    }
    QQmlComponent* component = m_parts->layouts.component(path);
    const Widget widget = component ? instantiate(*component, parent) : Widget();
    if (widget)
        WidgetState::of(widget)->folder = path.section(u'/', 0, -2);
    return widget;
}

void Ui::compileAhead(const QStringList& styles, const QStringList& folders)
{
    for (const QString& style : styles) {
        const QString path = m_parts->layouts.locate(style, folders);
        if (!path.isEmpty())
            m_parts->layouts.compileAhead(path);
    }
}

Widget Ui::instantiate(QQmlComponent& component, const Widget& parent)
{
    if (!parent)
        return {};
    QQmlContext* context = component.creationContext();
    QObject* object = component.beginCreate(context ? context : component.engine()->rootContext());
    m_parts->layouts.widgetMade();
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item) {
        // Before its bindings first run, so that they can read `parent`.
        const WidgetState* state = WidgetState::find(parent);
        QQuickItem* holder = state && state->content ? state->content.data() : parent.item();
        item->setParent(holder);
        item->setParentItem(holder);
    }
    if (object)
        component.completeCreate();
    if (!item) {
        log::fault("Unable to make a widget of %s: %s", component.url().path(), component.errorString().simplified());
        delete object;
    }
    return Widget(item);
}

void Ui::destroy(const Widget& widget)
{
    const bool hadFocus = widget.hasFocus();
    QQuickItem* item = widget.item();
    item->setParentItem(&m_parts->graveyard);
    item->setParent(&m_parts->graveyard);
    item->deleteLater();
    if (hadFocus)
        focus().restore();
}

void Ui::settle()
{
    m_parts->window.drawsAtOnce = true;
    QEvent frame(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&m_parts->window, &frame);
}

void Ui::paceFrames(Millis due)
{
    m_parts->window.pacedFrame = due;
}

void Ui::drawPacedFrame()
{
    m_parts->window.drawsAtOnce = true;
    m_parts->window.requestUpdate();
}

bool Ui::isWarmingUp() const
{
    return m_parts->layouts.isWarmingUp();
}

QImage Ui::screenshot()
{
    return m_parts->window.grabWindow();
}

} // namespace velmo
