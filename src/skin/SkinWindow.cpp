/*
 * Hands a skin message to the target only when the target itself is a MessageTarget, and drops it
 * otherwise.
 */
#include "skin/SkinWindow.h"

namespace zul::skin {

void SendSkinMessage(QObject* target, const SkinMessage& message) {
    if (auto* handler = dynamic_cast<MessageTarget*>(target)) {
        handler->OnMessage(message);
    }
}

}  // namespace zul::skin
