#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace app {

// The catalogue's counts and the area menus' routes, for the menus' scenes.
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
};

}  // namespace app
