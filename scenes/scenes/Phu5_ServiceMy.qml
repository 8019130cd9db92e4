import Guide

TopicPage {
    className: "Phu5_ServiceMy"
}
