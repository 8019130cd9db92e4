import Guide

TopicPage {
    className: "Ai4_ActivityMy"
}
