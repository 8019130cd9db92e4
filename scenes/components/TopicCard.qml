import Guide

// A card of a category page's topic list, with what the page lines its cards up by.
ButtonBase {
    // Its title's height under a picture across the card; 0 elsewhere.
    property real tallCaption
    // The widest its picture beside its title can grow, leaving the title's widest word
    // its line.
    property real pictureRoom
}
