pragma ComponentBehavior: Bound
import QtQuick
import Guide

// Every gallery picture's thumbnail as a category page's gallery shows it on a window
// `windowWidth` wide, decoded off the GUI thread into Qt Quick's image cache and held
// there: a page then finds its thumbnails decoded. Shows nothing.
Item {
    id: keep
    // The thumbnails' file names.
    required property list<string> pictures
    required property real windowWidth
    // Whether every thumbnail is decoded (or failed to be).
    readonly property bool ready: {
        if (thumbs.count < keep.pictures.length) return false;
        for (let i = 0; i < thumbs.count; ++i) {
            const thumb = thumbs.itemAt(i) as Image;
            if (thumb === null || thumb.status === Image.Loading || thumb.status === Image.Null)
                return false;
        }
        return true;
    }
    visible: false
    Repeater {
        id: thumbs
        model: keep.pictures
        Image {
            id: thumb
            required property string modelData
            // The gallery's Image but for its size: the same entry of the cache.
            source: Theme.galleryThumbnail(thumb.modelData, Theme.topicListWidth(keep.windowWidth))
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
    }
}
