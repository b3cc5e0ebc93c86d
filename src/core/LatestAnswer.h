#pragma once

#include "core/Callback.h"

#include <memory>
#include <utility>

/// Keeps only the answer to the last of a run of requests. A slow network, or a call sent again after it failed,
/// may bring an older answer after a newer one, which would otherwise show over it.
///
///     Packet::Board::BoardCommentListReq(post, page, {this, m_pages.latest([this](const auto& ack) { show(ack); })});
class LatestAnswer {
public:
    LatestAnswer() = default;
    LatestAnswer(const LatestAnswer&) = delete;
    LatestAnswer& operator=(const LatestAnswer&) = delete;

    /// The function, which runs only if no later request has been made through this since, nor the answers dropped.
    template <class F>
    auto latest(F function) {
        return [last = std::weak_ptr<const int>(m_last), ticket = ++*m_last,
                function = std::move(function)]<class... A>(A&&... args)
            requires std::invocable<const F&, A...>
        {
            if (const auto current = last.lock(); current && *current == ticket)
                function(std::forward<A>(args)...);
        };
    }

    /// The answers still on their way are dropped.
    void drop() { ++*m_last; }

private:
    std::shared_ptr<int> m_last = std::make_shared<int>(0);
};
