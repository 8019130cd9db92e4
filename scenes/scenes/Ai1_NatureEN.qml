import Guide

TopicPage {
    className: "ControlAi1_NatureEN"
}
