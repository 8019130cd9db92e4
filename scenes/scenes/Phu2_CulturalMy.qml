import Guide

TopicPage {
    className: "ControlPhu2_CulturalMy"
}
