#include "startup/startup.h"

#include "engine/core/application.h"
#include "engine/core/resources.h"
#include "engine/net/credential_cipher.h"
#include "engine/render/picture.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QWindow>

VELMO_MODULE(startup, velmo::startup::Startup)

namespace velmo::startup {
namespace {

QRect scaled(QRect rect, double factor)
{
    return {rect.topLeft() * factor, rect.size() * factor};
}

} // namespace

void Startup::init()
{
    scope().on(client().application().exiting, [this] { exit(); });
    restoreWindow();
    bindMachineIdentifier();
}

void Startup::terminate()
{
    trackGeometry();
    const bool maximized = ui().window().windowStates().testFlag(Qt::WindowMaximized);
    storeGeometry(settings(), m_display, scaled(m_unmaximized, m_display.density), maximized);
    settings().save();
}

void Startup::exit()
{
    log::info("Exiting application..");
}

void Startup::restoreWindow()
{
    QWindow& window = ui().window();
    const bool isX11 = QGuiApplication::platformName() == u"xcb";
    const double density = isX11 ? window.devicePixelRatio() : 1;
    m_display = {window.screen()->size() * density, density, isX11, isPhone()};

    // Layouts are measured in scaled pixels, so their minimum is too.
    window.setMinimumSize(minimumSize({window.screen()->size(), 1, isX11, isPhone()}));
    m_unmaximized = scaled(restoredGeometry(settings(), m_display), 1 / density);
    m_unmaximized.setSize(m_unmaximized.size().expandedTo(window.minimumSize()));
    // After a reload the window is still where the player has it.
    if (!window.isVisible()) {
        window.setGeometry(m_unmaximized);
        if (settings().boolean("window-maximized"))
            window.setWindowStates(Qt::WindowMaximized);
    }
    window.setTitle(Application::name);
    window.setIcon(QPixmap::fromImage(readPng(resources().resolvePicture("/images/clienticon"))));

    // A window manager resizes first and reports the maximised state after, so the size is read a moment later.
    const Action track = scope().coalesce([this] { trackGeometry(); }, 200ms);
    for (const auto changed : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        connect(&window, changed, this, track);
}

void Startup::trackGeometry()
{
    if (ui().window().windowStates() == Qt::WindowNoState)
        m_unmaximized = ui().window().geometry();
}

void Startup::bindMachineIdentifier()
{
    CredentialCipher& cipher = client().cipher();
    // A new one is written with the other settings, at their next save: writing them now would keep the first
    // start's window waiting for the disk.
    if (!cipher.setMachineUuid(settings().text("uuid")))
        settings().set("uuid", cipher.machineUuid());
}

} // namespace velmo::startup
