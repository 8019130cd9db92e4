import Guide

TopicPage {
    className: "ControlAi1_NatureEN"
    t: Lang.en
    area: "ai"
    category: 1
    sceneName: "Ai1_NatureEN"
    mainMenuOperation: "gotoMainEN"
    areaMenuOperation: "gotoMainAiEN"
    topics: [
        { caption: "Halabala Forest", picture: 0 },
        { caption: "Chaloemprakiat Waterfall", picture: 1 },
        { caption: "Aiyerweng Sea of Mist", picture: 2 },
        { caption: "Gigantic Tree", picture: 3 },
        { caption: "Hot Spring", picture: 4 },
        { caption: "Gunung Silipat Viewpoint", picture: 5 },
        { caption: "Laong Rung Waterfall", picture: 6 }
    ]
    pictures: [
        { source: "nature_ai_1_halabala.svg", caption: "Halabala Forest" },
        { source: "nature_ai_2_chaloemprakiat.svg", caption: "Chaloemprakiat Waterfall" },
        { source: "nature_ai_3_sea_of_mist.svg", caption: "Aiyerweng Sea of Mist" },
        { source: "nature_ai_4_gigantic_tree.svg", caption: "Gigantic Tree" },
        { source: "nature_ai_5_hot_spring.svg", caption: "Hot Spring" },
        { source: "nature_ai_6_gunung_silipat.svg", caption: "Gunung Silipat Viewpoint" },
        { source: "nature_ai_7_laong_rung.svg", caption: "Laong Rung Waterfall" }
    ]
}
