import Guide

TopicPage {
    className: "ControlAi3_TeskalEN"
}
