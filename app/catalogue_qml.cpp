/*
 * Answers the menu scenes' questions about the catalogue by turning their QString codes into the
 * shell's own values, asking the shell and converting the result back. It keeps no state, so the
 * calls may come in any order.
 */
#include "catalogue_qml.h"

#include "app/qstring_of.h"
#include "shell/area_menus.h"
#include "shell/catalogue.h"
#include "shell/menu_operations.h"

namespace app {

int Catalogue::categoryCount() const {
    return static_cast<int>(shell::kCategoryCount);
}

QString Catalogue::categoryOperation(const QString& menuClass, const QString& area,
                                     const QString& language, int category) const {
    return QString::fromStdString(shell::categoryOperation(
        menuClass.toStdString(), area.toStdString(), language.toStdString(), category));
}

QString Catalogue::mainMenuOperation(const QString& language) const {
    const auto l = shell::languageOfCode(language.toStdString());
    return l ? qs(shell::mainMenuOperation(*l)) : QString();
}

QString Catalogue::areaMenuOperation(const QString& area, const QString& language) const {
    const auto a = shell::areaOfCode(area.toStdString());
    const auto l = shell::languageOfCode(language.toStdString());
    // Both codes must be known: if either lookup comes back empty, the result is a null QString,
    // which a scene reads as "".
    return a && l ? qs(shell::areaMenuOperation(*a, *l)) : QString();
}

QString Catalogue::languageOperation(const QString& language) const {
    const auto l = shell::languageOfCode(language.toStdString());
    return l ? qs(shell::languageOperation(*l)) : QString();
}

}  // namespace app
