import QtQml
import Guide.Platform

// A way to the same place in another language, for a control to offer: the language,
// and (on area menus) the controller that takes the visitor there.
QtObject {
    required property LangTable language
    property Controller controller
}
