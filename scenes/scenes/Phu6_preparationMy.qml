import Guide

TopicPage {
    className: "Phu6_ReadyMy"
}
