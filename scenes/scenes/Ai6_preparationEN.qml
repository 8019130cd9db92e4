import Guide

TopicPage {
    className: "Ai6_ReadyEN"
}
