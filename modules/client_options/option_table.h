#pragma once

#include <QJsonValue>
#include <QString>

#include <vector>

namespace velmo::options {

/// Its key is also its key in the settings and the id of its control.
struct Option {
    QString key;
    /// A boolean or a number.
    QJsonValue fallback;
    /// For a slider: the text of the label whose id is the key followed by "Label".
    const char* label = nullptr;
    /// For a frame-rate limit: from this value up, as at 0, there is no limit.
    int unlimitedFrom = 0;

    bool isUnlimited(int value) const { return unlimitedFrom > 0 && (value <= 0 || value >= unlimitedFrom); }
};

const std::vector<Option>& optionTable();
/// Null for a key outside the table.
const Option* findOption(const QString& key);

} // namespace velmo::options
