#include "engine/ui/layouts.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/translator.h"
#include "engine/ui/graphics.h"
#include "engine/ui/palette.h"
#include "engine/ui/popup_menu.h"
#include "engine/ui/tinted_pictures.h"
#include "engine/ui/ui.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>

namespace velmo {
namespace {

QUrl urlOf(const QString& realPath)
{
    return realPath.startsWith(u':') ? QUrl("qrc" + realPath) : QUrl::fromLocalFile(realPath);
}

/// Qt's type registry belongs to the process, and outlives reloads and clients.
bool isNewRegistration(const QString& name, const QUrl& url)
{
    static std::map<QString, QUrl> registered;
    return std::exchange(registered[name], url) != url;
}

} // namespace

Layouts::Layouts(Ui& ui) : m_ui(ui)
{
    m_engine.rootContext()->setContextObject(this);
    m_engine.addImageProvider(TintedPictures::Name, new TintedPictures);
    // Qt's loader has a thread of its own, and so reads its plugins while the window loads the graphics driver.
    auto* imports = new QQmlComponent(&m_engine, &m_engine);
    imports->loadUrl(urlOf(ui.services().resources.resolve("/data/imports.qml")), QQmlComponent::Asynchronous);
    // So does the font database, which the first text would otherwise wait for. Its functions are thread-safe.
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
}

Layouts::~Layouts() = default;

void Layouts::importStyle(const QString& path)
{
    const QString name = QFileInfo(path).completeBaseName();
    const QUrl url = urlOf(m_ui.services().resources.resolve(path));
    m_stockStyles[name] = path;
    if (isNewRegistration(name, url))
        qmlRegisterType(url, "Velmo", 1, 0, qPrintable(name));
}

bool Layouts::importTheme(const QString& path)
{
    if (!m_ui.services().resources.exists(path))
        return false;
    const QUrl url = urlOf(m_ui.services().resources.resolve(path));
    if (isNewRegistration("Theme", url))
        qmlRegisterSingletonType(url, "Velmo", 1, 0, "Theme");
    return component(path) != nullptr;
}

void Layouts::clearCache()
{
    m_components.clear();
    m_ahead.clear();
    m_fileExists.clear();
    m_engine.collectGarbage();
    m_engine.trimComponentCache();
    ++m_generation;
    Q_EMIT cacheCleared();
}

QString Layouts::locate(const QString& style, const QStringList& folders)
{
    for (const QString& folder : folders) {
        const QString path = format("%s/%s.qml", folder, style);
        if (!m_fileExists.contains(path))
            m_fileExists[path] = m_ui.services().resources.exists(path);
        if (m_fileExists[path])
            return path;
    }
    return m_stockStyles.contains(style) ? m_stockStyles.at(style) : QString();
}

QQmlComponent* Layouts::component(const QString& path)
{
    auto& component = m_components[path];
    if (!component) {
        component = std::make_unique<QQmlComponent>(&m_engine, urlOf(m_ui.services().resources.resolve(path)));
        if (!component->isReady())
            log::fault("Unable to load %s: %s", path, component->errorString().simplified());
    }
    return component->isReady() ? component.get() : nullptr;
}

void Layouts::compileAhead(const QString& path)
{
    if (!isCompiled(path) && std::ranges::find(m_ahead, path) == m_ahead.end())
        m_ahead.push_back(path);
}

void Layouts::compileNextAhead()
{
    m_compilingAhead = !m_ahead.empty();
    if (!m_compilingAhead)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A file compiled since it was named costs nothing here.
            if (!m_ahead.empty()) {
                component(m_ahead.front());
                m_ahead.pop_front();
            }
            compileNextAhead();
        },
        Qt::QueuedConnection);
}

void Layouts::frameShown()
{
    WarmMemory::preferSmallPages();
    if (m_glyphs)
        makeGlyphs();
    else if (!m_glyphsMade && !m_glyphsDue.active())
        m_glyphsDue = m_ui.scheduler().after(GlyphsDelay, [this] { startGlyphs(); });
    if (!m_compilingAhead)
        compileNextAhead();
    if (!m_madeSinceCollection || m_collectionQueued || m_ui.scheduler().now() - m_collected < CollectionInterval)
        return;
    m_collectionQueued = true;
    // On Qt's next turn rather than the scheduler's: what matters is the process's own pause, which a scenario's
    // clock does not see.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_collectionQueued = m_madeSinceCollection = false;
            m_collected = m_ui.scheduler().now();
            m_engine.collectGarbage();
            m_warm.restart();
            touchWarmReserve();
            // Memory handed back costs a page fault when it is used again, so it waits for a pause in making widgets.
            // What the process frees stays with the allocator, in holes between live blocks and in the arenas of the
            // threads that freed it, and still counts as the process's memory until it is handed back.
            QTimer::singleShot(TrimDelay, this, [this] {
                if (!m_madeSinceCollection)
                    handBackFreed();
            });
        },
        Qt::QueuedConnection);
}

