/*
 * Opens an address by handing it to Qt, whose answer becomes the result.
 */
#include "platform/qt/desktop_services_apps.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform::qt {

bool DesktopServicesApps::open(const std::string& url) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

}  // namespace platform::qt
