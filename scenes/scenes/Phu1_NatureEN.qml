import Guide

TopicPage {
    className: "ControlPhu1_NatureEN"
}
