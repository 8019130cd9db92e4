import Guide

TopicPage {
    className: "ControlAi2_CulturalTh"
}
