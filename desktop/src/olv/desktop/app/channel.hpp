// The worker channel: unbounded, many senders, one receiver. Workers send
// their results on it and the window drains it once per frame; taking never
// blocks. A send after the receiver is gone reports failure and the message
// is dropped.
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace app {

template <typename T>
class Channel {
    struct State {
        std::mutex mutex;
        std::deque<T> queue;
        bool receiver_alive = true;
    };

public:
    class Sender {
    public:
        // False when the receiving end is gone; the message is then dropped.
        bool send(T message) const {
            std::lock_guard lock(state_->mutex);
            if (!state_->receiver_alive) return false;
            state_->queue.push_back(std::move(message));
            return true;
        }

    private:
        friend class Channel;
        explicit Sender(std::shared_ptr<State> state) : state_(std::move(state)) {}
        std::shared_ptr<State> state_;
    };

    class Receiver {
    public:
        Receiver(Receiver&&) noexcept = default;
        Receiver& operator=(Receiver&&) noexcept = default;
        Receiver(const Receiver&) = delete;
        Receiver& operator=(const Receiver&) = delete;
        ~Receiver() {
            if (!state_) return;
            std::lock_guard lock(state_->mutex);
            state_->receiver_alive = false;
            state_->queue.clear();
        }

        // The oldest message, or none when the channel is empty.
        std::optional<T> try_recv() {
            std::lock_guard lock(state_->mutex);
            if (state_->queue.empty()) return std::nullopt;
            T message = std::move(state_->queue.front());
            state_->queue.pop_front();
            return message;
        }

    private:
        friend class Channel;
        explicit Receiver(std::shared_ptr<State> state) : state_(std::move(state)) {}
        std::shared_ptr<State> state_;
    };

    static std::pair<Sender, Receiver> make() {
        auto state = std::make_shared<State>();
        return {Sender(state), Receiver(state)};
    }
};

} // namespace app
