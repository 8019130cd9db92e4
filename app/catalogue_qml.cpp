#include "catalogue_qml.h"

#include "shell/area_menus.h"
#include "shell/catalogue.h"

namespace app {

int Catalogue::categoryCount() const {
    return static_cast<int>(shell::kCategoryCount);
}

QString Catalogue::categoryOperation(const QString& menuClass, const QString& area,
                                     const QString& language, int category) const {
    return QString::fromStdString(shell::categoryOperation(
        menuClass.toStdString(), area.toStdString(), language.toStdString(), category));
}

}  // namespace app
