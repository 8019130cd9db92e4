#pragma once

#include <QtQml/qqml.h>
#include <QAbstractItemModel>

namespace app {

// Qt 6.4 describes no QAbstractItemModel to qmllint, which then cannot resolve a list
// model of the guide's (PhoneNumbers): it is described here, under no name of its own.
struct ItemModelForeign {
    Q_GADGET
    QML_FOREIGN(QAbstractItemModel)
    QML_ANONYMOUS
};

}  // namespace app
