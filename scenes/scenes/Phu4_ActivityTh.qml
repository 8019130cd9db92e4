import Guide

TopicPage {
    className: "Phu4_ActivityTh"
}
