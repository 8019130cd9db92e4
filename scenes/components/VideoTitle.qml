import QtQml

// One slide's title over the video, and the line under it.
QtObject {
    required property string title
    required property string subtitle
}
