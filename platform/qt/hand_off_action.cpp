/*
 * Passes the address to the apps service and keeps its refusal; a later tap that succeeds clears
 * `refused`, and without the service nothing changes.
 */
#include "platform/qt/hand_off_action.h"

namespace platform::qt {

void HandOffAction::setUrl(const QString& url) {
    url_ = url;
    emit urlChanged();
}

void HandOffAction::setRefused(bool refused) {
    if (refused == refused_) return;
    refused_ = refused;
    emit refusedChanged();
}

void HandOffAction::trigger(const Services& services) {
    if (services.apps) setRefused(!services.apps->open(url_.toStdString()));
}

}  // namespace platform::qt
