import Guide

TopicPage {
    className: "ControlPhu3_TeskalMy"
}
