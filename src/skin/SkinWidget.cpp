/*
 * Delivers skin messages up the QObject parent chain to the nearest MessageTarget. A message that
 * no target takes goes to a replaceable handler; by default that handler aborts debug builds and
 * only warns in release builds.
 */
#include "skin/SkinWidget.h"

#include <QWidget>
#include <QtGlobal>
#include <atomic>

namespace zul::skin {
namespace {

void DefaultUndelivered(const QObject* target, const SkinMessage& message) {
    const char* name = target ? target->metaObject()->className() : "null";
    const char* sender = message.window ? message.window->metaObject()->className() : "unknown";
#ifdef QT_DEBUG
    qFatal("skin: message %u from %s reached no message target above %s", message.message, sender,
           name);
#else
    qWarning("skin: message %u from %s reached no message target above %s", message.message, sender,
             name);
#endif
}

// Atomic, so that a swap of the handler and a delivery on another thread read or write the pointer
// whole.
std::atomic<UndeliveredMessageHandler> undelivered{&DefaultUndelivered};

}  // namespace

// The search starts at `start` itself, so an object that is itself a MessageTarget takes its own
// messages before any parent.
MessageTarget* NearestMessageTarget(QObject* start) {
    for (QObject* o = start; o; o = o->parent()) {
        if (auto* handler = dynamic_cast<MessageTarget*>(o)) {
            return handler;
        }
    }
    return nullptr;
}

bool SendSkinMessage(QObject* target, const SkinMessage& message) {
    if (!target) {
        return false;
    }
    if (MessageTarget* handler = NearestMessageTarget(target)) {
        handler->OnMessage(message);
        return true;
    }
    // Delivery fails here only for a non-null target with no MessageTarget on its chain.
    undelivered.load()(target, message);
    return false;
}

UndeliveredMessageHandler SetUndeliveredMessageHandler(UndeliveredMessageHandler handler) {
    // A null handler puts the default back; the call returns whichever handler was set before.
    return undelivered.exchange(handler ? handler : &DefaultUndelivered);
}

}  // namespace zul::skin