void Layouts::startGlyphs()
{
    // The software renderer draws text with a cache of its own, which has none of this cost.
    QQmlComponent* glyphs = m_ui.graphics().isAccelerated() ? component("/data/glyphs.qml") : nullptr;
    QObject* made = glyphs ? glyphs->create() : nullptr;
    m_glyphs.reset(qobject_cast<QQuickItem*>(made));
    if (!m_glyphs) {
        delete made;
        m_glyphsMade = true;
        return;
    }
    m_glyphs->setParentItem(static_cast<QQuickWindow&>(m_ui.window()).contentItem());
}

void Layouts::makeGlyphs()
{
    const int step = m_glyphs->property("step").toInt() + 1;
    if (step < m_glyphs->property("steps").toInt()) {
        m_glyphs->setProperty("step", step);
        return;
    }
    m_glyphs.release()->deleteLater();
    m_glyphsMade = true;
    // Qt held a copy of a face's glyphs for each glyph it added in a frame, and freed them in holes.
    handBackFreed();
}

void Layouts::handBackFreed()
{
    m_warm.giveBackFreed();
    touchWarmReserve();
}

void Layouts::touchWarmReserve()
{
    if (std::exchange(m_touchingReserve, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_touchingReserve = false;
            if (m_warm.touchStep())
                touchWarmReserve();
        },
        Qt::QueuedConnection);
}

QVariantMap Layouts::colors()
{
    using namespace palette;
    QVariantMap colors;
    for (const auto& [name, color] : std::initializer_list<std::pair<const char*, Color>>{{"gold", gold},
                                                                                          {"success", success},
                                                                                          {"failure", failure},
                                                                                          {"text", text},
                                                                                          {"quiet", quiet},
                                                                                          {"hint", hint},
                                                                                          {"line", line},
                                                                                          {"ready", ready},
                                                                                          {"warning", warning},
                                                                                          {"alarm", alarm},
                                                                                          {"highlight", highlight},
                                                                                          {"muted", muted},
                                                                                          {"dim", dim},
                                                                                          {"idle", idle},
                                                                                          {"frame", frame},
                                                                                          {"readyLine", readyLine},
                                                                                          {"faintLine", faintLine},
                                                                                          {"accent", accent}})
        colors.insert(name, color.toQColor());
    return colors;
}

bool Layouts::cachePanels() const
{
    // At a fractional scale a layer's pixels would not meet the screen's.
    const auto isWhole = [](const QScreen* screen) { return std::fmod(screen->devicePixelRatio(), 1) == 0; };
    return m_ui.graphics().isAccelerated() && std::ranges::all_of(QGuiApplication::screens(), isWhole);
}

QUrl Layouts::pictureUrl(const QString& path) const
{
    const QString file = m_ui.services().resources.resolvePicture(path);
    if (file.isEmpty())
        return {};
    QUrl url = urlOf(file);
    url.setQuery(QString::number(m_generation));
    return url;
}

QUrl Layouts::tintedUrl(const QString& path, const QColor& color) const
{
    const QString file = m_ui.services().resources.resolvePicture(path);
    return file.isEmpty() ? QUrl() : TintedPictures::url(file, color, m_generation);
}

QString Layouts::tr(const QString& text) const
{
    return m_ui.services().translator(text);
}

void Layouts::openChoices(QQuickItem* comboBox) const
{
    const Widget box(comboBox);
    PopupMenu menu;
    const QStringList options = box.get("options").toStringList();
    for (int index = 0; index < options.size(); ++index)
        menu.add({.text = options[index],
                  .action = [box, index] { box.call("choose", {index}); },
                  .current = index == box.currentIndex()});
    menu.display(m_ui, box.rect().bottomLeft() + QPoint(0, 3)).set("minimumWidth", box.width());
}

} // namespace velmo
