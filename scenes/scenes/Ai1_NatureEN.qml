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
        { operation: "HalabalaForest1", caption: "Halabala Forest", picture: 0,
          slots: ["text_Feature1", "text_Torist1", "text_Contact1"] },
        { operation: "Chaloemprakiat2", caption: "Chaloemprakiat Waterfall", picture: 1,
          slots: ["text_Feature2", "text_Torist2", "text_Contact2"] },
        { operation: "wKabus3", caption: "Aiyerweng Sea of Mist", picture: 2,
          slots: ["text_Feature3", "text_Torist3", "text_Contact3"] },
        { operation: "GiganticTree4", caption: "Gigantic Tree", picture: 3,
          slots: ["text_Feature4", "text_Torist4", "text_Contact4"] },
        { operation: "HotSpring5", caption: "Hot Spring", picture: 4,
          slots: ["text_Feature5", "text_Torist5", "text_Contact5"] },
        { operation: "GunungSilipat6", caption: "Gunung Silipat Viewpoint", picture: 5,
          slots: ["text_Feature6", "text_Torist6", "text_Contact6"] },
        { operation: "LaongRung7", caption: "Laong Rung Waterfall", picture: 6,
          slots: ["text_Feature7", "text_Torist7", "text_Contact7"] }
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
