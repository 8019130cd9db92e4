import Guide

TopicPage {
    className: "Ai6_ReadyTh"
}
