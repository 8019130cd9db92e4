import QtQuick
import Guide

// A dimmed layer over the whole scene that holds a panel and takes every tap
// that misses it, so nothing underneath is tapped by mistake.
Rectangle {
    anchors.fill: parent
    color: Theme.scrim
    MouseArea { anchors.fill: parent }
}
