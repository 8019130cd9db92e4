/*
 * Chooses Qt's platform and graphics API, keeping a platform already named; an empty variable
 * counts as unset.
 */
#include "devtools/rendering.h"

#include <QQuickWindow>

namespace devtools {

void useToolRendering() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

}  // namespace devtools
