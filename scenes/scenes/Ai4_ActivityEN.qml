import Guide

TopicPage {
    className: "Ai4_ActivityEN"
}
