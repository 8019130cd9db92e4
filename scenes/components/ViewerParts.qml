import QtQuick
import Guide.Platform

// What a picture viewer shows while its picture is open, made then and gone when it
// closes: its stage, its close control and the steps to the pictures beside it (null
// where there is none), named here so that the viewer reaches them typed.
Item {
    property PictureStage shownStage
    property TapControl closeButton
    property TapControl previousStep
    property TapControl nextStep
}
