#include "engine/core/subscription.h"

#include <utility>

namespace velmo {
namespace {
int activeLinks = 0;
}

Link::Link(Action onCancel) : m_onCancel(std::move(onCancel))
{
    ++activeLinks;
}

Link::~Link()
{
    activeLinks -= m_active;
}

void Link::cancel()
{
    if (!std::exchange(m_active, false))
        return;
    --activeLinks;
    if (const Action onCancel = std::exchange(m_onCancel, {}))
        onCancel();
}

int Link::activeCount()
{
    return activeLinks;
}

Subscription::Subscription(Action undo) : m_link(std::make_shared<Link>(std::move(undo))) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    const auto previous = std::exchange(m_link, std::move(other.m_link));
    if (previous && previous != m_link)
        previous->cancel();
    return *this;
}

void Subscription::cancel()
{
    if (const auto link = std::exchange(m_link, {}))
        link->cancel();
}

} // namespace velmo
