import Guide

TopicPage {
    className: "Phu6_ReadyEN"
}
