/*
 * Implements cancelling that takes effect once, however many tickets share the link. Each link is
 * also listed in a process-wide set, which `activeCount` walks.
 */
#include "engine/core/subscription.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace velmo {
namespace {

std::unordered_set<const Link*>& allLinks()
{
    // Never destroyed, since links with static storage may outlive it.
    static auto* links = new std::unordered_set<const Link*>;
    return *links;
}

} // namespace

Link::Link(Action onCancel) : m_onCancel(std::move(onCancel))
{
    allLinks().insert(this);
}

Link::~Link()
{
    allLinks().erase(this);
}

void Link::cancel()
{
    // The flag falls before the action runs, so a nested `cancel` returns at once.
    if (!std::exchange(m_active, false))
        return;
    if (const Action onCancel = std::exchange(m_onCancel, {}))
        onCancel();
}

int Link::activeCount()
{
    return static_cast<int>(std::ranges::count_if(allLinks(), &Link::active));
}

Subscription::Subscription(Action undo) : m_link(std::make_shared<Link>(std::move(undo))) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    const auto previous = std::exchange(m_link, std::move(other.m_link));
    // The new link is in place before the old one is cancelled. Assigning a ticket for the link
    // already held cancels nothing.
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
