import Guide

TopicPage {
    className: "Phu5_ServiceEN"
}
