import Guide

TopicPage {
    className: "ControlPhu3_TeskalTh"
}
