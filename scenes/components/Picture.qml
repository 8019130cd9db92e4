import QtQml

// One picture of a page's gallery: its file in Guide/images/, its caption, and the
// topic (by its operation) whose card and panel show it too; "" for none.
QtObject {
    required property string source
    required property string caption
    property string topic
}
