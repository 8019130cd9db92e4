import QtQml
import Guide.Platform

// A way to the same place in another language, for a control to offer: the language,
// and the controller (and on menus the operation) that takes the visitor there.
QtObject {
    required property LangTable language
    property Controller controller
    property string operation
}
