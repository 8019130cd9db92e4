import Guide

TopicPage {
    className: "Phu4_ActivityMy"
}
