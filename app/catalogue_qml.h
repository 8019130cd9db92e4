#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace app {

// The catalogue's counts and the menus' operations, by what they open, for the menus'
// scenes; "" for codes of no area or language.
class Catalogue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int categoryCount READ categoryCount CONSTANT)

  public:
    using QObject::QObject;

    int categoryCount() const;
    // The operation of the area-menu class `menuClass` that opens category `category`
    // (from 1) of the area coded `area` ("ai", "phu") in the language coded `language`
    // ("EN", "My", "Th"); "" where the class has none.
    Q_INVOKABLE QString categoryOperation(const QString& menuClass, const QString& area,
                                          const QString& language, int category) const;
    // The area menus' operation that opens the main menu in `language`.
    Q_INVOKABLE QString mainMenuOperation(const QString& language) const;
    // The main menu's operation that opens the menu of `area` in `language`.
    Q_INVOKABLE QString areaMenuOperation(const QString& area, const QString& language) const;
    // The language panel's operation that opens the main menu in `language`.
    Q_INVOKABLE QString languageOperation(const QString& language) const;
};

}  // namespace app
