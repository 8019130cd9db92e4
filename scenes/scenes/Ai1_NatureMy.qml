import Guide

TopicPage {
    className: "ControlAi1_NatureMy"
    t: Lang.my
    area: "ai"
    category: 1
    sceneName: "Ai1_NatureMy"
    mainMenuOperation: "gotoMainMy"
    areaMenuOperation: "gotoMainAiMy"
    topics: [
        { caption: "Hutan Halabala", picture: 0 },
        { caption: "Air Terjun Chaloemprakiat", picture: 1 },
        { caption: "Lautan Kabus Aiyerweng", picture: 2 },
        { caption: "Pokok Gergasi", picture: 3 },
        { caption: "Kolam Air Panas", picture: 4 },
        { caption: "Sudut Pandangan Gunung Silipat", picture: 5 },
        { caption: "Air Terjun Laong Rung", picture: 6 }
    ]
    pictures: [
        { source: "nature_ai_1_halabala.svg", caption: "Hutan Halabala" },
        { source: "nature_ai_2_chaloemprakiat.svg", caption: "Air Terjun Chaloemprakiat" },
        { source: "nature_ai_3_sea_of_mist.svg", caption: "Lautan Kabus Aiyerweng" },
        { source: "nature_ai_4_gigantic_tree.svg", caption: "Pokok Gergasi" },
        { source: "nature_ai_5_hot_spring.svg", caption: "Kolam Air Panas" },
        { source: "nature_ai_6_gunung_silipat.svg", caption: "Sudut Pandangan Gunung Silipat" },
        { source: "nature_ai_7_laong_rung.svg", caption: "Air Terjun Laong Rung" }
    ]
}
