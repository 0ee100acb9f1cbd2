#pragma once

#include "engine/core/scheduler.h"

#include <QByteArray>
#include <QString>

class QNetworkAccessManager;

namespace velmo {

struct HttpReply {
    QByteArray body;
    /// Empty on success.
    QString error;
};

class Http {
public:
    using Handler = std::function<void(const HttpReply&)>;

    static constexpr qint64 MaxBodySize = 4 << 20;

    explicit Http(Scheduler& scheduler);
    ~Http();

    /// `url` is already percent-encoded. The handler runs once, on a later turn, unless the subscription
    /// has been cancelled by then.
    Subscription get(const QString& url, Millis timeout, Handler handler);

    int pendingCount() const;

private:
    struct Request;

    Scheduler& m_scheduler;
    /// Made on first use, since it is slow to start.
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::vector<std::weak_ptr<Request>> m_requests;
};

} // namespace velmo
