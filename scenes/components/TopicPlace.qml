pragma ComponentBehavior: Bound
import QtQuick
import Guide

// Where a category page holds one topic: hidden until the topic opens. It holds the
// texts that the page's controller sets in the topic's slots, each in a hidden plain
// Text that is never drawn (the topic's panel shows them), and, while the topic is
// open, its panel: a page holds a place for every topic and one panel at most.
Item {
    id: place
    required property TopicEntry topic
    // The topic's panel while it is open; null otherwise.
    property TopicPanel panel
    // The slots' texts, in the order of the topic's slot names, as the controller set them.
    readonly property list<string> texts: {
        const out = [];
        for (let i = 0; i < slotTexts.count; ++i) {
            const slot = slotTexts.itemAt(i) as Text;
            out.push(slot !== null ? slot.text : "");
        }
        return out;
    }

    // The slot at `index`, for the page's controller.
    function slotText(index: int): Text {
        return slotTexts.itemAt(index) as Text;
    }

    Repeater {
        id: slotTexts
        model: place.topic.slotNames.length
        Text {
            visible: false
            textFormat: Text.PlainText
        }
    }
}
