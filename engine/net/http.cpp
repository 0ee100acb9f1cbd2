/*
 * Fetches web addresses and reports the outcome through a handler. Success, network error, timeout
 * and an oversized body all end in finish(), which shuts the request down before it calls the
 * handler. The returned subscription owns the request, while Http keeps only weak references for
 * counting and for cancelling at its own end.
 */
#include "engine/net/http.h"

#include "engine/core/event.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace velmo {

struct Http::Request : Link {
    Request() : Link([this] { release(); }) {}
    ~Request() override { release(); }

    void release()
    {
        timeout.cancel();
        if (QNetworkReply* running = std::exchange(reply, nullptr)) {
            // Disconnected first, because abort() emits finished() at once and would call back
            // into this request. Deletion waits, since this may run inside one of the reply's own
            // signals.
            running->disconnect(&context);
            running->abort();
            running->deleteLater();
        }
    }

    void finish(const HttpReply& result)
    {
        // The handler may drop the subscription, and this request with it.
        const Handler run = std::move(handler);
        cancel();
        guarded([&] { run(result); });
    }

    void onFinished()
    {
        if (reply->error() != QNetworkReply::NoError)
            finish({.error = reply->errorString()});
        else
            finish({.body = reply->readAll()});
    }

    QObject context;
    QPointer<QNetworkReply> reply;
    Timer timeout;
    Handler handler;
};

Http::Http(Scheduler& scheduler) : m_scheduler(scheduler) {}

Http::~Http()
{
    // Subscriptions may outlive this object, but their replies belong to the network manager that
    // goes away with it.
    for (const auto& entry : m_requests) {
        if (const auto request = entry.lock())
            request->cancel();
    }
}

Subscription Http::get(const QString& url, Millis timeout, Handler handler)
{
    const QUrl address(url);
    // The network manager would open other schemes too, such as local files. The refusal is
    // deferred so that the handler does not run inside get().
    if (address.scheme() != u"http" && address.scheme() != u"https")
        return m_scheduler.defer([handler = std::move(handler)] { handler({.error = "Not a web address"}); });
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();

    auto owner = std::make_shared<Request>();
    Request* request = owner.get();
    request->handler = std::move(handler);
    request->reply = m_network->get(QNetworkRequest(address));
    request->timeout = m_scheduler.after(timeout, [request] { request->finish({.error = "Timed out"}); });
    QObject::connect(request->reply, &QNetworkReply::finished, &request->context, [request] { request->onFinished(); });
    QObject::connect(request->reply, &QNetworkReply::readyRead, &request->context, [request] {
        // Nothing is read before the end, so this counts the whole body so far; exactly 4 MiB
        // still passes.
        if (request->reply->bytesAvailable() > MaxBodySize)
            request->finish({.error = "The answer is too long"});
    });

    std::erase_if(m_requests, [](const auto& entry) { return entry.expired(); });
    m_requests.push_back(owner);
    return Ticket{std::move(owner)};
}

int Http::pendingCount() const
{
    return int(std::ranges::count_if(m_requests, [](const auto& entry) {
        const auto request = entry.lock();
        return request && request->active();
    }));
}

} // namespace velmo
