#pragma once

#include "engine/core/scheduler.h"
#include "engine/core/warm_memory.h"
#include "engine/ui/widget.h"

#include <QQmlEngine>

#include <deque>
#include <map>
#include <memory>

class QQmlComponent;

namespace velmo {

/// Finds and compiles layout files. Its properties and functions are what every layout can use unqualified.
class Layouts : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantMap colors READ colors CONSTANT)
    Q_PROPERTY(bool cachePanels READ cachePanels CONSTANT)
    Q_PROPERTY(int pictureGeneration MEMBER m_generation NOTIFY cacheCleared)

public:
    explicit Layouts(Ui& ui);
    ~Layouts() override;

    void importStyle(const QString& path);
    bool importTheme(const QString& path);
    void clearCache();

    /// The resource path of a style's file; empty when there is none.
    QString locate(const QString& style, const QStringList& folders);
    /// Null when the file is damaged.
    QQmlComponent* component(const QString& path);
    bool isCompiled(const QString& path) const { return m_components.contains(path); }
    /// Compiles the file after the next frame, one file a turn, so that its first widget only has to be made.
    void compileAhead(const QString& path);

    /// Qt collects the layouts' garbage when an allocation finds no room, often while a page is being built, which
    /// then waits for it (5 ms in the PC). Collecting it just after the frame that shows what was made leaves it to
    /// the pause that follows, at most once a second. The memory freed goes back to the system once no widget has been
    /// made for `TrimDelay` after that. After a collection, and after memory is handed back, `WarmReserve` of it is
    /// touched ahead, a step a turn, for the next window to be made in.
    void widgetMade() { m_madeSinceCollection = true; }
    void frameShown();
    static constexpr Millis CollectionInterval = 1s;
    static constexpr Millis TrimDelay = 2s;
    static constexpr std::size_t WarmReserve = std::size_t(8) << 20;
    /// Until the most used faces' glyphs are made: `GlyphsDelay` after the first frame, when the login window has
    /// done its own work, a face and a quarter pixel a frame.
    bool isWarmingUp() const { return !m_glyphsMade; }
    static constexpr Millis GlyphsDelay = 300ms;

    static QVariantMap colors();
    /// For `layer.enabled` of what stays over the map, which would otherwise be drawn piece by piece in every frame.
    bool cachePanels() const;
    /// The address of the picture at a resource path; empty when there is none.
    Q_INVOKABLE QUrl pictureUrl(const QString& path) const;
    Q_INVOKABLE QUrl tintedUrl(const QString& path, const QColor& color) const;
    Q_INVOKABLE QString tr(const QString& text) const;
    /// Drops the menu of a combo box.
    Q_INVOKABLE void openChoices(QQuickItem* comboBox) const;

Q_SIGNALS:
    void cacheCleared();

private:
    void compileNextAhead();
    void touchWarmReserve();
    /// Hands back what the process freed, and touches the reserve again.
    void handBackFreed();
    void startGlyphs();
    void makeGlyphs();

    Ui& m_ui;
    QQmlEngine m_engine;
    /// Draws the letters whose glyphs are being made; it goes before the engine that made it.
    std::unique_ptr<QQuickItem> m_glyphs;
    bool m_glyphsMade = false;
    Timer m_glyphsDue;
    std::map<QString, QString> m_stockStyles;
    std::map<QString, bool> m_fileExists;
    std::map<QString, std::unique_ptr<QQmlComponent>> m_components;
    std::deque<QString> m_ahead;
    bool m_compilingAhead = false;
    bool m_madeSinceCollection = false;
    bool m_collectionQueued = false;
    bool m_touchingReserve = false;
    WarmMemory m_warm{WarmReserve};
    Millis m_collected = -CollectionInterval;
    /// Part of every picture's address, so that Qt's own cache misses after `clearCache`.
    int m_generation = 0;
};

} // namespace velmo
