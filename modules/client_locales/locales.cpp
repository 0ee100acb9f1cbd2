#include "client_locales/locales.h"

#include "engine/core/resources.h"
#include "gamelib/constants.h"

VELMO_MODULE(client_locales, velmo::locales::Locales)

namespace velmo::locales {
namespace {

constexpr auto SourceLanguage = "en";

QString quoted(QString text)
{
    return u'"' + text.replace(u'\n', "\\n").replace(u'\t', "\\t").replace(u'"', "\\\"") + u'"';
}

} // namespace

void Locales::init()
{
    installLocales("/locales");
    readModuleTranslations();
    for (const auto& [name, locale] : m_installed)
        reportMissing(locale);

    const QString configured = settings().text("locale", "false");
    if (configured != u"false" && setLocale(configured))
        log::debug("Using configured locale: %s", configured);
    else if (!setLocale("pt"))
        setLocale(SourceLanguage);

    scope().wrap(client().translator().translate, [this](const auto&, const QString& text, Translator::Arguments args) {
        return translate(text, args);
    });
    // Every message is the name of a locale.
    m_channel = scope().channel(ExtendedIds::Locale);
    m_channel.otherwise([this](const Message& message) {
        if (m_installed.contains(message.text()) && setLocale(message.text()))
            client().modules().reloadModules();
    });
    scope().on(game().started, [this] {
        if (m_current)
            sendLocale(m_current->name);
    });
}

void Locales::installLocale(const Locale& locale)
{
    if (locale.name.isEmpty())
        throw std::invalid_argument("Unable to install locale.");
    if (!allowedLocales.empty() && !allowedLocales.contains(locale.name))
        return;
    if (const auto [installed, isNew] = m_installed.try_emplace(locale.name, locale); !isNew)
        installed->second.translation.insert(locale.translation);
}

void Locales::installLocales(const QString& directory)
{
    for (const QString& path : resources().listFiles(directory)) {
        try {
            if (const auto record = resources().readJson(path))
                installLocale(Locale::read(*record));
        } catch (const std::invalid_argument& error) {
            log::error("%s: %s", path, error.what());
        }
    }
}

void Locales::readModuleTranslations()
{
    for (const ModuleDescriptor& module : client().modules().descriptors()) {
        const QJsonObject texts = resources().readJson(module.folder + "/translations.json").value_or(QJsonObject());
        for (auto entry = texts.begin(); entry != texts.end(); ++entry) {
            m_needed.insert(entry.key());
            const QJsonObject languages = entry->toObject();
            // The locale's own file has the last word.
            for (auto& [name, locale] : m_installed) {
                if (!locale.translation.contains(entry.key()))
                    locale.addTranslation(entry.key(), languages[name]);
            }
        }
    }
}

void Locales::reportMissing(const Locale& locale) const
{
    QStringList missing;
    std::ranges::copy_if(m_needed, std::back_inserter(missing),
                         [&](const QString& text) { return !locale.translation.contains(text); });
    if (locale.name == SourceLanguage || missing.isEmpty())
        return;
    log::debug("Locale '%s' is missing %d translations.", locale.name, missing.size());
    for (const QString& text : missing)
        log::debug("[\"%s\"] = \"\",", text);
}

bool Locales::setLocale(const QString& name)
{
    const auto found = m_installed.find(name);
    if (found == m_installed.end()) {
        log::warning("Locale %s does not exist.", name);
        return false;
    }
    if (m_current == &found->second)
        return false;
    if (m_current)
        sendLocale(name);
    m_current = &found->second;
    settings().set("locale", name);
    onLocaleChanged.raise(name);
    return true;
}

bool Locales::sendLocale(const QString& name)
{
    m_channel.sendText(name);
    return game().isOnline();
}

void Locales::generateNewTranslationTable(const QString& name) const
{
    const auto found = m_installed.find(name);
    if (found == m_installed.end())
        return;
    for (const QString& text : m_needed) {
        const auto translation = found->second.translation.value(text);
        log::info("    [%s] = %s,", quoted(text), translation ? quoted(*translation) : "false");
    }
}

QString Locales::translate(const QString& text, Translator::Arguments args) const
{
    if (!m_current)
        return text;
    if (const auto number = m_current->formatNumber(text))
        return *number;
    if (!m_current->translation.contains(text) && m_current->name != SourceLanguage)
        log::debug("Unable to translate: \"%s\"", text);
    return formatList(m_current->translation.value(text).value_or(text), args);
}

} // namespace velmo::locales
