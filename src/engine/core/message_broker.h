// Messages between parts that do not know each other: one channel for each message type.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/signal.h"

namespace ostrel {

class MessageBroker {
 public:
  // MessageBroker::Receive<Progress>().Subscribe(this, &TitlePage::OnProgress);
  template <class Message>
  static Signal<Message>& Receive() {
    return GetSystem<Channel<Message>>().signal;
  }

  template <class Message>
  static void Publish(const Message& message) {
    Receive<Message>().Emit(message);
  }

 private:
  template <class Message>
  struct Channel : System {
    Signal<Message> signal;
  };
};

}  // namespace ostrel
