import Guide

TopicPage {
    className: "Ai5_ServiceEN"
}
