#pragma once

#include "client_locales/locale.h"
#include "gamelib/module.h"

#include <set>

namespace velmo::locales {

/// Keeps the current language and gives `tr` its translations. The records lie in "/locales"; each module
/// brings the entries for its own texts in its "translations.json".
class Locales : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    /// Merges its entries into an installed locale of the same name. A record without a name throws.
    void installLocale(const Locale& locale);
    Q_INVOKABLE void installLocales(const QString& directory);
    /// True when it switched.
    Q_INVOKABLE bool setLocale(const QString& name);
    Q_INVOKABLE bool sendLocale(const QString& name);
    Q_INVOKABLE void generateNewTranslationTable(const QString& name) const;

    const std::map<QString, Locale>& getInstalledLocales() const { return m_installed; }
    const Locale* getCurrentLocale() const { return m_current; }
    const std::set<QString>& neededTranslations() const { return m_needed; }

    /// When it is not empty, only these locales install.
    std::set<QString> allowedLocales;
    Event<QString> onLocaleChanged;

private:
    void readModuleTranslations();
    void reportMissing(const Locale& locale) const;
    QString translate(const QString& text, Translator::Arguments args) const;

    std::map<QString, Locale> m_installed;
    const Locale* m_current = nullptr;
    std::set<QString> m_needed;
    Channel m_channel;
};

} // namespace velmo::locales
